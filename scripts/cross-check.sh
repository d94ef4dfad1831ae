#!/usr/bin/env bash
# Builds the program for 64-bit ARM (where long double has 113 bits, so the
# integer extended arithmetic is used), runs it under qemu and compares its
# output byte for byte with the x86-64 build on many sets of figures.
#
#   scripts/cross-check.sh [SETS]     (default 20000; builds in build-host and build-aarch64)
set -euo pipefail
cd "$(dirname "$0")/.."
sets=${1:-20000}

cmake -S . -B build-host -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSTUDYLOAN_BENCH=ON >/dev/null
cmake --build build-host -j2 --target studyloan generate_inputs >/dev/null
cmake -S . -B build-aarch64 -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSTUDYLOAN_BENCH=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake >/dev/null
cmake --build build-aarch64 -j2 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in 1 2 3; do
  build-host/bench/generate_inputs "$sets" "$seed" >"$work/input"
  build-host/studyloan <"$work/input" >"$work/x86_64"
  qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/studyloan \
    <"$work/input" >"$work/aarch64"
  if ! cmp "$work/x86_64" "$work/aarch64"; then
    echo "cross-check: aarch64 output differs from x86-64 (seed $seed)" >&2
    diff "$work/x86_64" "$work/aarch64" | head -20 >&2
    exit 1
  fi
  echo "cross-check: seed $seed, $sets sets, $(wc -c <"$work/x86_64") bytes identical on aarch64 and x86-64"
done
