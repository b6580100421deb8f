#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it with lintian,
# which must report no errors. The package lands in TREE/package/.
#   scripts/package.sh [--werror]   from the optimised tree build/release, built first
#   scripts/package.sh --tree TREE  from a tree built already (the test command's)
set -euo pipefail
cd "$(dirname "$0")/.."
lintian=(lintian --fail-on error)
if [ "${1:-}" = --tree ]; then
  tree=${2:?usage: $0 [--werror] | --tree TREE}
  # With sanitizers on, the language libraries (a string table each) need
  # the sanitizer runtimes where an optimised build needs no library at all.
  if grep -q '^TOLVANE_SANITIZE:BOOL=ON' "$tree/CMakeCache.txt"; then
    lintian+=(--suppress-tags library-not-linked-against-libc)
  fi
else
  scripts/setup.sh package "$@"
  tree=build/release
fi
out=$tree/package
rm -f "$out"/*.deb
cpack --config "$tree/CPackConfig.cmake" -B "$out"
debs=("$out"/*.deb)
"${lintian[@]}" "${debs[@]}"
echo "Package: ${debs[*]}"
