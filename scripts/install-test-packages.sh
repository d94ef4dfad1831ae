#!/usr/bin/env bash
# Installs the browser tests' npm packages, playwright-core, puppeteer-core and axe-core as
# pinned in web/package-lock.json, into web/node_modules with npm ci, unless
# they are there at those versions; says so, and how large they are.
# Exits 1 where they could not be installed (no npm, or no registry).
#
#   scripts/install-test-packages.sh
set -euo pipefail
web=$(cd "$(dirname "$0")/../web" && pwd)

packages=(playwright-core axe-core puppeteer-core)
command -v node >/dev/null && command -v npm >/dev/null || {
  echo "install-test-packages.sh: node and npm are needed (Debian packages nodejs and npm)" >&2
  exit 1
}
# The version the lock pins of a package; and whether each is installed at
# its pinned version, asked of one Node process (it runs before every
# browser test run).
pinned() { node -p "require('$web/package-lock.json').packages['node_modules/$1'].version"; }
current=$(node -e '
  const [web, ...names] = process.argv.slice(1);
  const lock = require(`${web}/package-lock.json`).packages;
  const installed = (name) => { try { return require(`${web}/node_modules/${name}/package.json`).version; } catch { return null; } };
  console.log(names.every((name) => installed(name) === lock[`node_modules/${name}`]?.version));
' "$web" "${packages[@]}")
if [ "$current" != true ]; then
  echo "install-test-packages.sh: installing playwright-core $(pinned playwright-core), puppeteer-core $(pinned puppeteer-core) and axe-core $(pinned axe-core) from the npm registry into web/node_modules (npm ci)"
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || {
    echo "install-test-packages.sh: npm ci in web/ failed; the browser tests will be skipped" >&2
    exit 1
  }
  echo "install-test-packages.sh: web/node_modules is $(du -sh "$web/node_modules" | cut -f1)B"
fi
