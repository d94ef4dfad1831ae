#!/usr/bin/env bash
# Builds the web page: the program's model, arithmetic, number reader and
# number format compiled to WebAssembly, behind a static page.
#
#   scripts/build-web.sh OUTDIR [ZIP]
#
# Leaves in OUTDIR index.html, the script's modules (studyloan.js and the
# modules it imports), style.css, favicon.svg, the icons, manifest.webmanifest, sw.js (the service worker, its cache named
# for the version in NEWS.md and the digest of the other files) and
# studyloan.wasm: a static site that needs nothing else at run time
# (python3 -m http.server --bind 127.0.0.1 -d OUTDIR serves it to this
# machine alone). With ZIP, also packs
# the site into that zip, the same bytes from every build (entries in a
# fixed order, stamped with the release time). Builds in OUTDIR.build/.
#
# Needs Debian's clang, lld, wasi-libc, libc++-14-dev-wasm32,
# libc++abi-14-dev-wasm32 and libclang-rt-14-dev-wasm32; python3 for the zip.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: scripts/build-web.sh OUTDIR [ZIP]" >&2; exit 2; }
out=$1
zip=${2:-}
build="$out.build"

# Configured once; the build reconfigures by itself when the build files
# change.
[ -e "$build/CMakeCache.txt" ] ||
  cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DSTUDYLOAN_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchains/wasm32-wasi.cmake" >/dev/null
echo "build-web.sh: compiling the page's WebAssembly module in $build/"
# (Its own make, not a job of the build that may have called this.) Each
# file is named as it is compiled, so that a long compile is seen to go on.
env -u MAKEFLAGS -u MFLAGS cmake --build "$build" --target studyloan_web |
  sed -un -e 's#^\[ *\([0-9]*%\)\] Building CXX object .*\.dir/\(.*\.cpp\)\.obj$#build-web.sh: [\1] compiling \2#p' \
    -e 's#^\[ *\([0-9]*%\)\] Linking CXX executable .*#build-web.sh: [\1] linking the module#p'

# The script: the page's controller, then the modules it imports, each
# preloaded by the page.
modules=(studyloan.js address.js answer.js bindings.js calculator.js contract.js catalogues/de.js catalogues/en.js
         catalogues/es.js catalogues/fr.js chart.js chart-scale.js downloads.js elements.js extra-rows.js language.js
         numbers.js page-state.js page-view.js table-rows.js tables.js words.js)
static=(index.html "${modules[@]}" style.css favicon.svg icon-192.png icon-512.png manifest.webmanifest)
# What the service worker caches, and the whole site.
cached=("${static[@]}" studyloan.wasm)
files=("${cached[@]}" sw.js)
mkdir -p "$out"
for file in "${static[@]}"; do
  mkdir -p "$out/$(dirname "$file")"
  cp "$source_dir/web/$file" "$out/$file"
done
cp "$build"/studyloan_web.wasm "$out"/studyloan.wasm
preload=$(printf '<link rel="modulepreload" href="%s">\\n' "${modules[@]:1}")
sed -i "s#^@MODULEPRELOAD@\$#${preload%\\n}#" "$out/index.html"

# The service worker, for the version in NEWS.md's newest entry.
version=$(sed -n 's/^## \([0-9][0-9.]*\) .*/\1/p' "$source_dir/NEWS.md" | head -n 1)
"$source_dir/scripts/write-worker.sh" "$out" "$version" "${cached[@]}"

if [ -n "$zip" ]; then
  epoch=${SOURCE_DATE_EPOCH:-$(sed -n 's/^STUDYLOAN_RELEASE_EPOCH:INTERNAL=//p' "$build/CMakeCache.txt")}
  python3 "$source_dir/scripts/pack-zip.py" "$epoch" "$zip" "$out" "${files[@]}"
fi
echo "build-web.sh: the site in $out/: $(stat -c %s "$build"/studyloan_web.wasm) bytes of WebAssembly and the page's files${zip:+, packed into $zip}"
