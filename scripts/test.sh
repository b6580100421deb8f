#!/usr/bin/env bash
# Installs what is missing, builds the test tree (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs every test through ctest; then
# builds the Debian package from the optimised tree and checks it with
# lintian. --werror makes compiler warnings errors (the CI build passes it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test "$@"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
scripts/package.sh "$@"
