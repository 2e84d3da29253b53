#!/usr/bin/env bash
# The game at rest on its idle animation: the CPU its process uses over
# SAMPLE_SECONDS (default 60), from /proc/PID/stat (utime + stime, as % of one
# core), and apart from it the X server's over the same stretch; with an
# empty library and with one of 4096 games; and the game's peak memory
# (VmHWM). The empty library is measured again with the window at twice its
# first size, and the ratio of the two printed.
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
BENCH_SCREEN=2048x1600x24 bench_start_display  # room for the window at twice its size

percent() { awk -v t="$1" -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

# measure GAMES [ZOOM]: ZOOM 2 makes the window twice as wide as at first,
# and tall enough for its client area to follow.
measure() {
  local games=$1 zoom=${2:-1} home=$scratch/$1
  mkdir -p "$home/glyphmaze"
  write_library "$games" >"$home/glyphmaze/wsearch.ini"
  XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
  local pid=$!
  if [ "$zoom" != 1 ]; then
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    xdotool windowsize "$window" $((792 * zoom)) $((600 * zoom))
  fi
  sleep 3  # start-up done, the animation running
  local game0 x0 game1 x1
  game0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  game1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$xvfb_pid")
  local peak
  peak=$(awk '/^VmHWM:/ { print $2 " " $3 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  last_percent=$(percent $((game1 - game0)))
  printf '%4d games at %dx: the game %s%% of one core (target <= 0.5%%), the X server %s%%, over %d s; peak memory %s\n' \
    "$games" "$zoom" "$last_percent" "$(percent $((x1 - x0)))" "$seconds" "$peak"
}

echo "idle animation ($app)"
measure 0
first_size=$last_percent
measure 0 2
twice_size=$last_percent
measure 4096
awk -v a="$first_size" -v b="$twice_size" 'BEGIN {
  printf "twice the size / first size: %.2fx (target <= 1.5x)\n", (a > 0 ? b / a : 0) }'
