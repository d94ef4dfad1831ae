#!/usr/bin/env bash
# Builds the program for other platforms, runs each build under an emulator
# and compares its output byte for byte with this machine's x86-64 Linux
# build, on generated sets of figures of both mixes (everyday and wide) and
# on 20 sets chosen by hand (the dialogue, --csv, --csv with a plan of a
# rise and extra payments and, on their rates and loans, --csv --clear-in
# 10 on all of them, and with a plan on a tenth; the figures as arguments,
# --schedule and --clear-in in 1, 25 and 50 years, with and without
# plans, on those chosen by hand):
#
#   aarch64   64-bit ARM Linux, long double of 113 bits: the integer
#             extended arithmetic (qemu-aarch64)
#   i686      32-bit x86 Linux, doubles evaluated on the x87 unit
#             (qemu-i386)
#   s390x     IBM Z Linux, big-endian, long double of 113 bits: the integer
#             extended arithmetic (qemu-s390x)
#   windows   64-bit Windows, MinGW-w64, statically linked (wine64); its
#             CR LF line ends are taken as line ends, and its messages and
#             exit statuses on bad input are compared too
#   wasm      WebAssembly (wasm32-wasi), clang with wasi-libc and libc++,
#             the integer extended arithmetic and the C library's decimal
#             conversions (Node's WASI, output to a file)
#
#   scripts/cross-check.sh [SETS [PLATFORM...]]   (default 20000 sets a mix,
#                                                  every platform)
#
# Builds in build-host and build-PLATFORM. Needs Debian's qemu-user,
# g++-aarch64-linux-gnu, g++-i686-linux-gnu, g++-s390x-linux-gnu,
# g++-mingw-w64-x86-64-posix and wine64; for wasm, clang, lld, wasi-libc,
# libc++-14-dev-wasm32, libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32
# and nodejs.
set -euo pipefail
cd "$(dirname "$0")/.."
sets=${1:-20000}
shift || true
platforms=("$@")
[ "${#platforms[@]}" -gt 0 ] || platforms=(aarch64 i686 s390x windows wasm)

work=$(mktemp -d)
cleanup() {
  # A wine server left running would write into the removed prefix.
  if [ -d "$work/wine" ]; then
    WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

cmake -S . -B build-host -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSTUDYLOAN_BENCH=ON >/dev/null
cmake --build build-host -j2 --target studyloan generate_inputs >/dev/null
for mix in everyday wide; do
  build-host/bench/generate_inputs "$sets" 1 "$mix" >"$work/$mix.input"
done
# And figures chosen by hand (tests/chosen_sets.txt): the worked examples,
# payments that clear the debt exactly, halfway cents, negative and
# overflowing amounts, and words whose nearest double takes a correctly
# rounded reading (halfway cases, subnormals, 30 digits), which the CSV's
# shortest form of each figure shows.
{ cat tests/chosen_sets.txt; echo -1; } >"$work/chosen.input"
chosen_sets=$(($(wc -l <"$work/chosen.input") - 1))
mixes=(everyday wide chosen)
# Plans with a rise and extra payments: a rise whose cents round at half
# a cent now and then, extras smaller than a cent, larger than most debts
# and after most debts are repaid.
plan=(--rise 2.5 --extra 1=1000 --extra 3=0.125 --extra 12=2500.5 --extra 50=1)
clearing_plan=(--rise 3 --extra 2=500)
for mix in "${mixes[@]}"; do
  build-host/studyloan <"$work/$mix.input" >"$work/$mix.expected"
  build-host/studyloan --csv <"$work/$mix.input" >"$work/$mix.csv.expected"
  build-host/studyloan --csv "${plan[@]}" <"$work/$mix.input" >"$work/$mix.plan.expected"
  # The same sets' rates and loans, as pairs for the payments that clear.
  { awk 'NF == 3 { print $1, $2 }' "$work/$mix.input"; echo -1; } >"$work/$mix.pairs"
  build-host/studyloan --csv --clear-in 10 <"$work/$mix.pairs" >"$work/$mix.clear.expected"
  # A rising plan's search tries a plan at each step: a tenth of the pairs.
  { awk 'NF == 2 && NR % 10 == 1' "$work/$mix.pairs"; echo -1; } >"$work/$mix.plan-pairs"
  build-host/studyloan --csv --clear-in 10 "${clearing_plan[@]}" <"$work/$mix.plan-pairs" \
    >"$work/$mix.plan-clear.expected"
done

# Runs the PLATFORM build on standard input; Windows line ends become line
# ends.
run() {
  local platform=$1
  shift
  case $platform in
    aarch64) qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/studyloan "$@" ;;
    i686) qemu-i386 -L /usr/i686-linux-gnu build-i686/studyloan "$@" ;;
    s390x) qemu-s390x -L /usr/s390x-linux-gnu build-s390x/studyloan "$@" ;;
    host) build-host/studyloan "$@" ;;
    wasm) node --no-warnings scripts/run-wasi.mjs build-wasm/studyloan.wasm "$@" ;;
    windows)
      WINEPREFIX="$work/wine" WINEDEBUG=-all /usr/lib/wine/wine64 \
        build-windows/studyloan.exe "$@" 2> >(tr -d '\r' >&2) | tr -d '\r' ;;
  esac
}

# The command-line forms on the figures chosen by hand: each set as
# arguments, its schedules for 4 and 10 study years, and one as CSV.
command_lines() {
  local platform=$1 rate loan payment
  while read -r rate loan payment; do
    [ -n "$payment" ] || continue
    run "$platform" "$rate" "$loan" "$payment"
    run "$platform" --schedule 4 "$rate" "$loan" "$payment"
    run "$platform" --schedule 10 "$rate" "$loan" "$payment"
    run "$platform" --csv --schedule 7 "$rate" "$loan" "$payment"
    run "$platform" --clear-in 1 "$rate" "$loan"
    run "$platform" --csv --clear-in 50 "$rate" "$loan"
    run "$platform" --clear-in 25 --schedule 7 "$rate" "$loan" 2>/dev/null || echo "status $?"
    run "$platform" --schedule 7 --rise 4.75 --extra 2=100 --extra 5=0.005 \
      "$rate" "$loan" "$payment"
    run "$platform" --rise 20 --extra 1=50 "$rate" "$loan" "$payment"
    run "$platform" --clear-in 25 --rise 0.01 --schedule 4 "$rate" "$loan" 2>/dev/null ||
      echo "status $?"
  done <"$work/chosen.input"
}

command_lines host >"$work/command-lines.expected"

toolchain_of() {
  case $1 in
    aarch64) echo aarch64-linux-gnu ;;
    i686) echo i686-linux-gnu ;;
    s390x) echo s390x-linux-gnu ;;
    windows) echo x86_64-w64-mingw32 ;;
    wasm) echo wasm32-wasi ;;
  esac
}

# Builds one platform, runs it on every input and compares; exits on the
# first difference.
check_platform() {
  local platform=$1 started=$SECONDS toolchain bytes checked mix input zip listing file
  local host_status windows_status
  toolchain=$(toolchain_of "$platform")
  [ -n "$toolchain" ] || { echo "cross-check: unknown platform $platform" >&2; exit 2; }
  cmake -S . -B "build-$platform" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DSTUDYLOAN_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$toolchain.cmake" >/dev/null
  cmake --build "build-$platform" -j2 >/dev/null
  if [ "$platform" = windows ]; then
    # The first start makes the wine prefix, which takes a few seconds and
    # says so on standard error.
    run windows </dev/null >/dev/null 2>&1
  fi

  bytes=0
  for mix in "${mixes[@]}"; do
    run "$platform" <"$work/$mix.input" >"$work/$mix.$platform"
    if ! cmp "$work/$mix.expected" "$work/$mix.$platform"; then
      echo "cross-check: $platform output differs from x86-64 ($mix mix)" >&2
      diff "$work/$mix.expected" "$work/$mix.$platform" | head -20 >&2
      exit 1
    fi
    run "$platform" --csv <"$work/$mix.input" >"$work/$mix.csv.$platform"
    if ! cmp "$work/$mix.csv.expected" "$work/$mix.csv.$platform"; then
      echo "cross-check: $platform CSV differs from x86-64 ($mix mix)" >&2
      diff "$work/$mix.csv.expected" "$work/$mix.csv.$platform" | head -20 >&2
      exit 1
    fi
    run "$platform" --csv --clear-in 10 <"$work/$mix.pairs" >"$work/$mix.clear.$platform"
    if ! cmp "$work/$mix.clear.expected" "$work/$mix.clear.$platform"; then
      echo "cross-check: $platform --csv --clear-in differs from x86-64 ($mix mix)" >&2
      diff "$work/$mix.clear.expected" "$work/$mix.clear.$platform" | head -20 >&2
      exit 1
    fi
    run "$platform" --csv "${plan[@]}" <"$work/$mix.input" >"$work/$mix.plan.$platform"
    if ! cmp "$work/$mix.plan.expected" "$work/$mix.plan.$platform"; then
      echo "cross-check: $platform CSV of a plan differs from x86-64 ($mix mix)" >&2
      diff "$work/$mix.plan.expected" "$work/$mix.plan.$platform" | head -20 >&2
      exit 1
    fi
    run "$platform" --csv --clear-in 10 "${clearing_plan[@]}" <"$work/$mix.plan-pairs" \
      >"$work/$mix.plan-clear.$platform"
    if ! cmp "$work/$mix.plan-clear.expected" "$work/$mix.plan-clear.$platform"; then
      echo "cross-check: $platform --csv --clear-in of a plan differs from x86-64 ($mix mix)" >&2
      diff "$work/$mix.plan-clear.expected" "$work/$mix.plan-clear.$platform" | head -20 >&2
      exit 1
    fi
    bytes=$((bytes + $(wc -c <"$work/$mix.expected") + $(wc -c <"$work/$mix.csv.expected") +
      $(wc -c <"$work/$mix.clear.expected") + $(wc -c <"$work/$mix.plan.expected") +
      $(wc -c <"$work/$mix.plan-clear.expected")))
  done
  command_lines "$platform" >"$work/command-lines.$platform"
  if ! cmp "$work/command-lines.expected" "$work/command-lines.$platform"; then
    echo "cross-check: $platform command-line forms differ from x86-64" >&2
    diff "$work/command-lines.expected" "$work/command-lines.$platform" | head -20 >&2
    exit 1
  fi
  bytes=$((bytes + $(wc -c <"$work/command-lines.expected")))

  checked=""
  if [ "$platform" = windows ]; then
    # Bad input: the same message on standard error and the same status.
    for input in 'abc 10 20' '5' '5 10 20%' '10 10 20 -1'; do
      set +e
      printf '%s' "$input" | build-host/studyloan >"$work/out.host" 2>"$work/err.host"
      host_status=$?
      printf '%s' "$input" | run windows >"$work/out.windows" 2>"$work/err.windows"
      windows_status=$?
      set -e
      if ! cmp -s "$work/out.host" "$work/out.windows" ||
         ! cmp -s "$work/err.host" "$work/err.windows" ||
         [ "$host_status" != "$windows_status" ]; then
        echo "cross-check: windows answers \"$input\" differently:" >&2
        echo "  status $windows_status, host $host_status" >&2
        diff "$work/err.host" "$work/err.windows" >&2 || true
        exit 1
      fi
    done
    checked=", and 4 cases of bad input by message and exit status"

    # The download: the program, the README, the licence, the changes and
    # the manual page as text.
    (cd build-windows && cpack -G ZIP >/dev/null)
    zip=$(echo build-windows/studyloan-*-windows-x86_64.zip)
    listing=$(cmake -E tar tf "$zip")
    for file in studyloan.exe README.md LICENSE NEWS.md studyloan.txt; do
      grep -q "/$file\$" <<<"$listing" ||
        { echo "cross-check: $zip lacks $file" >&2; exit 1; }
    done
    checked+="; $zip holds the program, README, licence, changes and manual"
  fi
  echo "cross-check: $platform: $((2 * sets + chosen_sets)) sets in the dialogue, as CSV, as CSV of a plan and as --csv --clear-in 10, a tenth of them with a plan, $chosen_sets as arguments, schedules and --clear-in, with and without plans, $bytes bytes identical with x86-64$checked ($((SECONDS - started)) s)"
}

# Two platforms at a time, each lane on its own core (the emulators use
# one each): every other platform in each lane. A lane stops at its first
# difference; the check fails if either lane did.
lane() {
  local platform
  for platform in "$@"; do
    check_platform "$platform"
  done
}
first=()
second=()
for index in "${!platforms[@]}"; do
  if ((index % 2 == 0)); then
    first+=("${platforms[$index]}")
  else
    second+=("${platforms[$index]}")
  fi
done
lane "${first[@]}" &
first_lane=$!
lane "${second[@]}" &
second_lane=$!
status=0
wait "$first_lane" || status=1
wait "$second_lane" || status=1
exit "$status"
