#!/usr/bin/env bash
# Start-up of the whole game as a player waits for it: from the start of the
# process to its window mapped on the display, with an empty library, with a
# library of 4096 games, and with a file of 10,000 sections that lists 4096
# games; with the empty library in French (LANG=fr_FR.UTF-8, where the
# others run in the C locale); and, as the floor, a Qt window of the same size with the same menu
# bar and one label, built with the same Qt. Each is started STARTS times (default 40), the four
# taking turns in an order that turns each round, after two starts of each
# that are not counted; prints the median and quartiles of each and the
# ratios of the medians.
#
#   bench/startup.sh [path/to/glyphmaze]
#   BEFORE=path/to/an/earlier/glyphmaze bench/startup.sh
#                      also starts the earlier build with the empty library,
#                      taking turns with the others, and prints the ratio
#
# The default game is the release build of the bench preset, built first with
# the floor and the library writer (bench/library_text.h, the generator of
# the other benchmarks). It runs in a D-Bus session, as on a desktop, on an
# Xvfb display of its own, which has no window manager; the moment of the map
# comes from xev watching the root window. The libraries lie in a scratch
# data folder (XDG_CONFIG_HOME), their modification time a day back, as a
# player's file was written by an earlier run.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/desktop.sh
bench_setup "$0" "$@"
app=${1:-build/bench/app/glyphmaze}
floor=$bench_bin/qt/glyphmaze_one_label_window
starts=${STARTS:-40}
[ -x "$app" ] || { echo "no game at $app" >&2; exit 1; }

scratch=$(mktemp -d)
xev_pid=
cleanup() {
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
bench_start_display

kinds=(floor empty games sections french)
declare -A label=([floor]="one-label Qt window with the menu bar" [empty]="empty library" [games]="4096 games"
                  [french]="empty library, in French"
                  [sections]="10000 sections, 4096 games listed" [before]="empty library, the build before")
if [ -n "${BEFORE:-}" ]; then kinds+=(before); fi
mkdir -p "$scratch"/{floor,empty,games,sections,french,before}/glyphmaze
write_library 0 >"$scratch/empty/glyphmaze/wsearch.ini"
write_library 0 >"$scratch/french/glyphmaze/wsearch.ini"
write_library 0 >"$scratch/before/glyphmaze/wsearch.ini"
write_library 4096 >"$scratch/games/glyphmaze/wsearch.ini"
write_library 4096 10000 >"$scratch/sections/glyphmaze/wsearch.ini"
floor_size=(640 480)

# Every window mapped on the display, one event in two lines, as it happens.
exec 3< <(exec stdbuf -oL xev -root -event substructure)
xev_pid=$!
sleep 0.5  # xev has selected the events

# One start of kind $1: prints milliseconds from the start of the process to
# the map of its window. The first start of the game leaves its window's size
# in $scratch/size.
start_once() {
  local home=$scratch/$1 line window t0 t1 pid title=Glyphmaze language=C.UTF-8
  [ "$1" = french ] && language=fr_FR.UTF-8
  touch -d '1 day ago' "$home/glyphmaze/wsearch.ini"
  t0=$EPOCHREALTIME
  if [ "$1" = floor ]; then
    title="One label"
    XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=xcb "$floor" "${floor_size[@]}" >/dev/null 2>&1 &
  elif [ "$1" = before ]; then
    XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=xcb "$BEFORE" >/dev/null 2>&1 &
  else
    LANG=$language LC_ALL= LC_MESSAGES= LANGUAGE= XDG_CONFIG_HOME=$home QT_QPA_PLATFORM=xcb "$app" >/dev/null 2>&1 &
  fi
  pid=$!
  while IFS= read -r -t 20 -u 3 line; do
    if [[ $line == MapNotify* ]]; then
      t1=$EPOCHREALTIME
      IFS= read -r -t 5 -u 3 line
      break
    fi
  done
  [ -n "${t1:-}" ] || { echo "the window of $1 was not mapped within 20 s" >&2; kill "$pid"; exit 1; }
  window=$(sed -E 's/.*, window (0x[0-9a-f]+),.*/\1/' <<<"$line")
  xprop -id "$window" WM_NAME | grep -q "$title" || { echo "window $window is not the one of $1" >&2; exit 1; }
  if [ "$1" = empty ] && [ ! -s "$scratch/size" ]; then
    xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }' >"$scratch/size"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

# The floor's window takes the size of the game's.
start_once empty >/dev/null
read -r -a floor_size <"$scratch/size"

declare -A times
for round in $(seq -1 "$starts"); do
  for ((i = 0; i < ${#kinds[@]}; i++)); do
    kind=${kinds[$(((round + ${#kinds[@]} + i) % ${#kinds[@]}))]}
    ms=$(start_once "$kind")
    [ "$round" -gt 0 ] && times[$kind]+="$ms "
  done
done

# The median and the quartiles of the figures given, in ms.

echo "start-up, process start to window mapped, $starts starts each ($app; window ${floor_size[0]}x${floor_size[1]})"
declare -A median
for kind in "${kinds[@]}"; do
  read -r m q1 q3 <<<"$(stats "${times[$kind]}")"
  median[$kind]=$m
  printf '  %-34s median %6.1f ms (quartiles %.1f to %.1f)\n' "${label[$kind]}" "$m" "$q1" "$q3"
done
ratio() { awk -v a="${median[$1]}" -v b="${median[$2]}" -v t="$3" -v n="$4" 'BEGIN { printf "  %-40s %.3fx (target %s)\n", n, a / b, t }'; }
ratio games empty "<= 1.06x" "4096 games / empty library"
ratio sections empty "<= 1.1x" "10000 sections / empty library"
ratio empty floor "<= 1.25x" "empty library / one-label window"
ratio french empty "<= 1.05x" "in French / in the C locale"
if [ -n "${BEFORE:-}" ]; then
  ratio empty before "<= 1.03x, about the noise" "empty library / the build before"
fi
