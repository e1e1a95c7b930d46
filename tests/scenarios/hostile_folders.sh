#!/usr/bin/env bash
# The game in hostile places, as a player would meet them.
#  - The program itself (the desktop backend on SDL's dummy video, so no window system is
#    needed), copied into a folder with no data files, with every data file garbage, with no
#    audio device, with no soundfont, and read-only to an ordinary user: it starts, gets past the
#    splash with music and sound effects on, and a close from outside ends it cleanly.
#  - The driver in a read-only folder as an ordinary user and in a folder of garbage: a whole
#    game played with pairs from the moves list (`get MoveTileA(k)` ...), then the quit
#    dialog's Yes.
# Usage: hostile_folders.sh DRIVER DATA_DIR GAME
set -uo pipefail
driver="$1"
data="$2"
game="$3"

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
# The ordinary user must reach the folders below.
chmod 755 "$work"
failures=0

fail() {
    echo "hostile_folders: $*" >&2
    failures=$((failures + 1))
}

copy_data() {
    mkdir -p "$1"
    for f in "$data"/*.DAT "$data"/*.WAV "$data"/*.MID; do
        case "$(basename "$f")" in CONFIG.DAT | SCORES.DAT) continue ;; esac
        cp "$f" "$1/"
    done
}

# Sound effects and music on, tile set 2, background 3.
settings_on() { printf '\002\000\003\000\001\000\001\000\001\000\001\000' >"$1/CONFIG.DAT"; }

garble_all() {
    for f in "$1"/*; do
        head -c "$(stat -c %s "$f")" /dev/urandom >"$f.new" && mv "$f.new" "$f"
    done
}

# As root permission bits stop nothing: the read-only runs are the unprivileged user's.
as_user=(env)
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

sanitizer_said() { grep -qE 'AddressSanitizer|LeakSanitizer|runtime error' "$1"; }

# The program from its own folder, past the splash (4 s) into the main window and the music,
# then closed from outside. Leaves NAME.result: "ok" or what went wrong.
run_program() {
    local name=$1 folder=$2
    shift 2
    local log=$work/$name.out pid status=0
    (cd "$folder" && exec "$@" ./kestrune) >"$log" 2>&1 &
    pid=$!
    sleep 6
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "ended on its own, status $?" >"$work/$name.result"
        return
    fi
    kill -TERM "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "did not end when closed" >"$work/$name.result"
        return
    fi
    wait "$pid" || status=$?
    if ((status != 0)); then
        echo "status $status" >"$work/$name.result"
    elif sanitizer_said "$log"; then
        echo "the sanitizers spoke" >"$work/$name.result"
    else
        echo ok >"$work/$name.result"
    fi
}

program_result() {
    local name=$1 what=$2 result
    result=$(cat "$work/$name.result" 2>/dev/null || echo "no result")
    if [[ $result == ok ]]; then
        echo "hostile_folders: the program $what: started and closed cleanly"
    else
        fail "the program $what: $result"
        sed 's/^/    /' "$work/$name.out" >&2
    fi
}

# A whole game through the driver's language in FOLDER; the words before the driver run it.
play_with_driver() {
    local name=$1 folder=$2
    shift 2
    local reply tiles count a b k tries=0
    coproc DRIVE { "$@" "$work/kestrune-drive" --dir "$folder" --clock 4242 2>&1; }
    local in=${DRIVE[1]} out=${DRIVE[0]} pid=$DRIVE_PID
    say() { printf '%s\n' "$1" >&"$in"; }
    # One value; a line of error that an earlier press left is shown and passed over.
    ask() {
        say "get $1"
        while read -r -t 30 reply <&"$out"; do
            [[ $reply == error:* ]] || break
            echo "hostile_folders: driver $name: $reply" >&2
        done
        printf '%s' "$reply"
    }
    say "wait 4500"
    if [[ $(ask frmMain.Visible) != 1 ]]; then
        fail "driver $name: no main window"
        kill "$pid"
        return
    fi
    say "click lblStartBut"
    while :; do
        tiles=$(ask TilesLeft)
        [[ $tiles == 0 ]] && break
        if ((++tries > 3000)) || ! [[ $tiles =~ ^[0-9]+$ ]]; then
            fail "driver $name: the game did not end (TilesLeft: $tiles)"
            kill "$pid"
            return
        fi
        [[ $(ask picNoMoves.Visible) == 1 ]] && say "click lblNoMovesOk"
        # Hint lets go of a tile left selected, so that each pair starts afresh.
        [[ $(ask TileSelected) == 1 ]] && say "click lblPanel(1)"
        count=$(ask MoveCount)
        if [[ $count == 0 ]]; then
            say "click lblPanel(2)"
            continue
        fi
        k=$((tries % count + 1))
        a=$(ask "MoveTileA($k)")
        b=$(ask "MoveTileB($k)")
        say "click picTile($a)"
        say "click picTile($b)"
    done
    [[ $(ask picCongrat.Visible) == 1 ]] || fail "driver $name: no congratulations after the last pair"
    say "click lblCongratOk"
    say "click lblQuitBut"
    say "click lblQuitGarvoksYes"
    reply=""
    while read -r -t 30 reply <&"$out"; do
        [[ $reply == ended ]] && break
    done
    [[ $reply == ended ]] || fail "driver $name: the quit dialog's Yes did not end the run"
    # The driver answers queries after the end; the end of its script lets it exit.
    eval "exec ${in}>&-"
    wait "$pid" || fail "driver $name: exit status $?"
    echo "hostile_folders: driver $name: played to the end in $tries moves, quit"
}

cp "$driver" "$work/kestrune-drive" && chmod 755 "$work/kestrune-drive"

# --- the program ---------------------------------------------------------------------------
mkdir -p "$work/empty" && settings_on "$work/empty"
copy_data "$work/garbage" && garble_all "$work/garbage" && settings_on "$work/garbage"
copy_data "$work/nodevice" && settings_on "$work/nodevice"
copy_data "$work/readonly" && settings_on "$work/readonly"
for f in empty garbage nodevice readonly; do
    cp "$game" "$work/$f/kestrune" && chmod 755 "$work/$f/kestrune"
done
chmod 444 "$work/readonly"/*.DAT "$work/readonly"/*.WAV "$work/readonly"/*.MID
chmod 555 "$work/readonly"
before=$(cd "$work/readonly" && md5sum ./* | sort)

run_program no-data-files "$work/empty" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy &
run_program garbage-files "$work/garbage" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy &
run_program no-audio-device "$work/nodevice" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=kestrune-none &
run_program read-only "$work/readonly" "${as_user[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy &
# No soundfont: the one the music device looks for hidden, where a private mount is allowed.
soundfont=no
if unshare -m true 2>/dev/null; then
    soundfont=yes
    copy_data "$work/nosoundfont" && settings_on "$work/nosoundfont"
    cp "$game" "$work/nosoundfont/kestrune"
    mkdir -p "$work/nothing"
    run_program no-soundfont "$work/nosoundfont" unshare -m bash -c \
        'mount --bind "$0" /usr/share/sounds/sf2 && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@"' \
        "$work/nothing" &
fi
wait

program_result no-data-files "with no data files"
program_result garbage-files "with every data file garbage"
program_result no-audio-device "with no audio device"
program_result read-only "in a read-only folder"
after=$(cd "$work/readonly" && md5sum ./* | sort)
[[ $before == "$after" ]] || fail "the program wrote into the read-only folder"
if [[ $soundfont == yes ]]; then
    program_result no-soundfont "without a soundfont"
else
    echo "hostile_folders: no private mounts here: the run without a soundfont is left to the suite"
fi

# --- the driver ----------------------------------------------------------------------------
copy_data "$work/drive-readonly" && settings_on "$work/drive-readonly"
chmod 444 "$work/drive-readonly"/* && chmod 555 "$work/drive-readonly"
play_with_driver read-only-folder "$work/drive-readonly" "${as_user[@]}"
[[ $(stat -c %s "$work/drive-readonly/CONFIG.DAT") == 12 ]] || fail "the read-only settings changed"
[[ -e $work/drive-readonly/SCORES.DAT ]] && fail "a score file was made in the read-only folder"

copy_data "$work/drive-garbage" && garble_all "$work/drive-garbage"
head -c 2340 /dev/urandom >"$work/drive-garbage/SCORES.DAT"
head -c 12 /dev/urandom >"$work/drive-garbage/CONFIG.DAT"
play_with_driver garbage-files "$work/drive-garbage" env

if ((failures > 0)); then
    echo "hostile_folders: $failures failures" >&2
    exit 1
fi
echo "hostile_folders: ok"
