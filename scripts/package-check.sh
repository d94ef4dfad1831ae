#!/usr/bin/env bash
# Builds the Debian package twice, from two clean build directories, and
# checks that the two are the same bytes; then unpacks it, checks how the
# program was hardened, runs it through a whole transcript, checks the
# manual page and runs lintian on the package. Then builds the Windows zip
# and the web page's zip twice each and checks that they too are the same
# bytes, and that the Windows zip's text files have Windows line ends.
#
#   scripts/package-check.sh [DEB_BUILD WINDOWS_BUILD WEB_SITE]
#
# Builds in build-package-a and -b, build-package-windows-a and -b, and
# build-package-web-a and -b. Given the three arguments, each first build
# is one already made elsewhere: DEB_BUILD a release build of the program
# with tests off, WINDOWS_BUILD a release build with the Windows toolchain,
# WEB_SITE a site made by scripts/build-web.sh (its build is brought up to
# date, packed, and compared with the fresh ones).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 3 ]; then
  deb_a=$1 windows_a=$2 web_a=$3
  for built in "$deb_a/CMakeCache.txt" "$windows_a/CMakeCache.txt" "$web_a.build/CMakeCache.txt"; do
    [ -e "$built" ] || { echo "package-check.sh: $built is missing: not built" >&2; exit 2; }
  done
elif [ $# -eq 0 ]; then
  deb_a=build-package-a windows_a=build-package-windows-a web_a=build-package-web-a
else
  echo "usage: scripts/package-check.sh [DEB_BUILD WINDOWS_BUILD WEB_SITE]" >&2
  exit 2
fi

# Configures and builds in DIR, unless it was given already built, and
# packs with the cpack GENERATOR; any earlier package there is removed.
build_package() {
  local dir=$1 generator=$2
  shift 2
  if [ "$#" -gt 0 ]; then
    rm -rf "$dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >/dev/null
  fi
  cmake --build "$dir" -j2 >/dev/null
  rm -f "$dir"/studyloan_*.deb "$dir"/studyloan-*.zip
  (cd "$dir" && cpack -G "$generator" >/dev/null)
}
if [ "$deb_a" = build-package-a ]; then
  build_package build-package-a DEB -DSTUDYLOAN_BENCH=OFF
else
  build_package "$deb_a" DEB
fi
sleep 2 # another time, another directory: neither may show in the package
build_package build-package-b DEB -DSTUDYLOAN_BENCH=OFF
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package-b/CMakeCache.txt)
package=build-package-b/studyloan_${version}_$(dpkg --print-architecture).deb
[ -e "$package" ] || { echo "package-check.sh: no $package" >&2; ls build-package-b >&2; exit 1; }
cmp "$package" "$deb_a/$(basename "$package")"
echo "package: $package, the same bytes from two builds ($deb_a and build-package-b)"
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
windows=(-DSTUDYLOAN_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake)
if [ "$windows_a" = build-package-windows-a ]; then
  build_package build-package-windows-a ZIP "${windows[@]}"
else
  build_package "$windows_a" ZIP
fi
sleep 2
build_package build-package-windows-b ZIP "${windows[@]}"
zip_name="studyloan-${version}-windows-x86_64.zip"
cmp "$windows_a/$zip_name" "build-package-windows-b/$zip_name"
python3 - "build-package-windows-b/$zip_name" <<'PYTHON'
import sys
import zipfile
archive = zipfile.ZipFile(sys.argv[1])
for entry in archive.namelist():
    if entry.endswith((".md", ".txt", "/LICENSE")):
        text = archive.read(entry)
        if text.count(b"\n") != text.count(b"\r\n"):
            sys.exit("%s in the Windows zip has line ends other than CR LF" % entry)
PYTHON
echo "Windows zip: $zip_name, the same bytes from two builds ($windows_a and build-package-windows-b), text files with CR LF"

# The web page's zip (needs the WebAssembly toolchain: clang, lld,
# wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32).
[ "$web_a" != build-package-web-a ] || rm -rf build-package-web-a build-package-web-a.build
rm -rf build-package-web-b build-package-web-b.build
web_zip="studyloan-${version}-web.zip"
scripts/build-web.sh "$web_a" "$web_a.build/$web_zip"
sleep 2
scripts/build-web.sh build-package-web-b "build-package-web-b.build/$web_zip"
cmp "$web_a.build/$web_zip" "build-package-web-b.build/$web_zip"
wasm_gzipped=$(gzip -9n <build-package-web-b/studyloan.wasm | wc -c)
[ "$wasm_gzipped" -le 153600 ] ||
  { echo "studyloan.wasm is $wasm_gzipped bytes gzipped, more than 150 KB" >&2; exit 1; }
echo "web zip: $web_zip, the same bytes from two builds ($web_a and build-package-web-b); studyloan.wasm $(wc -c <build-package-web-b/studyloan.wasm) bytes, $wasm_gzipped gzipped"
