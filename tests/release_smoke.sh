#!/usr/bin/env bash
# Runs the program as a user of scripts/run does: copied into a scratch folder
# (its files stand beside it), started there with no display, so that it goes
# to the offscreen platform, against the simulator on a pseudo-terminal. Waits
# until the first reading of monitor 1 is in its data file, stops the program
# with SIGTERM and checks the exit status 0, the row and the "System shutdown"
# entry of the fault log.
# Usage: tests/release_smoke.sh PROGRAM KRV_SIM
set -euo pipefail
program=$(realpath "$1")
sim=$(realpath "$2")

scratch=$(mktemp -d)
rig=$scratch/rig
link=$scratch/SLAB_USBtoUART
data=$rig/KRVSystem3Data/Monitor1.txt
log=$rig/KRVSystem3Log.txt
sim_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill -KILL "$app_pid" 2>/dev/null || true; fi
  if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "release smoke test: $*" >&2
  for f in "$scratch/stderr" "$log"; do
    if [ -f "$f" ]; then echo "--- $(basename "$f"):" >&2; cat "$f" >&2; fi
  done
  exit 1
}
# Waits up to the given tenths of a second for the command to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  "$@"
}
has_row() { [ -f "$data" ] && grep -q $'\r$' "$data"; }
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }

mkdir "$rig"
cp "$program" "$rig/KRVSystem3"
printf 'KRVSystem3 Settings File\r\nUpdate Interval: 2\r\nComm Port: ZentravikHOBX\r\nEnd of File\r\n' \
  >"$rig/KRVSystem3 Settings.txt"

# A device on the line keeps its pace however busy the host is; where the
# system allows it, the simulator runs ahead of other programs to do the same.
realtime=()
if chrt --fifo 10 true 2>/dev/null; then realtime=(chrt --fifo 10); fi
"${realtime[@]}" "$sim" --link "$link" --plain 1 </dev/null >/dev/null &
sim_pid=$!
wait_for 100 test -e "$link" || fail "the simulator made no terminal"

(cd "$scratch" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KRV_EXTRA_PORTS="$link" \
  "$rig/KRVSystem3" 2>"$scratch/stderr") &
app_pid=$!

for _ in $(seq 600); do
  if has_row || ! running; then break; fi
  sleep 0.1
done
running || fail "the program ended before its first reading"
has_row || fail "no reading in $data within 60 s"

kill -TERM "$app_pid"
wait_for 300 ended || fail "the program did not end within 30 s of SIGTERM"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"

grep -q "no display found" "$scratch/stderr" || fail "no word on stderr of running without a display"
# The first row: 42 columns, reading 1, status good, monitor 1.
head -n 1 "$data" | awk -F'\t' 'NF != 42 || $1 != 1 || $4 != 1 || $6 != 1 { exit 1 }' ||
  fail "the first row is not a good reading of monitor 1: $(head -n 1 "$data")"
grep -q $' System shutdown\r$' "$log" || fail "no \"System shutdown\" in the fault log"
if grep -q "Unhandled Exception" "$log"; then fail "an unhandled exception in the fault log"; fi
echo "release smoke test: passed ($(wc -l <"$data") reading(s) of monitor 1, exit status 0)"
