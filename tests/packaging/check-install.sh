#!/usr/bin/env bash
# Usage: check-install.sh CMAKE BUILD_DIR
# Installs BUILD_DIR into a scratch folder as a package would, then checks the
# AppStream metainfo, the desktop entry, the MIME types and the manual pages
# with the tools desktops use, and that what they name is installed.
set -uo pipefail
cmake=$1 build=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$root/usr" >/dev/null || fail "cmake --install"
share=$root/usr/share
app_id=org.fellstride.fellstride
metainfo=$share/metainfo/$app_id.metainfo.xml
desktop=$share/applications/$app_id.desktop

# Any remark at all, pedantic ones too, fails: the metainfo is short enough to keep clean.
for run in "validate --no-net --pedantic $metainfo" "validate-tree --no-net --pedantic $root"; do
    if ! output=$(appstreamcli $run 2>&1) || grep -Eq '^ *[EWIP]: ' <<<"$output"; then
        fail "appstreamcli ${run%% *}:"$'\n'"$output"
    fi
done

if ! output=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq 'error:|warning:' <<<"$output"; then
    fail "desktop-file-validate:"$'\n'"$output"
fi
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ $exec_line == "fellstride %F" ]] || fail "Exec is \"$exec_line\""
[[ -x $root/usr/bin/${exec_line%% *} ]] || fail "Exec names no installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "Icon $icon is not installed"
for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo"); do
    [[ -x $root/usr/bin/$binary ]] || fail "the metainfo provides $binary, which is not installed"
done

# The file types the entry opens, as a desktop tells them apart by name and
# content: a FIT activity is no FITS image, though both may end in .fit. The
# system's own types that meet ours are copied into a small database of their
# own, which builds in a moment where the whole one takes seconds.
mime=$root/mime
mkdir -p "$mime/mime/packages"
system_types=/usr/share/mime/packages/freedesktop.org.xml
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">'
    for type in application/xml application/fits application/gpx+xml; do
        sed -n "\|<mime-type type=\"$type\">|,\|</mime-type>|p" "$system_types"
    done
    echo '</mime-info>'
} >"$mime/mime/packages/system.xml"
cp "$share/mime/packages/$app_id.xml" "$mime/mime/packages/"
PKGSYSTEM_ENABLE_FSYNC=0 update-mime-database "$mime/mime" >/dev/null 2>&1 ||
    fail "update-mime-database"
samples=$root/samples
mkdir "$samples"
printf '\x0e\x10\x00\x00\x00\x00\x00\x00.FIT\x00\x00' >"$samples/run.fit"
printf 'SIMPLE  =                    T' >"$samples/sky.fit"
printf '<?xml version="1.0"?>\n<TrainingCenterDatabase xmlns="%s"/>\n' \
    http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2 >"$samples/run.tcx"
printf '<?xml version="1.0"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1"/>\n' \
    >"$samples/run.gpx"
declare -A expected=([run.fit]=application/vnd.ant.fit [sky.fit]=application/fits
    [run.tcx]=application/vnd.garmin.tcx+xml [run.gpx]=application/gpx+xml)
for sample in "${!expected[@]}"; do
    type=$(XDG_DATA_HOME=$root/none XDG_DATA_DIRS=$mime \
        gio info -a standard::content-type "$samples/$sample" | sed -n 's/.*content-type: //p')
    [[ $type == "${expected[$sample]}" ]] || fail "$sample is \"$type\", not ${expected[$sample]}"
done
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
    grep -q "type=\"$type\"" "$system_types" "$share/mime/packages/$app_id.xml" ||
        fail "the desktop entry opens $type, which no MIME package defines"
done

# The checks lintian runs on manual pages.
for page in "$share"/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$(basename "$page"):"$'\n'"$warnings"
done
for page in fellstride fellstride-cli; do
    [[ -f $share/man/man1/$page.1.gz ]] || fail "no manual page for $page"
done
[[ -f $share/bash-completion/completions/fellstride-cli ]] || fail "no completion for fellstride-cli"
[[ -f $share/fellstride/manual/index.html ]] || fail "no manual"

if ((failures > 0)); then
    exit 1
fi
echo "install checked"
