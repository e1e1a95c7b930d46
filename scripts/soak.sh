#!/usr/bin/env bash
# The long soak: the seeded random player of tests/robustness on many seeds, side by side.
#   scripts/soak.sh               40 seeds of 2,500 events: 100,000 events
#   scripts/soak.sh --sanitize    the same under AddressSanitizer and UBSan
# SOAK_SEEDS, SOAK_EVENTS (a seed) and SOAK_FIRST_SEED change the run; SOAK_JOBS how many run
# at once (default: the cores). A seed that finds a fault leaves its whole run as a driver
# script in BUILD/soak/ (play it again: kestrune-drive --clock N < BUILD/soak/soak-seed-S.txt).
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=${SOAK_SEEDS:-40}
events=${SOAK_EVENTS:-2500}
first=${SOAK_FIRST_SEED:-1}
jobs=${SOAK_JOBS:-$(nproc)}

build=${KESTRUNE_SOAK_BUILD:-build}
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
    build=${KESTRUNE_SOAK_BUILD:-build-asan}
    flags=(-DCMAKE_BUILD_TYPE=Debug -DKESTRUNE_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

"$(pwd)/scripts/install-deps.sh"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" --parallel --target kestrune_tests_robustness

out="$build/soak"
rm -rf "$out"
mkdir -p "$out"
((jobs > seeds)) && jobs=$seeds
# Each job takes every jobs-th seed (gtest's sharding), all with the same seed list.
pids=()
for ((shard = 0; shard < jobs; ++shard)); do
    KESTRUNE_SOAK_SEEDS=$seeds KESTRUNE_SOAK_FIRST_SEED=$first KESTRUNE_SOAK_EVENTS=$events \
        KESTRUNE_SOAK_SCRIPTS=$out GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard \
        "$build/bin/kestrune_tests_robustness" --gtest_filter='Seeds/Soak.*' \
        >"$out/shard-$shard.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed=1
done

cat "$out"/shard-*.log | grep '^soak seed' | sort -t' ' -k3 -n >"$out/seeds.txt" || true
awk '{ events += $4; deals += $6; wins += $8; replays += $10; names += $12; n++ }
     END { printf "soak: %d seeds, %d events, %d deals, %d wins, %d replays, %d names entered\n",
                  n, events, deals, wins, replays, names }' "$out/seeds.txt"
if ((failed)); then
    echo "soak: FAULTS FOUND; the failing seeds say:" >&2
    grep -h -A12 'Failure' "$out"/shard-*.log >&2 || true
    ls "$out"/soak-seed-*.txt 2>/dev/null | sed 's/^/  script: /' >&2
    exit 1
fi
echo "soak: every invariant held after every event"
