# Sourced by the whole-process benchmarks (startup.sh, idle_cpu.sh, import.sh,
# worksheet.sh): the programs they run and a desktop for them, as a player's
# session has one.
#
# bench_setup SCRIPT ARGS... is a script's first step: the packages every
# script needs, the script again in a D-Bus session (bench_in_session), and
# the bench preset built.
bench_setup() {
  source scripts/deps.sh
  glyphmaze_install_deps
  bench_in_session "$@"
  bench_build
}

# bench_build builds the bench preset: the release game, the library writer
# and the one-label window, in build/bench.
bench_build() {
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "${GLYPHMAZE_JOBS:-4}" >/dev/null
}

bench_bin=build/bench/bench

# stats FIGURES prints the median and the quartiles of the figures given
# (numbers separated by blanks), one decimal each.
stats() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END {
  printf "%.1f %.1f %.1f\n", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'; }

# ms_of COMMAND ARGS... runs the command, its output discarded, and prints
# its milliseconds; a failing command ends the script.
ms_of() {
  local t0 t1
  t0=$EPOCHREALTIME
  "$@" >/dev/null || { echo "$* failed" >&2; exit 1; }
  t1=$EPOCHREALTIME
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

# take_turns RUNS FIRST SECOND runs the functions FIRST and SECOND, each of
# which prints its milliseconds, RUNS times each after two of each that are
# not counted; which goes first turns each round. Leaves the figures in
# first_times and second_times (blank-separated, for stats).
take_turns() {
  local round ms_first ms_second
  first_times='' second_times=''
  for round in $(seq -1 "$1"); do
    if ((round % 2)); then
      ms_first=$("$2")
      ms_second=$("$3")
    else
      ms_second=$("$3")
      ms_first=$("$2")
    fi
    if [ "$round" -gt 0 ]; then
      first_times+="$ms_first "
      second_times+="$ms_second "
    fi
  done
}

# write_library GAMES [SECTIONS] prints the benchmarks' library file
# (bench/library_text.h).
write_library() { "$bench_bin/glyphmaze_write_library" "$@"; }

# against_version_setup DEFAULT_RUNS [GAME] is the first step of a script
# that times one command of the game against --version: the bench preset
# built, the game in app (the release build unless given), RUNS (default
# DEFAULT_RUNS) in runs, and a scratch folder, removed at the end, holding
# games.ini, a library of 4096 games.
against_version_setup() {
  bench_build
  app=${2:-build/bench/app/glyphmaze}
  runs=${RUNS:-$1}
  [ -x "$app" ] || { echo "no game at $app" >&2; exit 1; }
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  write_library 4096 >"$scratch/games.ini"
}

# report_against_version TITLE NAME [TARGET] prints the medians and
# quartiles of first_times (named NAME) and second_times (--version), and
# the ratio of the medians, with its target if given.
report_against_version() {
  local first second q1 q3
  echo "$1 / --version, whole process, $runs runs each ($app)"
  read -r first q1 q3 <<<"$(stats "$first_times")"
  printf '  %-22s median %6.1f ms (quartiles %.1f to %.1f)\n' "$2" "$first" "$q1" "$q3"
  read -r second q1 q3 <<<"$(stats "$second_times")"
  printf '  %-22s median %6.1f ms (quartiles %.1f to %.1f)\n' "--version" "$second" "$q1" "$q3"
  awk -v a="$first" -v b="$second" -v t="${3:+ (target <= $3)}" 'BEGIN { printf "  ratio of the medians %.2fx%s\n", a / b, t }'
}

# bench_in_session SCRIPT ARGS... runs the script again inside a D-Bus session
# of its own unless it already runs in one: a desktop has its session bus
# running before any program starts, so no start pays for launching one.
bench_in_session() {
  [ -n "${GLYPHMAZE_BENCH_SESSION:-}" ] && return 0
  GLYPHMAZE_BENCH_SESSION=1 exec dbus-run-session -- "$@"
}

# bench_start_display starts an Xvfb display of its own (no window manager,
# BENCH_SCREEN its size, 1280x1024x24 unless set) and exports DISPLAY; xvfb_pid is the X server's process. bench_cleanup
# stops it.
bench_start_display() {
  local display=:$((100 + RANDOM % 200))
  Xvfb "$display" -screen 0 "${BENCH_SCREEN:-1280x1024x24}" -dpi 96 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start on $display" >&2
  return 1
}

# The CPU a process has used so far, in clock ticks (utime + stime).
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
