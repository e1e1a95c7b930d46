#!/usr/bin/env bash
# Smoke test of the desktop backend: the program runs under a virtual X server; a screenshot of
# its own window must have the size of the covered display and show something other than black.
#
#   sdl_window.sh DRIVER DATA_DIR GAME
#
# The game is the third argument. KESTRUNE_WINDOW_PROGRAM, when set, runs that command line
# instead (the backend demo: "kestrune-sdl-demo --switched"). KESTRUNE_WINDOW_SIZE is the
# window size to expect (default: the whole 1280x1024 screen); KESTRUNE_WINDOW_SHOT, when set,
# keeps the last screenshot at that path.
#
# The game itself is then minimised by its own button. No window manager runs here, so nothing
# minimises it: the window must stay drawn and still take a press of Start.
set -euo pipefail

readonly screen="1280x1024"

# The brightest value of a screenshot, 0 for an all-black one.
brightest() { /usr/bin/convert "$1" -format '%[max]' info:; }

# Whether two screenshots differ anywhere.
differ() { [[ $(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true) != 0 ]]; }

# A press of the left button at a point of the 640 x 480 play area, as the covering window
# shows it: enlarged by the largest whole factor and centred.
press_at() {
    local window=$1 x=$2 y=$3 width height scale
    read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
    ((scale >= 1)) || scale=1
    xdotool mousemove --window "$window" $(((width - 640 * scale) / 2 + x * scale)) \
        $(((height - 480 * scale) / 2 + y * scale)) click 1
}

# The game's minimise button where no window manager can minimise: the window goes on.
minimise_without_window_manager() {
    local work=$1 window=$2 tries
    # The main window follows the splash; it shows when the picture changes.
    cp "$work/shot.png" "$work/splash.png"
    for ((tries = 0; tries < 100; ++tries)); do
        sleep 0.2
        /usr/bin/import -window "$window" "$work/main.png" 2>/dev/null || continue
        differ "$work/splash.png" "$work/main.png" && break
    done
    sleep 0.5
    /usr/bin/import -window "$window" "$work/main.png"
    press_at "$window" 631 8
    sleep 1.5
    /usr/bin/import -window "$window" "$work/after-minimise.png"
    if [[ $(brightest "$work/after-minimise.png") == 0 ]]; then
        echo "sdl_window: the window went black on the minimise button" >&2
        return 1
    fi
    # Start deals a game: the board fills with tiles.
    press_at "$window" 194 419
    for ((tries = 0; tries < 25; ++tries)); do
        sleep 0.2
        /usr/bin/import -window "$window" "$work/after-start.png" 2>/dev/null || continue
        if differ "$work/after-minimise.png" "$work/after-start.png"; then
            echo "sdl_window: the minimise button left the window drawn and taking input"
            return 0
        fi
    done
    echo "sdl_window: after the minimise button the window took no press of Start" >&2
    return 1
}

inside() {
    local work=$1
    shift
    "$@" >"$work/out" 2>"$work/err" &
    local pid=$!
    local window=""
    local tries

    # The program's own window: the top-level window that carries its process id.
    for ((tries = 0; tries < 100; ++tries)); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "sdl_window: the program ended before its window showed" >&2
            cat "$work/out" "$work/err" >&2
            return 1
        fi
        for w in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
            if xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
                window=$w
            fi
        done
        [[ -z $window ]] || break
        sleep 0.1
    done
    if [[ -z $window ]]; then
        echo "sdl_window: no window of the program appeared" >&2
        xwininfo -root -tree >&2
        kill -KILL "$pid" 2>/dev/null || true
        return 1
    fi

    # Its frame art may take a moment (the game's splash comes first).
    local expected=${KESTRUNE_WINDOW_SIZE:-$screen}
    local size="" brightest=0 ok=0
    for ((tries = 0; tries < 100; ++tries)); do
        if /usr/bin/import -window "$window" "$work/shot.png" 2>/dev/null; then
            read -r size brightest < <(/usr/bin/convert "$work/shot.png" -format '%wx%h %[max]\n' info:)
            if [[ $size == "$expected" && $brightest != 0 ]]; then
                ok=1
                break
            fi
        fi
        sleep 0.2
    done
    if [[ -n ${KESTRUNE_WINDOW_SHOT:-} && -f $work/shot.png ]]; then
        cp "$work/shot.png" "$KESTRUNE_WINDOW_SHOT"
    fi
    if ((ok == 0)); then
        echo "sdl_window: window $window is $size (expected $expected), brightest value $brightest" >&2
        kill -KILL "$pid" 2>/dev/null || true
        return 1
    fi

    if [[ -z ${KESTRUNE_WINDOW_PROGRAM:-} ]] && ! minimise_without_window_manager "$work" "$window"; then
        kill -KILL "$pid" 2>/dev/null || true
        return 1
    fi

    # A close from outside (SIGTERM arrives as a quit) ends the program cleanly.
    kill -TERM "$pid"
    local status=0
    for ((tries = 0; tries < 50; ++tries)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "sdl_window: the program did not end on close" >&2
        kill -KILL "$pid" 2>/dev/null || true
        return 1
    fi
    wait "$pid" || status=$?
    if ((status != 0)); then
        echo "sdl_window: the program exited with status $status" >&2
        cat "$work/err" >&2
        return 1
    fi
    echo "sdl_window: window $window is $size and shows its art; closed cleanly"
}

if [[ ${1:-} == "--inside" ]]; then
    shift
    inside "$@"
    exit
fi

program=("${3:?usage: sdl_window.sh DRIVER DATA_DIR GAME}")
if [[ -n ${KESTRUNE_WINDOW_PROGRAM:-} ]]; then
    read -r -a program <<<"$KESTRUNE_WINDOW_PROGRAM"
fi
for tool in xvfb-run xwininfo xprop xdotool /usr/bin/import /usr/bin/convert /usr/bin/compare; do
    if ! command -v "$tool" >/dev/null; then
        echo "sdl_window: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game runs from a copy of its folder: it writes its settings and scores beside itself.
if [[ -z ${KESTRUNE_WINDOW_PROGRAM:-} ]]; then
    mkdir "$work/game"
    cp "${program[0]}" "$work/game/"
    for f in "${2:?}"/*.DAT "$2"/*.WAV "$2"/*.MID; do
        if [[ -f $f && $(basename "$f") != SCORES.DAT ]]; then cp "$f" "$work/game/"; fi
    done
    program=("$work/game/$(basename "${program[0]}")")
fi
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
# Under the sanitizers the X and D-Bus client libraries report leaks of their own at exit;
# they are not ours to mend, and the game's own code is leak-checked by the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" --inside "$work" "${program[@]}"
