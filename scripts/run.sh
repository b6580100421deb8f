#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it,
# passing on an optional file to open. Without a display it starts on a
# virtual one (xvfb-run) where that is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
program=build/release/bin/tolvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "There is no display to start $program on: set DISPLAY, or install xvfb to start it on a virtual one." >&2
    exit 1
  fi
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
