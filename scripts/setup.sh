#!/usr/bin/env bash
# Shared set-up: installs the Debian packages that are missing, then configures
# and builds one build tree. Safe to run again; fast when nothing changed.
#   scripts/setup.sh release   -> build/release (optimised program)
#   scripts/setup.sh package   -> build/release, with the tools that build and check its package
#   scripts/setup.sh test      -> build/test    (tests, sanitizers on)
#   scripts/setup.sh bench     -> build/bench   (benchmarks)
#   scripts/setup.sh fuzz      -> build/fuzz    (the form reader's and the symbol scanner's fuzz targets, built with clang)
#   scripts/setup.sh packages [KIND] -> only the package step, for KIND (test when not named)
# After the kind of a build, --werror makes compiler warnings errors (the CI build).
#
# Only installing packages needs root. Run by a normal user, this script runs
# that one step through sudo and builds as the user; without root and without
# sudo it names the missing packages and the command that installs them, and
# exits 1.
set -euo pipefail

cd "$(dirname "$0")/.."

usage="usage: $0 release|package|test|bench|fuzz [--werror] | packages [release|package|test|bench|fuzz]"
kind=${1:-release}
needs=$kind
werror=OFF
if [ "$kind" = packages ]; then
  needs=${2:-test}
elif [ "${2:-}" = "--werror" ]; then
  werror=ON
elif [ -n "${2:-}" ]; then
  echo "$usage" >&2
  exit 2
fi

# Each kind installs only what it needs. Building and running: the compiler,
# Qt, the SVG plugin for the icons, fonts, and Free Pascal, which the
# program's compile command runs.
run_needs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libgl-dev libre2-dev
           libqt6svg6 fonts-liberation fontconfig fp-compiler fp-units-rtl)
# Building the Debian package and checking it.
package_needs=(dpkg-dev file lintian)
# The tests: GoogleTest, PDF text and pictures for the printing tests,
# the desktop tools the install test checks with, and the package check.
test_needs=(libgtest-dev libgmock-dev poppler-utils desktop-file-utils shared-mime-info
            "${package_needs[@]}")
packages=("${run_needs[@]}")
case "$needs" in
  release) ;;
  package) packages+=("${package_needs[@]}") ;;
  test) packages+=("${test_needs[@]}") ;;
  # The fuzz tree configures the tests too, so GoogleTest is found.
  fuzz) packages+=(clang libclang-rt-dev libgtest-dev libgmock-dev) ;;
  # The benchmarks search Debian's Free Pascal sources and compare with
  # ripgrep, and measure the editor against a peer component on the same Qt.
  bench) packages+=(libbenchmark-dev fpc-source ripgrep libqscintilla2-qt6-dev) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
  elif command -v sudo >/dev/null 2>&1; then
    echo "Installing with sudo (only this step runs as root): ${missing[*]}"
    apt=(sudo "${apt[@]}")
  else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  "${apt[@]}" update -qq
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

case "$kind" in
  release|package) kind=release; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  test)    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_TESTS=ON -DTOLVANE_SANITIZE=ON) ;;
  bench)   flags=(-DCMAKE_BUILD_TYPE=Release -DTOLVANE_BENCH=ON) ;;
  fuzz)    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTOLVANE_FUZZ=ON) ;;
  packages) install_missing; exit 0 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
install_missing

dir=build/$kind
# Configured every time, so that a switch of --werror reaches the cache; a
# configure with nothing changed takes a moment only. Its output shows only
# when it fails, since then it says why.
if ! configured=$(cmake -S . -B "$dir" -G Ninja "${flags[@]}" -DTOLVANE_WERROR="$werror" 2>&1); then
  printf '%s\n' "$configured" >&2
  echo "Configuring $dir failed." >&2
  exit 1
fi
if [ "$kind" = fuzz ]; then
  cmake --build "$dir" --target form_reader_fuzz symbol_scanner_fuzz
else
  cmake --build "$dir"
fi
