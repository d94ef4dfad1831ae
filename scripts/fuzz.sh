#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and fuzzes each for SECONDS seconds, starting
# from its seeds in fuzz/corpus/NAME/ (left unchanged; new inputs go to a
# scratch directory).
#
#   scripts/fuzz.sh [SECONDS] [portable] [TARGET]    (default: 60, all)
#
# TARGET is one of dialogue, command_line, page or clearing. With
# "portable", the model runs on the integer extended arithmetic.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=build-fuzz
options=()
if [ "${1:-}" = portable ]; then
  build=build-fuzz-portable
  options=(-DSTUDYLOAN_PORTABLE_EXTENDED=ON)
  shift
fi
all=(dialogue command_line page clearing)
targets=("${@:-${all[@]}}")
for target in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $target "* ]] || {
    echo "usage: scripts/fuzz.sh [SECONDS] [portable] [dialogue|command_line|page|clearing]" >&2
    exit 2
  }
done

echo "fuzz.sh: building the fuzz targets in $build/"
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTUDYLOAN_FUZZ=ON -DBUILD_TESTING=OFF -DSTUDYLOAN_BENCH=OFF \
  "${options[@]}" >/dev/null
cmake --build "$build" -j2 --target fuzz_targets >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Fuzzes one target; on a failure shows the end of its log and the input.
fuzz_target() {
  local target=$1 crash
  mkdir -p "$work/$target"
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=4096 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$target-" "$work/$target" "fuzz/corpus/$target" \
    2>"$work/$target.log" || {
    tail -n 60 "$work/$target.log" >&2
    for crash in "$work/$target"-crash-* "$work/$target"-timeout-* "$work/$target"-leak-*; do
      [ -e "$crash" ] && { echo "fuzz: failing input $crash:" >&2; od -c "$crash" | head -20 >&2; }
    done
    return 1
  }
  # In one write, so that the two targets' figures do not interleave.
  printf 'fuzz.sh: %s_fuzz:\n%s\n' "$target" \
    "$(grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added)' "$work/$target.log")"
}

# Two targets at a time, one on each core (a fuzzer uses one).
status=0
for ((first = 0; first < ${#targets[@]}; first += 2)); do
  echo "fuzz.sh: ${targets[*]:first:2} for $seconds s"
  pids=()
  for target in "${targets[@]:first:2}"; do
    fuzz_target "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  [ "$status" -eq 0 ] || exit 1
done
