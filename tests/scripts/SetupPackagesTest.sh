#!/usr/bin/env bash
# Runs "setup.sh packages" with stand-ins for id, dpkg-query, apt-get and sudo
# (and cmake, for a failed configure) on a PATH that holds nothing else, so
# the real package tools are never reached. Every stand-in logs its call.
set -uo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# make_bin UID WITH_SUDO: a bin folder with the stand-ins and the few real
# tools the script needs.
make_bin() {
  local bin=$work/bin-$1-$2 tool
  mkdir -p "$bin"
  for tool in bash env grep dirname cat; do ln -sf "$(command -v "$tool")" "$bin/$tool"; done
  printf '#!/bin/bash\necho %s\n' "$1" >"$bin/id"
  # Only cmake counts as installed.
  printf '#!/bin/bash\n[ "${@: -1}" = cmake ] && echo "install ok installed"\nexit 0\n' >"$bin/dpkg-query"
  printf '#!/bin/bash\necho "apt-get $*" >>%s/log\n' "$work" >"$bin/apt-get"
  if [ "$2" = yes ]; then
    printf '#!/bin/bash\necho "sudo $1 $2 $3" >>%s/log\n"$@"\n' "$work" >"$bin/sudo"
  fi
  chmod +x "$bin"/*
  echo "$bin"
}

# run NAME UID WITH_SUDO EXPECTED_STATUS [KIND]: runs the step for KIND;
# output in $out.
run() {
  rm -f "$work/log"
  local bin
  bin=$(make_bin "$2" "$3")
  out=$(PATH=$bin "$bin/bash" "$setup" packages ${5:-} 2>&1)
  local status=$?
  [ "$status" -eq "$4" ] || fail "$1: exit status $status, expected $4"$'\n'"$out"
  log=$(cat "$work/log" 2>/dev/null)
}

run "root" 0 no 0
grep -q '^apt-get install .* g++ ' <<<"$log" || fail "root: no apt-get install: $log"
grep -q 'cmake' <<<"$log" && fail "root: installs what is there: $log"
grep -q '^sudo' <<<"$log" && fail "root: used sudo: $log"

run "user with sudo" 1000 yes 0
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get' <<<"$log" || fail "sudo: package step not through sudo: $log"
grep -q '^apt-get install .* qt6-translations-l10n ' <<<"$log" || fail "sudo: nothing installed: $log"
grep -q 'sudo' <<<"$out" || fail "sudo: does not say it uses sudo: $out"

run "user without sudo" 1000 no 1
[ -z "$log" ] || fail "no sudo: ran a package tool: $log"
grep -q 'apt-get install .*qt6-base-dev' <<<"$out" || fail "no sudo: does not name the command: $out"
grep -q 'cmake' <<<"$out" && fail "no sudo: names an installed package: $out"

# Each kind installs what it needs and nothing more: running takes the
# compiler and Free Pascal but no test, benchmark or package tool.
kinds=(
  "release|g++ qt6-base-dev libre2-dev fp-compiler fp-units-rtl libqt6svg6|libgtest-dev libbenchmark-dev lintian xvfb"
  "package|g++ fp-compiler dpkg-dev lintian|libgtest-dev libbenchmark-dev xvfb"
  "test|g++ fp-compiler libgtest-dev libgmock-dev poppler-utils lintian|libbenchmark-dev xvfb"
  "bench|g++ libbenchmark-dev ripgrep|libgtest-dev lintian xvfb"
  "fuzz|clang libgtest-dev|libbenchmark-dev lintian xvfb"
)
for entry in "${kinds[@]}"; do
  IFS='|' read -r kind wanted unwanted <<<"$entry"
  run "$kind" 0 no 0 "$kind"
  installed=" $(grep '^apt-get install' <<<"$log") "
  for p in $wanted; do [[ $installed == *" $p "* ]] || fail "$kind: does not install $p: $log"; done
  for p in $unwanted; do [[ $installed == *" $p "* ]] && fail "$kind: installs $p: $log"; done
done
run "unknown kind" 0 no 2 nonsense
[ -z "$log" ] || fail "unknown kind: ran a package tool: $log"

# A failed configure shows what cmake said, and the build stops there.
bin=$(make_bin 0 no)
printf '#!/bin/bash\necho "install ok installed"\n' >"$bin/dpkg-query"
printf '#!/bin/bash\necho "cmake $*" >>%s/log\necho "CMake Error: no Qt6 here"\nexit 1\n' "$work" >"$bin/cmake"
chmod +x "$bin"/*
rm -f "$work/log"
out=$(PATH=$bin "$bin/bash" "$setup" release 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "configure failure: exit status $status, expected 1: $out"
grep -q 'CMake Error: no Qt6 here' <<<"$out" || fail "configure failure: cmake's words not shown: $out"
grep -q -- '--build' "$work/log" && fail "configure failure: built anyway: $(cat "$work/log")"

exit $((failures > 0))
