#!/usr/bin/env bash
# Builds the Debian package, unpacks it, runs the unpacked program through a
# whole transcript, checks the manual page and runs lintian on the package.
#
#   scripts/package-check.sh     (uses the Release build in build/)
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target studyloan >/dev/null
(cd build && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(studyloan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package=build/studyloan_${version}_$(dpkg --print-architecture).deb
echo "package: $package"
dpkg-deb --info "$package" | sed -n '/Package:/,$p'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work/root"

# The unpacked program, on the worked example of the manual page.
printf '10\n10 20\n-1\n' | "$work/root/usr/bin/studyloan" >"$work/output"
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
