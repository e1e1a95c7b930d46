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
set -euo pipefail

readonly screen="1280x1024"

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
for tool in xvfb-run xwininfo xprop /usr/bin/import /usr/bin/convert; do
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
