#!/usr/bin/env bash
# Idle check of the desktop backend: the demo sits in its event loop under a virtual X server
# for a few seconds; the CPU time it took meanwhile (user + system, all threads) is printed.
# An idle event loop should take none.
#
#   idle_cpu.sh DEMO [SECONDS] [DEMO ARGS...]
set -euo pipefail

if [[ ${1:-} == "--inside" ]]; then
    shift
    seconds=$1
    shift
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 1  # start-up and the first frames
    cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
    before=$(cpu)
    sleep "$seconds"
    after=$(cpu)
    kill -TERM "$pid"
    wait "$pid" || true
    ticks=$((after - before))
    hz=$(getconf CLK_TCK)
    echo "idle for ${seconds} s: $ticks clock ticks ($((ticks * 1000 / hz)) ms of CPU)"
    exit
fi

demo=${1:?usage: idle_cpu.sh DEMO [SECONDS] [DEMO ARGS...]}
seconds=${2:-5}
shift $(($# < 2 ? $# : 2))
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$seconds" "$demo" "$@"
