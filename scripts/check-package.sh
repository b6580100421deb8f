#!/usr/bin/env bash
# As root on Debian 12: builds the Debian package (or takes the one named),
# installs it with its dependencies, runs the installed companion, starts
# the installed program with a project on a virtual display and checks what
# it read, then removes the package and checks that none of its files stay.
#   scripts/check-package.sh [PACKAGE.deb]
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "check-package.sh: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "installing a package needs root"
is_installed() {
  dpkg-query -W -f='${Status}' tolvane 2>/dev/null | grep -q 'install ok installed'
}
! is_installed || fail "tolvane is installed already; this check would remove it"
if [ $# -ge 1 ]; then
  deb=$(realpath "$1")
else
  scripts/package.sh
  deb=$(realpath build/release/package/tolvane_*.deb)
fi

work=$(mktemp -d)
cleanup() {
  if is_installed; then apt-get purge -y -qq tolvane >/dev/null; fi
  rm -rf -- "$work"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils strace procps "$deb"

# The desktop's caches learn the file types through dpkg triggers, where
# the tools that keep them are installed.
desktop_knows_types() {
  grep -q ':text/x-delphi-project:\*\.dpr$' /usr/share/mime/globs2 2>/dev/null &&
    grep -q '^text/x-delphi-project=.*tolvane\.desktop' /usr/share/applications/mimeinfo.cache 2>/dev/null
}
if command -v update-mime-database >/dev/null && command -v update-desktop-database >/dev/null; then
  desktop_knows_types || fail "the desktop does not know the Delphi file types"
  echo "the desktop opens Delphi projects with tolvane.desktop"
fi

cp -r tests/packaging/Fixture "$work/project"
project=$work/project/Hello.dpr
mkdir -m 700 "$work/runtime"
# A home of its own, so that the check leaves no settings behind.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

echo "== installed tolvane-cli"
QT_QPA_PLATFORM=offscreen tolvane-cli string 1001
QT_QPA_PLATFORM=offscreen tolvane-cli units "$project"

echo "== installed tolvane with $project"
# Waits for the main window, gives it two seconds with the project open,
# takes a picture of the screen and ends the program.
xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
  strace -f -qq -e trace=openat -o "$2" tolvane "$1" &
  tracer=$!
  for _ in $(seq 60); do
    if xwininfo -root -tree | grep -q "\"Tolvane[^\"]*\": (\"tolvane\""; then
      sleep 2
      if command -v import >/dev/null; then import -window root "$3"; fi
      program=$(pgrep -P "$tracer" -x tolvane) && kill "$program"
      wait "$tracer" 2>/dev/null
      exit 0
    fi
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.5
  done
  kill "$tracer" 2>/dev/null
  exit 1
' check "$project" "$work/trace" "$work/screen.png" || fail "the program showed no main window"
for file in "$project" /usr/lib/tolvane/libwordsen.so /usr/share/tolvane/Format.ini; do
  grep -q "\"$file\", O_RDONLY.*= [0-9]" "$work/trace" || fail "the program did not read $file"
  echo "read $file"
done
if [ -f "$work/screen.png" ]; then
  cp "$work/screen.png" "$(dirname "$deb")/check-package.png"
  echo "screen: $(dirname "$deb")/check-package.png"
fi

echo "== removing"
dpkg-query -L tolvane | while IFS= read -r path; do
  [ -d "$path" ] || printf '%s\n' "$path"
done >"$work/files"
apt-get purge -y -qq tolvane >/dev/null
! is_installed || fail "tolvane is still installed"
! desktop_knows_types || fail "the desktop still knows the Delphi file types"
while IFS= read -r path; do
  [ ! -e "$path" ] || fail "left behind: $path"
done <"$work/files"
echo "Installed, started with the project and removed cleanly."
