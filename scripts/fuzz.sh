#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs them side by side.
#   scripts/fuzz.sh              each target for 30 minutes (FUZZ_SECONDS changes it)
#   scripts/fuzz.sh --ci         each target for about a minute; any finding fails the run
#   scripts/fuzz.sh [--ci] NAME  only the named targets: config_file, scores_file, picture
# The build is build-fuzz/ (KESTRUNE_FUZZ_BUILD changes it). What a run finds is kept in
# BUILD/findings/, the inputs it grew in BUILD/corpus/; the seeds in fuzz/corpus/ are only read.
# Reproduce a finding: BUILD/bin/kestrune-fuzz-NAME BUILD/findings/NAME-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-1800}
targets=()
for arg in "$@"; do
    case "$arg" in
        --ci) seconds=${FUZZ_SECONDS:-60} ;;
        config_file | scores_file | picture) targets+=("$arg") ;;
        *)
            echo "fuzz.sh: unknown argument '$arg'" >&2
            exit 2
            ;;
    esac
done
[[ ${#targets[@]} -gt 0 ]] || targets=(config_file scores_file picture)

"$(pwd)/scripts/install-deps.sh" --fuzz

build=${KESTRUNE_FUZZ_BUILD:-build-fuzz}
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    -DKESTRUNE_FUZZ=ON -DKESTRUNE_TESTS=OFF)
if [[ "${CI:-}" == "true" ]]; then
    flags+=(-DKESTRUNE_WERROR=ON)
fi
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" --parallel --target kestrune_fuzz

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$build/findings" "$build/logs"

pids=()
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    # The first folder takes what the run adds; the repo's seeds are read only.
    "$build/bin/kestrune-fuzz-$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
        "$build/corpus/$t" "fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.log" | tail -n 1)
    if ((status == 0)); then
        echo "fuzz $t: ${runs:-?} runs in ${seconds} s, no finding"
    else
        failed=1
        echo "fuzz $t: FINDING after ${runs:-?} runs (exit $status); the log says:" >&2
        grep -E '^(==[0-9]+==|SUMMARY|broken rule|artifact_prefix|Test unit written)|runtime error' \
            "$build/logs/$t.log" | head -n 20 >&2 || true
        echo "  whole log: $build/logs/$t.log" >&2
    fi
done
exit "$failed"
