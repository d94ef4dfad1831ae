#!/usr/bin/env bash
# Builds the Debian package twice, from two clean build directories, and
# checks that the two are the same bytes; then unpacks it, checks how the
# program was hardened, runs it through a whole transcript, checks the
# manual page and runs lintian on the package. Then builds the Windows zip
# and the web page's zip twice each and checks that they too are the same
# bytes, and that the Windows zip's text files have Windows line ends.
#
#   scripts/package-check.sh     (builds in build-package-a and -b)
set -euo pipefail
cd "$(dirname "$0")/.."

build_package() {
  rm -rf "$1"
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$1" -j2 >/dev/null
  (cd "$1" && cpack -G DEB >/dev/null)
}
build_package build-package-a
sleep 2 # another time, another directory: neither may show in the package
build_package build-package-b
package=$(echo build-package-a/studyloan_*.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package-a/CMakeCache.txt)
[ "$package" = "build-package-a/studyloan_${version}_$(dpkg --print-architecture).deb" ] ||
  { echo "unexpected package name: $package" >&2; exit 1; }
cmp "$package" build-package-b/"$(basename "$package")"
echo "package: $package, the same bytes from two builds"
dpkg-deb --info "$package" | sed -n '/Package:/,$p'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work/root"
program="$work/root/usr/bin/studyloan"

# Hardened as Debian builds programs. (grep reads whole texts here: with
# pipefail, a reader cut short by grep -q would fail the pipe.)
architecture=$(dpkg --print-architecture)
has() { grep -q -- "$2" <<<"$1" || { echo "hardening: $3" >&2; exit 1; }; }
has "$(readelf -hW "$program")" 'Type: *DYN' "not position independent"
has "$(readelf -dW "$program")" 'FLAGS_1.*NOW.*PIE' "not bound at start-up"
has "$(readelf -lW "$program")" GNU_RELRO "no read-only relocations"
has "$(readelf -W --dyn-syms "$program")" __stack_chk_fail "no stack protector"
hardening="PIE, full RELRO with BIND_NOW, stack protector"
if [ "$architecture" = amd64 ]; then
  has "$(objdump -d "$program")" endbr64 "no control-flow protection"
  hardening+=", control-flow protection (endbr64)"
fi
echo "hardening: $hardening"

# The unpacked program, on the worked example of the manual page.
printf '10\n10 20\n-1\n' | "$program" >"$work/output"
{
  printf 'Enter interest rate (in %%, -ve to stop): Enter loan and payment amounts: \n'
  printf ' Study Years   Graduation Debt  Payment Years   Total Paid\n'
  printf -- '-----------------------------------------------------------\n'
  printf '     4               51.05              4           61.92\n'
  printf '     5               67.16              5           86.05\n'
  printf '     6               84.87              6          116.04\n'
  printf '     7              104.36              8          154.98\n'
  printf '     8              125.79             11          208.28\n'
  printf '     9              149.37             15          288.52\n'
  printf '    10              175.31             22          439.03\n'
  printf '\nEnter interest rate (in %%, -ve to stop): '
} >"$work/expected"
cmp "$work/output" "$work/expected"
echo "unpacked program: transcript identical"

# The manual page renders without a warning and names this version.
man_page="$work/root/usr/share/man/man1/studyloan.1.gz"
warnings=$(man --warnings -l "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
rendered=$(man -l "$man_page" 2>/dev/null)
grep -q "version $version" <<<"$rendered" ||
  { echo "manual page does not name version $version" >&2; exit 1; }
echo "manual page: renders cleanly, version $version"

lintian --fail-on error,warning "$package"
echo "lintian: no errors or warnings"

# The Windows zip: cross-built twice (needs g++-mingw-w64-x86-64-posix).
build_windows_zip() {
  rm -rf "$1"
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSTUDYLOAN_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake >/dev/null
  cmake --build "$1" -j2 >/dev/null
  (cd "$1" && cpack -G ZIP >/dev/null)
}
build_windows_zip build-package-windows-a
sleep 2
build_windows_zip build-package-windows-b
zip_name="studyloan-${version}-windows-x86_64.zip"
cmp "build-package-windows-a/$zip_name" "build-package-windows-b/$zip_name"
python3 - "build-package-windows-a/$zip_name" <<'PYTHON'
import sys
import zipfile
archive = zipfile.ZipFile(sys.argv[1])
for entry in archive.namelist():
    if entry.endswith((".md", ".txt", "/LICENSE")):
        text = archive.read(entry)
        if text.count(b"\n") != text.count(b"\r\n"):
            sys.exit("%s in the Windows zip has line ends other than CR LF" % entry)
PYTHON
echo "Windows zip: $zip_name, the same bytes from two builds, text files with CR LF"

# The web page's zip (needs the WebAssembly toolchain: clang, lld,
# wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32).
rm -rf build-package-web-a build-package-web-a.build build-package-web-b build-package-web-b.build
web_zip="studyloan-${version}-web.zip"
scripts/build-web.sh build-package-web-a "build-package-web-a.build/$web_zip"
sleep 2
scripts/build-web.sh build-package-web-b "build-package-web-b.build/$web_zip"
cmp "build-package-web-a.build/$web_zip" "build-package-web-b.build/$web_zip"
wasm_gzipped=$(gzip -9n <build-package-web-a/studyloan.wasm | wc -c)
[ "$wasm_gzipped" -le 153600 ] ||
  { echo "studyloan.wasm is $wasm_gzipped bytes gzipped, more than 150 KB" >&2; exit 1; }
echo "web zip: $web_zip, the same bytes from two builds; studyloan.wasm $(wc -c <build-package-web-a/studyloan.wasm) bytes, $wasm_gzipped gzipped"
