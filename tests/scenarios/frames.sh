#!/bin/bash
# The frame check: a recorded visit of every screen must give the same output and frames.
# Usage: frames.sh DRIVER DATA_DIR GAME
set -euo pipefail
exec "$(dirname "$0")/frames/check.sh" "$1" "$(cd "$(dirname "$0")/frames" && pwd)"
