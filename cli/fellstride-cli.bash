# bash completion for fellstride-cli                       -*- shell-script -*-

# The commands and the options each takes; FILE... marks a command that takes
# file arguments. A new command is one line here.
declare -gA _fellstride_cli_commands=(
    [list]="--file --set --sort --form"
    [summary]="--file --set --mode --today"
    [records]="--file --set --activity"
    [check]="--file"
    [import]="--file --set FILE..."
    [splits]="--file --set --entry --per"
)

_fellstride_cli() {
    local cur prev words cword split
    _init_completion -s -n : || return

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "${!_fellstride_cli_commands[*]} help --help --version" \
            -- "$cur"))
        return
    fi
    local command=${words[1]}
    if [[ $command == help ]]; then
        ((cword == 2)) && COMPREPLY=($(compgen -W "${!_fellstride_cli_commands[*]}" -- "$cur"))
        return
    fi
    local row=${_fellstride_cli_commands[$command]-}
    [[ -n $row ]] || return

    case $prev in
        --file)
            _filedir
            return
            ;;
        --sort)
            COMPREPLY=($(compgen -W "$(printf '%s %s:desc ' {0..15} {0..15})" -- "$cur"))
            __ltrim_colon_completions "$cur"
            return
            ;;
        --form)
            COMPREPLY=($(compgen -W "screen export" -- "$cur"))
            return
            ;;
        --mode)
            COMPREPLY=($(compgen -W "overview weekly monthly equipment" -- "$cur"))
            return
            ;;
        --per)
            COMPREPLY=($(compgen -W "km mile" -- "$cur"))
            return
            ;;
        --set | --today | --activity | --entry)
            return
            ;;
    esac
    $split && return

    local i
    for ((i = 2; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _filedir '@(gpx|tcx|fit|csv|GPX|TCX|FIT|CSV)'
            return
        fi
    done
    if [[ $row == *FILE...* && $cur != -* ]]; then
        _filedir '@(gpx|tcx|fit|csv|GPX|TCX|FIT|CSV)'
        return
    fi
    local options=${row/FILE.../--}
    COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
} &&
    complete -F _fellstride_cli fellstride-cli

# ex: filetype=sh
