#!/usr/bin/env bash
# Start-up of the whole game as a player waits for it: from the start of the
# process to its window mapped on the display, with an empty library, with a
# library of 4096 games, and with a file of 10,000 sections that lists 4096
# games. The game is started STARTS times (default 40) with each library, the
# three taking turns, after two starts of each that are not counted; prints
# the median and quartiles of each and the ratios of the medians to the
# empty library's.
#
#   bench/startup.sh [path/to/glyphmaze [path/to/baseline/glyphmaze]]
#
# With a baseline (another build of the game, an earlier version say), it
# takes its turn too, with the empty library, and the ratio of the game's
# median to the baseline's is printed.
#
# The default game is the release build (cmake --preset release, then
# cmake --build --preset release). It runs on a display of its own under
# xvfb-run, which has no window manager, and takes the moment of the map from
# xev watching the root window. The libraries lie in a scratch data folder
# (XDG_CONFIG_HOME), their modification time a day back, as a player's file
# was written by an earlier run.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/library.sh
app=${1:-build/release/app/glyphmaze}
baseline=${2:-}
starts=${STARTS:-40}
[ -z "$baseline" ] || [ -x "$baseline" ] || { echo "no baseline game at $baseline" >&2; exit 1; }
[ -x "$app" ] || { echo "no game at $app: build it first (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }
for tool in xvfb-run xev xprop stdbuf; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian: xvfb, x11-utils, coreutils)" >&2; exit 1; }
done
if [ -z "${GLYPHMAZE_STARTUP_DISPLAY:-}" ]; then
  GLYPHMAZE_STARTUP_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

scratch=$(mktemp -d)
xev_pid=
cleanup() {
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

kinds=(empty games sections)
[ -n "$baseline" ] && kinds+=(baseline)
declare -A label=([empty]="empty library" [games]="4096 games" [sections]="10000 sections, 4096 games listed"
  [baseline]="the baseline, empty library")
declare -A target=([games]="<= 1.06x" [sections]="<= 1.1x")
mkdir -p "$scratch"/{empty,games,sections,baseline}/glyphmaze
write_library 0 >"$scratch/empty/glyphmaze/wsearch.ini"
write_library 0 >"$scratch/baseline/glyphmaze/wsearch.ini"
write_library 4096 >"$scratch/games/glyphmaze/wsearch.ini"
write_library 4096 10000 >"$scratch/sections/glyphmaze/wsearch.ini"

# Every window mapped on the display, one event in two lines, as it happens.
exec 3< <(exec stdbuf -oL xev -root -event substructure)
xev_pid=$!
sleep 0.5  # xev has selected the events

# One start with the library of kind $1: prints milliseconds from the start
# of the process to the map of its window.
start_once() {
  local home=$scratch/$1 line window t0 t1 pid program=$app
  [ "$1" = baseline ] && program=$baseline
  touch -d '1 day ago' "$home/glyphmaze/wsearch.ini"
  t0=$EPOCHREALTIME
  XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
  pid=$!
  while IFS= read -r -t 20 -u 3 line; do
    if [[ $line == MapNotify* ]]; then
      t1=$EPOCHREALTIME
      IFS= read -r -t 5 -u 3 line
      break
    fi
  done
  [ -n "${t1:-}" ] || { echo "the game's window was not mapped within 20 s" >&2; kill "$pid"; exit 1; }
  window=$(sed -E 's/.*, window (0x[0-9a-f]+),.*/\1/' <<<"$line")
  xprop -id "$window" WM_NAME | grep -q Glyphmaze || { echo "window $window is not the game's" >&2; exit 1; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

declare -A times
for round in $(seq -1 "$starts"); do
  # The order turns each round, so no library always follows the same one.
  n=${#kinds[@]}
  for ((i = 0; i < n; i++)); do
    kind=${kinds[$(((round + n + i) % n))]}
    ms=$(start_once "$kind")
    [ "$round" -gt 0 ] && times[$kind]+="$ms "
  done
done

echo "start-up, process start to window mapped, $starts starts each ($app)"
read -r base _ <<<"$(stats "${times[empty]}")"
for kind in "${kinds[@]}"; do
  read -r median q1 q3 <<<"$(stats "${times[$kind]}")"
  printf '  %-34s median %6.1f ms (quartiles %.1f to %.1f)' "${label[$kind]}" "$median" "$q1" "$q3"
  if [ "$kind" != empty ] && [ "$kind" != baseline ]; then
    awk -v m="$median" -v b="$base" 'BEGIN { printf ", ratio %.3fx", m / b }'
    printf ' (target %s)' "${target[$kind]}"
  fi
  printf '\n'
done
if [ -n "$baseline" ]; then
  read -r before _ <<<"$(stats "${times[baseline]}")"
  awk -v m="$base" -v b="$before" 'BEGIN { printf "  the game / the baseline, empty library: ratio %.3fx (target <= 1.03x)\n", m / b }'
fi
