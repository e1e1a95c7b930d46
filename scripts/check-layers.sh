#!/usr/bin/env bash
# Checks that includes point down the layers only:
#   platform  <-  platform/sdl
#   rules  <-  art
#   platform, rules, art  <-  game (the handlers)  <-  program, driver, benches, fuzzers  <-  tests
# and that only the platform includes SDL. With --graph it prints the folder -> folder edges.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layer folder a file or an include path lies in.
folder_of() {
    case "$1" in
        platform/sdl/* | src/platform/sdl/*) echo platform/sdl ;;
        platform/* | src/platform/*) echo platform ;;
        rules/* | src/rules/*) echo rules ;;
        art/* | src/art/*) echo art ;;
        game/* | src/game/*) echo game ;;
        src/main.cpp) echo program ;;
        drive/* | tools/drive/*) echo drive ;;
        tools/*) echo tools ;;
        bench/*) echo bench ;;
        fuzz/*) echo fuzz ;;
        support/* | tests/support/*) echo tests/support ;;
        robustness/* | tests/robustness/*) echo tests/robustness ;;
        tests/*) echo tests ;;
        *) echo other ;;
    esac
}

# What each folder may include besides itself.
allowed() {
    case "$1" in
        platform) echo "" ;;
        platform/sdl) echo "platform" ;;
        rules) echo "" ;;
        art) echo "rules" ;;
        game) echo "platform rules art" ;;
        program) echo "platform platform/sdl rules art game" ;;
        drive) echo "platform rules art game" ;;
        tools) echo "platform platform/sdl rules art game" ;;
        bench | fuzz) echo "platform rules art game drive tests/support" ;;
        tests/support) echo "platform rules art game" ;;
        tests/robustness) echo "platform platform/sdl rules art game drive tests/support" ;;
        tests) echo "platform platform/sdl rules art game drive tests/support tests/robustness" ;;
        *) echo "" ;;
    esac
}

graph=0
[ "${1:-}" = --graph ] && graph=1
failures=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r file; do
    from=$(folder_of "$file")
    while IFS= read -r line; do
        inc=${line#*\"}
        inc=${inc%%\"*}
        # A bare name is a neighbour in the same folder.
        [[ "$inc" == */* ]] || continue
        to=$(folder_of "$inc")
        [ "$to" != other ] || continue
        [ "$to" != "$from" ] || continue
        echo "$from -> $to" >>"$edges"
        if [[ " $(allowed "$from") " != *" $to "* ]]; then
            echo "check-layers: $file includes $inc: $from may not reach $to" >&2
            failures=$((failures + 1))
        fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
    if [[ "$from" != platform && "$from" != platform/sdl && "$from" != tests ]] &&
        grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$file"; then
        echo "check-layers: $file includes SDL, which only the platform may" >&2
        failures=$((failures + 1))
    fi
done < <(git ls-files 'src/*.h' 'src/*.cpp' 'tools/*.h' 'tools/*.cpp' 'bench/*.h' 'bench/*.cpp' \
    'fuzz/*.h' 'fuzz/*.cpp' 'tests/*.h' 'tests/*.cpp')

if [ "$graph" -eq 1 ]; then
    sort "$edges" | uniq -c | awk '{print $2, $3, $4, "(" $1 ")"}'
fi
if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures include(s) point up a layer" >&2
    exit 1
fi
echo "check-layers: ok"
