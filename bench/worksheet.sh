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
against_version_setup 21 "${1:-}"

# One run of the game with the arguments given: prints its milliseconds.
run_once() { XDG_CONFIG_HOME=$scratch/home ms_of "$app" "$@"; }

run_class_set() { run_once --library "$scratch/games.ini" --worksheet GAME0001 --output "$scratch/set.pdf" --copies 30; }
run_version() { run_once --version; }
take_turns "$runs" run_class_set run_version
# The class set is 30 sheets and their 30 keys.
pages=$(pdfinfo "$scratch/set.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" = 60 ] || { echo "the class set has $pages pages, not 60" >&2; exit 1; }

report_against_version "--worksheet with --copies 30 (60 pages)" "class set of 30"
