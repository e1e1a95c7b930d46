#!/bin/bash
# The driver runs the real game headless: start-up, the splash giving way to the main window,
# reads of state and controls, an error line that lets the run go on, and the end on close.
# Usage: driver_smoke.sh DRIVER DATA_DIR GAME
set -u
driver="$1"
data="$2"

fail() {
    echo "driver_smoke: $1" >&2
    echo "--- output:" >&2
    printf '%s\n' "$out" >&2
    exit 1
}

out=$("$driver" --clock 1000 <<'SCRIPT'
# before the splash is over
get frmSplash.Visible
get frmMain.Visible
wait 4500
get frmMain.Visible
get frmSplash.Visible
get CurrentLevel
get TilesLeft
get AppPath
get lblTimer(0).Caption
get picTile(1).Tag
no-such-command
get picTile(1).Visible
close
get TilesLeft
log sound
click lblStartBut
SCRIPT
)
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc, not 0"
mapfile -t lines <<<"$out"
# One line a query, also after the end.
[ "${#lines[@]}" -eq 15 ] || fail "15 lines expected, got ${#lines[@]}"
[ "${lines[0]}" = 1 ] || fail "the splash shows first"
[ "${lines[1]}" = 0 ] || fail "the main window waits for the splash"
[ "${lines[2]}" = 1 ] || fail "the main window shows after the splash"
[ "${lines[3]}" = 0 ] || fail "the splash goes"
[ "${lines[4]}" = 1 ] || fail "level 1 at start-up"
grep -qx '[0-9]*' <<<"${lines[5]}" || fail "TilesLeft is a number"
# The run works on a copy of the data, never in the build's own folder.
grep -qx '"/.*/"' <<<"${lines[6]}" || fail "AppPath is a quoted folder"
[ "${lines[6]}" != "\"$data/\"" ] || fail "the run used the data folder itself"
[ "${lines[7]}" = '"1800"' ] || fail "the clock reads 1800"
grep -qx '"[0-9]\{7\}"' <<<"${lines[8]}" || fail "a tile's tag has 7 digits"
grep -q '^error: ' <<<"${lines[9]}" || fail "an unknown command gives an error line"
grep -qx '[01]' <<<"${lines[10]}" || fail "the run goes on after an error"
[ "${lines[11]}" = ended ] || fail "closing the window ends the run"
[ "${lines[12]}" = "${lines[5]}" ] || fail "after the end, get reads the state as it was left"
[ -z "${lines[13]}" ] || fail "an empty log prints an empty line"
grep -q '^error: ' <<<"${lines[14]}" || fail "after the end, input is refused"

# No data files at all: the game still starts on its built-in pictures.
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
out=$(printf 'wait 4500\nget frmMain.Visible\npixel 320 240\nclose\n' | "$driver" --dir "$empty")
[ $? -eq 0 ] || fail "exit status with an empty folder"
grep -qx '1' <<<"$(sed -n 1p <<<"$out")" || fail "the main window shows with no data files"
grep -qx '[0-9]* [0-9]* [0-9]*' <<<"$(sed -n 2p <<<"$out")" || fail "pixel prints R G B"
[ "$(tail -n 1 <<<"$out")" = ended ] || fail "close ends the run with an empty folder"

echo "driver_smoke: ok"
