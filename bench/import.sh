#!/usr/bin/env bash
# `--import` of a library of 4096 games into an empty library, against
# `--version`, each as a whole process: RUNS (default 41) runs of each,
# taking turns, after two of each that are not counted. Prints the median and
# quartiles of each and the ratio of the medians; then the figures of a word
# list of a million repeated lines (MILLION_RUNS, default 9, runs): its
# milliseconds, its peak memory and the size of its report, with their limits.
#
#   bench/import.sh [path/to/glyphmaze]
#
# The default game is the release build of the bench preset, built first with
# the library writer (bench/library_text.h), whose library is imported; each import goes to a data folder (under
# XDG_CONFIG_HOME) emptied before the run, so every one starts from no file.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/desktop.sh
against_version_setup 41 "${1:-}"

# One run of the game with the arguments given: prints its milliseconds.
run_once() {
  rm -rf "$scratch/home"
  XDG_CONFIG_HOME=$scratch/home ms_of "$app" "$@"
}

run_import() { run_once --import "$scratch/games.ini"; }
run_version() { run_once --version; }
take_turns "$runs" run_import run_version
# An import into the empty library adds every game.
rm -rf "$scratch/home"
report=$(XDG_CONFIG_HOME=$scratch/home "$app" --import "$scratch/games.ini")
[[ $report == "Added 4096 games"* ]] || { echo "the import did not add the 4096 games" >&2; exit 1; }

report_against_version "--import of 4096 games into an empty library" "--import 4096 games" 3x

# A word list of a million lines, ten words over and over: one game of ten
# words and 999,990 repeats left out.
awk 'BEGIN { split("apple pear plum fig lemon lime kiwi mango grape melon", w, " ");
             for (i = 0; i < 1000000; i++) print w[i % 10 + 1] }' >"$scratch/million.txt"
million_ms='' million_mb=''
for round in $(seq -1 "${MILLION_RUNS:-9}"); do
  rm -rf "$scratch/home"
  t0=$EPOCHREALTIME
  XDG_CONFIG_HOME=$scratch/home /usr/bin/time -f %M -o "$scratch/peak" "$app" --import "$scratch/million.txt" \
    >"$scratch/report" || { echo "the million-line import failed" >&2; exit 1; }
  t1=$EPOCHREALTIME
  if [ "$round" -gt 0 ]; then
    million_ms+="$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }') "
    million_mb+="$(awk '{ printf "%.1f", $1 / 1024 }' "$scratch/peak") "
  fi
done
grep -q "999,890 more words left out" "$scratch/report" || { echo "the report does not count the repeats" >&2; exit 1; }
echo "--import of a word list of 1,000,000 repeated lines, whole process, ${MILLION_RUNS:-9} runs ($app)"
read -r ms q1 q3 <<<"$(stats "$million_ms")"
printf '  time          median %8.1f ms (quartiles %.1f to %.1f; limit 5000 ms)\n' "$ms" "$q1" "$q3"
read -r mb q1 q3 <<<"$(stats "$million_mb")"
printf '  peak memory   median %8.1f MB (quartiles %.1f to %.1f; limit 300 MB)\n' "$mb" "$q1" "$q3"
printf '  report        %8d bytes (limit 204800)\n' "$(wc -c <"$scratch/report")"
