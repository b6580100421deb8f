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

# The benchmarks search Debian's Free Pascal sources and compare with ripgrep.
if [ "${1:-release}" = bench ]; then
  packages+=(fpc-source ripgrep)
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

kind=${1:-release}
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
