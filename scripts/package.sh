#!/usr/bin/env bash
# Builds the Debian package from the optimised build and checks it with
# lintian, which must report no errors. The package lands in
# build/release/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release "$@"
out=build/release/package
rm -f "$out"/*.deb
cpack --config build/release/CPackConfig.cmake -B "$out"
debs=("$out"/*.deb)
lintian --fail-on error "${debs[@]}"
echo "Package: ${debs[*]}"
