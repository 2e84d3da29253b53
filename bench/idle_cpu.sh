#!/usr/bin/env bash
# The game at rest on its idle animation: the CPU its process uses over
# SAMPLE_SECONDS (default 60), from /proc/PID/stat (utime + stime, as % of one
# core), and apart from it the X server's over the same stretch; with an
# empty library and with one of 4096 games; and the game's peak memory
# (VmHWM).
#
#   bench/idle_cpu.sh [path/to/glyphmaze]
#
# The default game is the release build of the bench preset, built first. It
# runs on an Xvfb display of its own, in a D-Bus session as on a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/desktop.sh
bench_setup "$0" "$@"
app=${1:-build/bench/app/glyphmaze}
[ -x "$app" ] || { echo "no game at $app" >&2; exit 1; }
seconds=${SAMPLE_SECONDS:-60}
ticks_per_second=$(getconf CLK_TCK)

scratch=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
bench_start_display

percent() { awk -v t="$1" -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

measure() {
  local games=$1 home=$scratch/$1
  mkdir -p "$home/glyphmaze"
  write_library "$games" >"$home/glyphmaze/wsearch.ini"
  XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
  local pid=$!
  sleep 3  # start-up done, the animation running
  local game0 x0 game1 x1
  game0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  game1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$xvfb_pid")
  local peak
  peak=$(awk '/^VmHWM:/ { print $2 " " $3 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf '%4d games: the game %s%% of one core (target <= 0.5%%), the X server %s%%, over %d s; peak memory %s\n' \
    "$games" "$(percent $((game1 - game0)))" "$(percent $((x1 - x0)))" "$seconds" "$peak"
}

echo "idle animation ($app)"
measure 0
measure 4096
