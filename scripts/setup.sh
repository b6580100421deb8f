#!/usr/bin/env bash
# Shared set-up: installs the Debian packages that are missing, then configures
# and builds one build tree. Safe to run again; fast when nothing changed.
#   scripts/setup.sh release   -> build/release (optimised program)
#   scripts/setup.sh test      -> build/test    (tests, sanitizers on)
set -euo pipefail

cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          libqt6svg6 fonts-liberation fontconfig xvfb xauth poppler-utils)
kind=${1:-release}
# The benchmarks measure the editor against a peer component built on the same Qt.
if [ "$kind" = bench ]; then
  packages+=(libqscintilla2-qt6-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  test)    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_TESTS=ON -DTOLVANE_SANITIZE=ON) ;;
  bench)   flags=(-DCMAKE_BUILD_TYPE=Release -DTOLVANE_BENCH=ON) ;;
  *) echo "usage: $0 release|test|bench" >&2; exit 2 ;;
esac

dir=build/$kind
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir"
