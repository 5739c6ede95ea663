#!/usr/bin/env bash
# Reads every window as a screen reader does: on Xvfb, with the accessibility bus of at-spi2-core
# in a private D-Bus session, read_windows.py walks each window's tree in English, German and
# Hebrew, and fails on a control without a name, a list whose rows expose no cells, and a
# Delete Hour question whose text is not there whole (in Hebrew: its path not one left-to-right
# isolate). Screenshots of each window in each language land in OUT.
# Exit 77 (skipped) when Xvfb, dbus-run-session or the AT-SPI client library is missing.
# usage: screen_reader.sh BUILD_DIR OUT
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 out=$2
python=/usr/bin/python3 # Debian's: the AT-SPI client library is its package, not any other Python's

if [ "${3:-}" != --in-session ]; then
  for tool in Xvfb dbus-run-session import; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  "$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
  exec dbus-run-session -- bash "$0" "$build" "$out" --in-session
fi

driver=$build/tests/screen_reader/screen_reader_windows
[ -x "$driver" ] || { echo "no $driver"; exit 1; }
mkdir -p "$out"
scratch=$(mktemp -d /tmp/rnx10-screen-reader-XXXXXX)
source "$here/../support/xvfb_session.sh"
start_xvfb || exit 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A scratch installation holding one archive of today's 09-00.
home=$scratch/home
mkdir -p "$home/docs" "$scratch"/{store,locker,logs,tmp,temp,xdg}
export HOME=$home XDG_CONFIG_HOME=$scratch/xdg XDG_RUNTIME_DIR=$scratch/xdg
export ZVENVSBAK=$scratch/store ZVENVSFAM=$scratch/locker ZVENVSLOGS=$scratch/logs ZVENVSTMP=$scratch/tmp
export TEMP=$scratch/temp ZVENVSCOM=report ZVENVSYS32MASK=$build/programs
computer=$ZVENVSBAK/$(hostname)
hour=$computer/$(date +%Y)/$(date +%-m)/$(date +%-d)/09-00
archive=$hour/docs-archive
mkdir -p "$archive/docs/letters"
echo "kept" >"$archive/docs/letters/report.odt"
printf '[DETAILS]\nSourceDir=%s\nDestinationDir=%s\nComputer=%s\nWindowsUser=ann\nNowStamp=now\n' \
  "$home/docs" "$archive/docs" "$(hostname)" >"$archive/details.ini"
echo "made since" >"$home/docs/new.txt"

windows=(browser popup maintenance schedule registry updates licenses find versions compare thin question)
failed=0
read_window() { # LANG WINDOW: shows the window, reads it, ends it
  local lang=$1 window=$2 text=()
  local log=$scratch/$window-$lang
  LANG=$lang LANGUAGE= LC_ALL= LC_MESSAGES= "$driver" "$window" "$computer" >"$log.out" 2>"$log.err" &
  local pid=$!
  for _ in $(seq 200); do grep -q shown "$log.out" 2>/dev/null && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if ! grep -q shown "$log.out"; then
    echo "FAILED: $window in $lang was not shown"; cat "$log.err"; failed=1
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return
  fi
  [ "$window" = popup ] && text=(--popup)
  if [ "$window" = question ]; then
    case $lang in
      C*) text=(--box-text "Are you sure you want to delete $hour . This will delete old data.") ;;
      he*) text=(--box-text $'\u2066'"$hour"$'\u2069') ;;
      *) text=(--box-text "$hour") ;;
    esac
  fi
  if ! "$python" "$here/read_windows.py" "$pid" "${text[@]}" >"$log.faults" 2>"$log.read"; then
    echo "FAILED: $window in $lang:"; cat "$log.faults"; failed=1
  fi
  sed "s/^/  /" "$log.read"
  import -window root "$out/screen-reader-${lang%%.*}-$window.png" 2>/dev/null
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
for lang in C.UTF-8 de_DE.UTF-8 he_IL.UTF-8; do
  for window in "${windows[@]}"; do
    echo "$lang $window"
    read_window "$lang" "$window"
  done
done
exit $failed
