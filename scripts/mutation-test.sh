#!/usr/bin/env bash
# Mutation testing of the page's pure script modules: Stryker, pinned in
# web/mutation/package-lock.json (installed there with npm ci from the npm
# registry), changes them one small fault at a time and runs Node's test
# runner on web/unit/ against each; prints the faults no test caught and
# the score. Needs Node.js 20 and npm. Options go to Stryker
# (--mutate language.js,words.js: those modules alone).
#
#   scripts/mutation-test.sh [STRYKER_OPTION...]
set -euo pipefail
web=$(cd "$(dirname "$0")/../web" && pwd)
if [ ! -x "$web/mutation/node_modules/.bin/stryker" ]; then
  echo "mutation-test.sh: installing Stryker from the npm registry into web/mutation/node_modules (npm ci)"
  (cd "$web/mutation" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
cd "$web"
exec mutation/node_modules/.bin/stryker run mutation/stryker.config.json "$@"
