#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it,
# passing on an optional file to open. Without a display it starts on a
# virtual one (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
program=build/release/bin/tolvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
