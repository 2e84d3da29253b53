#!/usr/bin/env bash
# Runs the game on its idle animation and prints the whole process's CPU use
# over a stretch of seconds (utime + stime from /proc/PID/stat, as % of one
# core) and its peak memory (VmHWM), once with an empty library and once with
# a library of 4096 games.
#
#   bench/idle_cpu.sh [path/to/glyphmaze] [--offscreen]
#
# Without a display it runs itself again under xvfb-run; --offscreen uses Qt's
# offscreen platform instead. SAMPLE_SECONDS (default 10) sets the stretch.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/library.sh
app=build/test/app/glyphmaze
platform=xcb
for arg in "$@"; do
  case "$arg" in
    --offscreen) platform=offscreen ;;
    *) app=$arg ;;
  esac
done
[ -x "$app" ] || { echo "no game at $app: build it first" >&2; exit 1; }
if [ "$platform" = xcb ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
seconds=${SAMPLE_SECONDS:-10}
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

measure() {
  local games=$1 home
  home=$(mktemp -d)
  mkdir -p "$home/glyphmaze"
  write_library "$games" >"$home/glyphmaze/wsearch.ini"
  XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=$platform "$app" >/dev/null 2>&1 &
  local pid=$!
  sleep 2  # start-up done, the animation running
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  local peak
  peak=$(awk '/^VmHWM:/ { print $2 " " $3 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" -v g="$games" -v peak="$peak" -v p="$platform" \
    'BEGIN { printf "%4d games (%s): idle animation %.2f%% of one core over %d s (target < 2%%), peak memory %s\n", g, p, 100 * t / hz / s, s, peak }'
}

measure 0
measure 4096
