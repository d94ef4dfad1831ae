#!/usr/bin/env bash
# Installs the browser tests' npm packages, playwright-core, puppeteer-core and axe-core as
# pinned in web/package-lock.json, into web/node_modules with npm ci, unless
# they are there at those versions; says so, and how large they are.
# Exits 1 where they could not be installed (no npm, or no registry).
#
#   scripts/install-test-packages.sh
set -euo pipefail
web=$(cd "$(dirname "$0")/../web" && pwd)

# The version of a package the lock pins, and the one installed.
pinned() { node -p "require('$web/package-lock.json').packages['node_modules/$1'].version"; }
installed() { node -p "require('$web/node_modules/$1/package.json').version" 2>/dev/null || true; }

command -v node >/dev/null && command -v npm >/dev/null || {
  echo "install-test-packages.sh: node and npm are needed (Debian packages nodejs and npm)" >&2
  exit 1
}
packages=(playwright-core axe-core puppeteer-core)
current=true
for package in "${packages[@]}"; do
  [ "$(installed "$package")" = "$(pinned "$package")" ] || current=false
done
if ! $current; then
  echo "install-test-packages.sh: installing playwright-core $(pinned playwright-core), puppeteer-core $(pinned puppeteer-core) and axe-core $(pinned axe-core) from the npm registry into web/node_modules (npm ci)"
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || {
    echo "install-test-packages.sh: npm ci in web/ failed; the browser tests will be skipped" >&2
    exit 1
  }
  echo "install-test-packages.sh: web/node_modules is $(du -sh "$web/node_modules" | cut -f1)B"
fi
