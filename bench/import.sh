#!/usr/bin/env bash
# `--import` of a library of 4096 games into an empty library, against
# `--version`, each as a whole process: RUNS (default 41) runs of each,
# taking turns, after two of each that are not counted. Prints the median and
# quartiles of each and the ratio of the medians.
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
