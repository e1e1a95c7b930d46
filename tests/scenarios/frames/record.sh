#!/bin/bash
# Plays one scripted visit of every screen through the driver and writes it down: the script
# (script.txt) and the checksums of its output and frames (frames.sha256). The frame check
# replays the script and compares. scripts/record-frames.sh runs this after a change that is
# meant to alter the pictures, the deal or the driver's output.
# The timed game must be won to reach the new-high name entry: the search for a way through
# the deal tries RECORD_TRIES times (default 500); when a change of the deal leaves it without
# one, RECORD_LEVEL picks another layout (a chooser plate from 0; default 5, "Garden").
# Usage: record.sh DRIVER
set -euo pipefail
driver="$1"
here="$(cd "$(dirname "$0")" && pwd)"
clock=1000
# The level whose deal the timed game clears (chooser plate, from 0).
level=${RECORD_LEVEL:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$work/script.txt"

# An unknown command answers with one error line: it marks the end of each query's answer.
sync_reply="$(printf 'sync\n' | "$driver" --dir "$work")"

# Talks to a driver started with open_driver; a query's answer comes back in $reply. Lines sent
# with send go into the script when $keep is 1.
open_driver() {
    coproc DRIVE { cd "$work" && "$driver" --clock "$clock"; }
}
close_driver() {
    exec {DRIVE[1]}>&-
    wait "$DRIVE_PID" || true
}
keep=1
send() {
    [ "$keep" -eq 0 ] || printf '%s\n' "$1" >>"$script"
    printf '%s\n' "$1" >&"${DRIVE[1]}"
}
ask() {
    send "$1"
    send "sync"
    local line last=""
    while IFS= read -r line <&"${DRIVE[0]}"; do
        [ "$line" = "$sync_reply" ] && break
        last="$line"
    done
    reply="$last"
}
shot() { send "screenshot $1.png"; }

# Takes pair number $1 of the moves list and adds it to $pairs; answers 1 when there is none.
pairs=()
take_pair() {
    ask "get MoveCount"
    [ "$reply" -ge "$1" ] || return 1
    ask "get MoveTileA($1)"
    local a="$reply"
    ask "get MoveTileB($1)"
    local b="$reply"
    send "click picTile($a)"
    send "click picTile($b)"
    pairs+=("$a $b")
}

# The first deal, untimed, searched for a way to clear it: each try takes the pairs that stand
# highest (ties and sometimes the whole choice left to chance), and a try that sticks is
# taken back with Undo. The timed game on the same deal replays the winning try.
keep=0
open_driver
send "wait 4500"
send "click lblLevelBut"
send "click lblLevelPlate($level)"
send "click lblStartBut"
RANDOM=7
tries=0
while :; do
    tries=$((tries + 1))
    [ "$tries" -le "${RECORD_TRIES:-500}" ] || { echo "record: no way through the deal found" >&2; exit 1; }
    pairs=()
    while :; do
        ask "get MoveCount"
        count="$reply"
        [ "$count" -gt 0 ] || break
        best=1 best_score=-1
        for k in $(seq 1 "$count"); do
            ask "get MoveTileA($k)"; ask "get picTile($reply).Tag"; la=${reply:7:1}
            ask "get MoveTileB($k)"; ask "get picTile($reply).Tag"; lb=${reply:7:1}
            score=$(( (la + lb) * 100 + RANDOM % (tries < 10 ? 100 : tries * 20) ))
            if [ "$score" -gt "$best_score" ]; then best=$k best_score=$score; fi
        done
        take_pair "$best"
    done
    ask "get TilesLeft"
    [ "$reply" -gt 0 ] || break
    [ -z "${RECORD_TRACE:-}" ] || echo "try $tries: $reply left" >&2
    ask "get picNoMoves.Visible"
    [ "$reply" = 0 ] || send "click lblNoMovesOk"
    for _ in "${pairs[@]}"; do send "click lblPanel(0)"; done
done
close_driver
solution=("${pairs[@]}")
pairs=()

keep=1
: >"$script"
open_driver
send "# A visit of every screen; recorded by record.sh, replayed by the frame check."
shot splash
send "wait 4500"
shot main
send "move lblStartBut"
shot hover_start
send "click lblLevelBut"
send "click lblLevelPlate($level)"

# A timed game won: the new high score and its name, then a second timed game measured
# against the first one's times on the progress bar.
send "click lblPanel(4)"
shot tournament_on
send "click lblStartBut"
shot tournament_started
n=0
for pair in "${solution[@]}"; do
    read -r a b <<<"$pair"
    send "click picTile($a)"
    send "click picTile($b)"
    send "wait 1000"
    n=$((n + 1))
    [ $((n % 24)) -ne 0 ] || shot "tournament_pair_$n"
done
shot tournament_won
send "click lblNewHighOk"
shot name_entry_dated
send "type Tester"
send "key 13"
shot name_entered_dated
send "click lblStartBut"
shot tournament_second
for n in 1 2 3 4 5 6; do
    take_pair 1 || break
    send "wait $((n % 2 == 0 ? 3000 : 500))"
    shot "progress_$n"
done
send "click picEnd"
shot tournament_end_dialog
send "click lblEndThisGameYes"
shot tournament_ended
send "click lblPanel(4)"
shot tournament_off

send "click lblHelpBut"
shot help
for i in 0 1 2 3 4; do
    send "click lblHelp($i)"
    shot "help_tab_$i"
done
send "click lblHelpOk(0)"

send "click lblSetUpBut"
shot setup
send "click lblTileSet(2)"
send "click lblBackGround(5)"
send "click lblSE(1)"
send "click lblHT(0)"
send "click lblML(0)"
shot setup_changed
send "click lblSetupOK"
shot setup_closed

send "click lblLevelBut"
shot level_chooser
send "move lblLevelPlate(4)"
shot level_hover
send "click lblLevelPlate(4)"
shot level_chosen

send "click lblTop10But"
shot top10
send "click lblTop10Level(3)"
shot top10_level

send "click lblQuitBut"
shot quit_dialog
send "click lblQuitGarvoksNo"
shot quit_no

send "click lblStartBut"
shot started
take_pair 1
shot pair_1
take_pair 2 || take_pair 1
shot pair_2
ask "get MoveTileA(1)"
send "move picTile($reply)"
shot tile_hover
send "click picTile($reply)"
shot selected
send "click lblPanel(1)"
shot hint
send "click lblPanel(1)"
shot hint_next
send "click lblPanel(0)"
shot undo
send "click lblPanel(2)"
shot scramble
send "click picEnd"
shot end_dialog
send "click lblEndThisGameNo"
shot end_no
send "click lblPanel(3)"
shot reset_dialog
send "click lblEndThisGameYes"
shot reset_done
send "click lblLevelBut"
shot level_during_game
send "click lblEndThisGameYes"
shot level_after_yes
send "click lblLevelPlate(0)"
send "minimize"
send "restore"
shot restored
send "log sound"
send "log mci"
send "log kit"
send "log msgbox"
send "click lblQuitBut"
shot quit_again
send "click lblQuitGarvoksYes"
send "get TilesLeft"
close_driver

cp "$script" "$here/script.txt"
"$here/check.sh" --record "$driver" "$here"
