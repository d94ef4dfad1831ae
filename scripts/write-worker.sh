#!/usr/bin/env bash
# Writes a site's service worker, OUTDIR/sw.js, from web/sw.js: its cache
# named for the version and a digest of every file it caches, so that any
# change of the site, the WebAssembly module's included, gives a new cache
# that the browser fetches; the files' list written in.
#
#   scripts/write-worker.sh OUTDIR VERSION FILE...
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 3 ] || { echo "usage: scripts/write-worker.sh OUTDIR VERSION FILE..." >&2; exit 2; }
out=$1
version=$2
shift 2
digest=$(cd "$out" && cat "$@" | sha256sum | cut -c1-12)
list=$(printf "'%s', " "$@")
sed -e "s/@VERSION@/$version-$digest/" -e "s#@FILES@#${list%, }#" "$source_dir/web/sw.js" >"$out/sw.js"
