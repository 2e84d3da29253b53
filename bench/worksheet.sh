#!/usr/bin/env bash
# A class set of worksheets as a whole process: `--worksheet GAME --output
# F.pdf --copies 30` (30 puzzles with their keys, 60 pages) on a library of
# 4096 games, against `--version`: RUNS (default 21) runs of each, taking
# turns, after two of each that are not counted. Prints the median and
# quartiles of each and the ratio of the medians. bench_worksheet times the
# same class set inside one warm process.
#
#   bench/worksheet.sh [path/to/glyphmaze]
#
# The default game is the release build of the bench preset, built first with
# the library writer (bench/library_text.h).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/desktop.sh
bench_build
app=${1:-build/bench/app/glyphmaze}
runs=${RUNS:-21}
[ -x "$app" ] || { echo "no game at $app" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
write_library 4096 >"$scratch/games.ini"

# One run of the game with the arguments given: prints its milliseconds.
run_once() { XDG_CONFIG_HOME=$scratch/home ms_of "$app" "$@"; }

run_class_set() { run_once --library "$scratch/games.ini" --worksheet GAME0001 --output "$scratch/set.pdf" --copies 30; }
run_version() { run_once --version; }
take_turns "$runs" run_class_set run_version
# The class set is 30 sheets and their 30 keys.
pages=$(pdfinfo "$scratch/set.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = 60 ] || { echo "the class set has $pages pages, not 60" >&2; exit 1; }

echo "--worksheet with --copies 30 (60 pages) / --version, whole process, $runs runs each ($app)"
read -r set q1 q3 <<<"$(stats "$first_times")"
printf '  %-22s median %6.1f ms (quartiles %.1f to %.1f)\n' "class set of 30" "$set" "$q1" "$q3"
read -r version q1 q3 <<<"$(stats "$second_times")"
printf '  %-22s median %6.1f ms (quartiles %.1f to %.1f)\n' "--version" "$version" "$q1" "$q3"
awk -v a="$set" -v b="$version" 'BEGIN { printf "  ratio of the medians %.2fx\n", a / b }'
