#!/usr/bin/env bash
# Times the program on batches of generated figures against the floor: a
# writer that emits the same bytes with the same flushes and does nothing
# else. For each mix (everyday, then wide) the program, the program built
# with the integer extended arithmetic, and the floor alternate, round after
# round, under hyperfine; the ratios of the medians over all rounds are
# printed, then the peak memory for a small and a large batch. Last, the
# CSV form (studyloan --csv) against the dialogue on 100,000 everyday sets,
# with its peak memory from 1,000 to 1,000,000 sets.
#
#   bench/batch.sh [SETS] [ROUNDS]     (default 20000 sets, 6 rounds of 5 runs)
#
# Needs hyperfine, jq and time (Debian packages of those names). Builds in
# build-bench/ and build-bench-portable/, and leaves build/ alone.
set -euo pipefail
cd "$(dirname "$0")/.."
sets=${1:-20000}
rounds=${2:-6}

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSTUDYLOAN_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target studyloan generate_inputs floor_writer >/dev/null
cmake -S . -B build-bench-portable -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSTUDYLOAN_BENCH=OFF -DSTUDYLOAN_PORTABLE_EXTENDED=ON >/dev/null
cmake --build build-bench-portable -j2 --target studyloan >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
times() { jq -r --arg name "$1" '.results[] | select(.command == $name) | .times[]' "$work"/round-*.json; }

echo "$sets sets a batch, $rounds rounds of 5 runs each, output to /dev/null; median wall time"
for mix in everyday wide; do
  build-bench/bench/generate_inputs "$sets" 1 "$mix" >"$work/input"
  build-bench/studyloan <"$work/input" >"$work/expected"
  build-bench-portable/studyloan <"$work/input" | cmp - "$work/expected"
  build-bench/bench/floor_writer "$work/expected" <"$work/input" | cmp - "$work/expected"

  rm -f "$work"/round-*.json
  for round in $(seq "$rounds"); do
    hyperfine --style none --warmup 1 --runs 5 \
      --command-name program "build-bench/studyloan <'$work/input' >/dev/null" \
      --command-name portable "build-bench-portable/studyloan <'$work/input' >/dev/null" \
      --command-name floor "build-bench/bench/floor_writer '$work/expected' <'$work/input' >/dev/null" \
      --export-json "$work/round-$round.json" >/dev/null 2>"$work/hyperfine.log" ||
      { cat "$work/hyperfine.log" >&2; exit 1; }
  done
  program=$(times program | median)
  portable=$(times portable | median)
  floor=$(times floor | median)
  echo
  echo "$mix mix: $(wc -c <"$work/expected") bytes of output, the same from both builds"
  awk -v p="$program" -v q="$portable" -v f="$floor" 'BEGIN {
    printf "  floor     %.4f s\n", f
    printf "  program   %.4f s  %.2f times the floor\n", p, p / f
    printf "  portable  %.4f s  %.2f times the floor\n", q, q / f
  }'
done

echo
for count in 1000 100000; do
  build-bench/bench/generate_inputs "$count" >"$work/input"
  kib=$(/usr/bin/time -f %M build-bench/studyloan <"$work/input" 2>&1 >/dev/null)
  echo "peak resident memory, $count everyday sets: $kib KiB"
done

echo
csv_sets=100000
build-bench/bench/generate_inputs "$csv_sets" 1 >"$work/input"
build-bench/studyloan --csv <"$work/input" >"$work/csv"
[ "$(wc -l <"$work/csv")" -eq $((7 * csv_sets + 1)) ]
rm -f "$work"/round-*.json
for round in $(seq "$rounds"); do
  hyperfine --style none --warmup 1 --runs 5 \
    --command-name dialogue "build-bench/studyloan <'$work/input' >/dev/null" \
    --command-name csv "build-bench/studyloan --csv <'$work/input' >/dev/null" \
    --export-json "$work/round-$round.json" >/dev/null 2>"$work/hyperfine.log" ||
    { cat "$work/hyperfine.log" >&2; exit 1; }
done
dialogue=$(times dialogue | median)
csv=$(times csv | median)
echo "CSV, $csv_sets everyday sets, output to /dev/null; median wall time"
awk -v d="$dialogue" -v c="$csv" -v n="$csv_sets" 'BEGIN {
  printf "  dialogue  %.4f s  %.0f sets/s\n", d, n / d
  printf "  --csv     %.4f s  %.0f sets/s, %.2f times as fast\n", c, n / c, d / c
}'
for count in 1000 1000000; do
  build-bench/bench/generate_inputs "$count" >"$work/input"
  kib=$(/usr/bin/time -f %M build-bench/studyloan --csv <"$work/input" 2>&1 >/dev/null)
  echo "peak resident memory, --csv, $count everyday sets: $kib KiB"
done
