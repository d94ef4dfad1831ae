#!/usr/bin/env bash
# Builds the fuzz target with clang and fuzzes the dialogue and the model for
# SECONDS seconds, starting from the seeds in fuzz/corpus/ (left unchanged;
# new inputs go to a scratch directory).
#
#   scripts/fuzz.sh [SECONDS] [portable]     (default 60 seconds)
#
# With "portable", the model runs on the integer extended arithmetic.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
options=()
if [ "${2:-}" = portable ]; then
  build=build-fuzz-portable
  options=(-DSTUDYLOAN_PORTABLE_EXTENDED=ON)
fi

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTUDYLOAN_FUZZ=ON -DBUILD_TESTING=OFF -DSTUDYLOAN_BENCH=OFF \
  "${options[@]}" >/dev/null
cmake --build "$build" -j2 --target studyloan_fuzz >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build"/fuzz/studyloan_fuzz -max_total_time="$seconds" -max_len=4096 \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work" fuzz/corpus 2>"$work/log" || {
  tail -n 60 "$work/log" >&2
  for crash in "$work"/crash-* "$work"/timeout-* "$work"/leak-*; do
    [ -e "$crash" ] && { echo "fuzz: failing input $crash:" >&2; od -c "$crash" | head -20 >&2; }
  done
  exit 1
}
grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' "$work/log"
