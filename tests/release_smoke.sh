#!/usr/bin/env bash
# Runs the program as a user of scripts/run does: copied into a scratch folder
# (its files stand beside it), started there with no display, so that it goes
# to the offscreen platform, against the simulator on a pseudo-terminal with
# monitor 1 and the light controller. Two runs on the one simulator, which
# keeps its outlets from one to the next; each is stopped with SIGTERM and must
# end with exit status 0 and the "System shutdown" entry of the fault log.
# 1. Outlet 1 in the light schedule: the reading switches it on, and the stop
#    leaves it on, as it is still in use.
# 2. No outlet in the schedule, stopped as soon as it has started: the stop must
#    send the frame that switches outlets 1 to 3 off before the program ends,
#    and outlet 1 is off.
# The simulator's record of the frames it took shows the controller's side.
# Usage: tests/release_smoke.sh PROGRAM KRV_SIM
set -euo pipefail
program=$(realpath "$1")
sim=$(realpath "$2")

scratch=$(mktemp -d)
link=$scratch/SLAB_USBtoUART
record=$scratch/record
sim_pid=""
app_pid=""
rig=""
cleanup() {
  if [ -n "$app_pid" ]; then kill -KILL "$app_pid" 2>/dev/null || true; fi
  if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "release smoke test: $*" >&2
  for f in "$rig/stderr" "$rig/KRVSystem3Log.txt" "$record"; do
    if [ -f "$f" ]; then echo "--- $f:" >&2; tail -n 40 "$f" >&2; fi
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
data() { echo "$rig/KRVSystem3Data/Monitor1.txt"; }
has_row() { [ -f "$(data)" ] && grep -q $'\r$' "$(data)"; }
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }
# The controller's outlet (1 to 6) after the last frame the simulator took: 1 on, 0 off.
outlet() { tail -n 1 "$record" | cut -f2 | cut -c"$1"; }

# Starts the program in a fresh folder with these settings lines.
launch_program() {
  rig=$scratch/rig$1
  mkdir "$rig"
  cp "$program" "$rig/KRVSystem3"
  {
    printf 'KRVSystem3 Settings File\r\nComm Port: ZentravikHOBX\r\n'
    printf '%s\r\n' "${@:2}"
    printf 'End of File\r\n'
  } >"$rig/KRVSystem3 Settings.txt"
  (cd "$scratch" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KRV_EXTRA_PORTS="$link" \
    "$rig/KRVSystem3" 2>"$rig/stderr") &
  app_pid=$!
}

# Starts the program as launch_program does and waits for its first reading.
start_program() {
  launch_program "$@"
  for _ in $(seq 600); do
    if has_row || ! running; then break; fi
    sleep 0.1
  done
  running || fail "the program ended before its first reading"
  has_row || fail "no reading in $(data) within 60 s"
}

# Stops the program with SIGTERM and checks that it ended in order.
stop_program() {
  terminate_program
  # The first row: 42 columns, reading 1, status good, monitor 1.
  head -n 1 "$(data)" | awk -F'\t' 'NF != 42 || $1 != 1 || $4 != 1 || $6 != 1 { exit 1 }' ||
    fail "the first row is not a good reading of monitor 1: $(head -n 1 "$(data)")"
}

# Stops the program with SIGTERM and checks the exit status and the fault log.
terminate_program() {
  kill -TERM "$app_pid"
  wait_for 300 ended || fail "the program did not end within 30 s of SIGTERM"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
  grep -q "no display found" "$rig/stderr" || fail "no word on stderr of running without a display"
  grep -q $' System shutdown\r$' "$rig/KRVSystem3Log.txt" || fail "no \"System shutdown\" in the fault log"
  if grep -q "Unhandled Exception" "$rig/KRVSystem3Log.txt"; then fail "an unhandled exception in the fault log"; fi
}

# A device on the line keeps its pace however busy the host is; where the
# system allows it, the simulator runs ahead of other programs to do the same.
realtime=()
if chrt --fifo 10 true 2>/dev/null; then realtime=(chrt --fifo 10); fi
"${realtime[@]}" "$sim" --link "$link" --plain 1 --light-controller --record "$record" </dev/null >/dev/null &
sim_pid=$!
wait_for 100 test -e "$link" || fail "the simulator made no terminal"

# Pulse 1 on all day, every day, from before the nine days a start time can go
# back; the matrix gives it to one outlet.
lights=("LightsOnTime: 0 0 0 0 0 0 0 0" "LightsDuration: 864000 0 0 0 0 0 0 0" "LightsRepeatPeriod: 86400 0 0 0 0 0 0 0")
matrix_with_outlet() {
  local zeros
  zeros=$(printf '%048d' 0)
  echo "LightsCheckMatrix: ${zeros:0:$(($1 - 1))}1${zeros:$1}"
}

start_program 1 "Update Interval: 2" "${lights[@]}" "$(matrix_with_outlet 1)"
[ "$(outlet 1)" = 1 ] || fail "outlet 1 is not on after the first reading"
stop_program
[ "$(outlet 1)" = 1 ] || fail "the stop switched outlet 1 off, though it is in the schedule"
rows=$(wc -l <"$(data)")

# An empty schedule, and the stop as soon as the program has started, most
# likely before its first reading: the close asks the controller which outlets
# are on and switches outlet 1 off.
launch_program 2 "Update Interval: 60"
wait_for 300 grep -qs " Startup " "$rig/KRVSystem3Log.txt" || fail "no \"Startup\" in the fault log within 30 s"
before_stop=$(wc -l <"$record")
terminate_program
tail -n +"$((before_stop + 1))" "$record" | grep -q $'^55 7D 20 FF FF FF FF FF FF 13\t' ||
  fail "no frame switching outlets 1 to 3 off after SIGTERM"
[ "$(outlet 1)" = 0 ] || fail "outlet 1 is still on after the stop"
echo "release smoke test: passed ($rows reading(s) of monitor 1, exit status 0)"
