#!/usr/bin/env bash
# Installs what is missing, builds the test tree (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs every test through ctest; then
# builds the Debian package from that same tree and checks it with lintian,
# so that one tree is built. --werror makes compiler warnings errors (the CI
# build passes it). The package to install comes from scripts/package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test "$@"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
scripts/package.sh --tree build/test
