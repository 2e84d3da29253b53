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
bench_build
app=${1:-build/bench/app/glyphmaze}
runs=${RUNS:-41}
[ -x "$app" ] || { echo "no game at $app" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
write_library 4096 >"$scratch/games.ini"

# One run of the game with the arguments given: prints its milliseconds.
run_once() {
  rm -rf "$scratch/home"
  XDG_CONFIG_HOME=$scratch/home ms_of "$app" "$@"
}

run_import() { run_once --import "$scratch/games.ini"; }
run_version() { run_once --version; }
take_turns "$runs" run_import run_version
import_times=$first_times version_times=$second_times
# An import into the empty library adds every game.
rm -rf "$scratch/home"
report=$(XDG_CONFIG_HOME=$scratch/home "$app" --import "$scratch/games.ini")
[[ $report == "Added 4096 games"* ]] || { echo "the import did not add the 4096 games" >&2; exit 1; }

echo "--import of 4096 games into an empty library / --version, whole process, $runs runs each ($app)"
read -r import q1 q3 <<<"$(stats "$import_times")"
printf '  %-22s median %6.1f ms (quartiles %.1f to %.1f)\n' "--import 4096 games" "$import" "$q1" "$q3"
read -r version q1 q3 <<<"$(stats "$version_times")"
printf '  %-22s median %6.1f ms (quartiles %.1f to %.1f)\n' "--version" "$version" "$q1" "$q3"
awk -v a="$import" -v b="$version" 'BEGIN { printf "  ratio of the medians %.2fx (target <= 3x)\n", a / b }'
