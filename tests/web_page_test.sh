#!/usr/bin/env bash
# The web page's tests in a real browser, run by ctest: builds the site
# (scripts/build-web.sh) and runs web/tests/ with Node's test runner and
# playwright-core in Debian's chromium. Where something they need is
# missing, says which Debian package and exits 77, which ctest reports as
# skipped.
#
#   tests/web_page_test.sh BUILD_DIR PROGRAM GENERATOR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
program=$2
generator=$3

skip() {
  echo "skipped: $*"
  exit 77
}
command -v node >/dev/null || skip "node is missing (Debian package nodejs)"
command -v npm >/dev/null || skip "npm is missing (Debian package npm)"
command -v chromium >/dev/null || skip "chromium is missing (Debian package chromium)"
command -v clang++ >/dev/null || skip "clang++ is missing (Debian package clang)"
command -v wasm-ld >/dev/null || skip "wasm-ld is missing (Debian package lld)"
for need in /usr/lib/wasm32-wasi/libc.a:wasi-libc \
            /usr/lib/wasm32-wasi/libc++.a:libc++-14-dev-wasm32 \
            /usr/lib/wasm32-wasi/libc++abi.a:libc++abi-14-dev-wasm32 \
            /usr/lib/llvm-14/lib/clang/14.0.6/lib/wasi/libclang_rt.builtins-wasm32.a:libclang-rt-14-dev-wasm32; do
  [ -e "${need%%:*}" ] || skip "${need%%:*} is missing (Debian package ${need##*:})"
done
"$source_dir/scripts/install-test-packages.sh" ||
  skip "the npm packages could not be installed (npm ci in web/)"

site="$build_dir/web-site"
"$source_dir/scripts/build-web.sh" "$site"
export STUDYLOAN_SITE=$site STUDYLOAN_PROGRAM=$program STUDYLOAN_GENERATOR=$generator
export STUDYLOAN_CHOSEN_SETS="$source_dir/tests/chosen_sets.txt"
export STUDYLOAN_SCREENSHOTS=$build_dir
cd "$source_dir/web"
# The test files two at a time, each with a browser of its own (three at
# once on two cores took longer). A check that hangs is stopped after
# STUDYLOAN_BROWSER_TIMEOUT seconds, which is far above what a busy machine
# needs (a whole file took up to 557 s when the other core was building);
# Node's runner names the check that ran long.
timeout_seconds=${STUDYLOAN_BROWSER_TIMEOUT:-1800}
node --test --test-concurrency=2 --test-timeout=$((timeout_seconds * 1000)) tests/
echo "screenshots: $build_dir/page-WIDTH-SCHEME.png"
