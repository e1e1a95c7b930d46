#!/usr/bin/env bash
# Records the frame check anew (its script and checksums) from the current build: run it after
# a change that is meant to alter the pictures, the deal or the driver's output.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target kestrune-drive kestrune_data
tests/scenarios/frames/record.sh "$(pwd)/$build/bin/kestrune-drive"
