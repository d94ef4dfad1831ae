#!/usr/bin/env bash
# Times the program on a batch of generated figures against the floor: a
# writer that emits the same bytes with the same flushes and does nothing
# else. The two alternate, round after round, under hyperfine; the ratio of
# the medians over all rounds is printed last.
#
#   bench/batch.sh [SETS] [ROUNDS]     (default 20000 sets, 6 rounds of 5 runs)
#
# Needs hyperfine and jq (Debian packages of those names).
set -euo pipefail
cd "$(dirname "$0")/.."
sets=${1:-20000}
rounds=${2:-6}

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSTUDYLOAN_BENCH=ON >/dev/null
cmake --build build -j2 --target studyloan generate_inputs floor_writer >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bench/generate_inputs "$sets" >"$work/input"
build/studyloan <"$work/input" >"$work/expected"
build/bench/floor_writer "$work/expected" <"$work/input" | cmp - "$work/expected"

program="build/studyloan <'$work/input' >/dev/null"
floor="build/bench/floor_writer '$work/expected' <'$work/input' >/dev/null"
for round in $(seq "$rounds"); do
  hyperfine --style basic --warmup 1 --runs 5 \
    --command-name program "$program" --command-name floor "$floor" \
    --export-json "$work/round-$round.json" >/dev/null
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
times() { jq -r --arg name "$1" '.results[] | select(.command == $name) | .times[]' "$work"/round-*.json; }
program_median=$(times program | median)
floor_median=$(times floor | median)
echo "sets: $sets, $(wc -c <"$work/expected") bytes of output, $rounds rounds of 5 runs each"
echo "program median: ${program_median} s"
echo "floor median:   ${floor_median} s"
awk -v p="$program_median" -v f="$floor_median" 'BEGIN { printf "ratio of medians: %.2f\n", p / f }'
