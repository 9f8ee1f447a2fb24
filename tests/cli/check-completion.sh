#!/usr/bin/env bash
# Usage: check-completion.sh FELLSTRIDE_CLI COMPLETION MANUAL_PAGE
# The help, the bash completion and the manual page describe one command
# line: every command and option the help lists is completed and documented,
# and every value the completion offers, the program takes.
set -uo pipefail
cli=$1 completion=$2 manpage=$3

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The candidates for the line, completed at its end, sorted, one a line.
complete_line() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _fellstride_cli fellstride-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# Lines of text, sorted, from words.
sorted() { printf '%s\n' "$@" | sort; }

expect_same() {
    local what=$1 got=$2 wanted=$3
    [[ $got == "$wanted" ]] || fail "$what: completion offers"$'\n'"$got"$'\n'"the help lists"$'\n'"$wanted"
}

help=$("$cli" --help)
mapfile -t commands < <(sed -n '/^Commands:/,/^Options:/s/^  \([a-z]\+\) .*/\1/p' <<<"$help")
((${#commands[@]} >= 4)) || fail "the help lists the commands ${commands[*]}"
expect_same "commands" "$(complete_line 'fellstride-cli ')" \
    "$(sorted "${commands[@]}" help --help --version)"

page=$(MANWIDTH=200 man -l -Tascii "$manpage" 2>/dev/null | col -b)
for command in "${commands[@]}"; do
    mapfile -t options < <("$cli" "$command" --help | sed -n 's/^  \(--[a-z]\+\).*/\1/p')
    options+=(--help)
    got=$(complete_line "fellstride-cli $command --" | grep -vx -- '--')
    expect_same "$command's options" "$got" "$(sorted "${options[@]}" | uniq)"
    grep -q "^       $command" <<<"$page" || fail "the manual page lacks the command $command"
    for option in "${options[@]}"; do
        grep -q -- "$option" <<<"$page" || fail "the manual page lacks $option"
    done
done

# Each value offered is one the program takes.
: >empty.dat
mapfile -t modes < <(complete_line 'fellstride-cli summary --mode ')
((${#modes[@]} == 4)) || fail "modes offered: ${modes[*]}"
for mode in "${modes[@]}"; do
    "$cli" summary --file empty.dat --mode "$mode" >/dev/null || fail "--mode $mode is refused"
done
mapfile -t sorts < <(complete_line 'fellstride-cli list --sort ')
((${#sorts[@]} == 32)) || fail "${#sorts[@]} sort keys offered"
for key in "${sorts[@]}"; do
    "$cli" list --file empty.dat --sort "$key" >/dev/null || fail "--sort $key is refused"
done

# Files to import: the kinds import reads, and folders to find them in.
mkdir folder
: >run.gpx
: >ride.TCX
: >notes.txt
wanted=$(sorted folder ride.TCX run.gpx)
expect_same "files to import" "$(complete_line 'fellstride-cli import --file log.dat ')" "$wanted"
expect_same "files after --" "$(complete_line 'fellstride-cli import -- ')" "$wanted"
[[ $(complete_line 'fellstride-cli check --file ') == *notes.txt* ]] ||
    fail "--file does not offer every file"

if ((failures > 0)); then
    exit 1
fi
echo "completion checked"
