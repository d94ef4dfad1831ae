// The service worker's cache is named for every file it caches: a change of
// any of them, the WebAssembly module's too, gives a new name, so that a
// browser fetches the new site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { runInNewContext } from 'node:vm';
import { join } from 'node:path';

const writeWorker = new URL('../../scripts/write-worker.sh', import.meta.url).pathname;
const files = ['index.html', 'studyloan.js', 'studyloan.wasm'];

function cacheName(site) {
  execFileSync('bash', [writeWorker, site, '9.9.9', ...files]);
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  assert.match(worker, /const files = \['\.\/', 'index\.html', 'studyloan\.js', 'studyloan\.wasm'\];/);
  return worker.match(/const cacheName = '(studyloan-9\.9\.9-[0-9a-f]{12})';/)[1];
}

test('the cache name changes with each file it caches', () => {
  const site = mkdtempSync(join(tmpdir(), 'studyloan-site-'));
  try {
    for (const file of files) {
      writeFileSync(join(site, file), file);
    }
    const names = new Set([cacheName(site)]);
    assert.equal(cacheName(site), [...names][0], 'the same files, the same name');
    for (const file of files) {
      appendFileSync(join(site, file), '\0');
      names.add(cacheName(site));
    }
    assert.equal(names.size, files.length + 1);
  } finally {
    rmSync(site, { recursive: true, force: true });
  }
});

// The worker itself, run with a stand-in for the browser's worker scope.
function installWorker(source) {
  const handlers = {};
  const stored = [];
  const scope = {
    location: new URL('https://example.org/loan/sw.js'),
    addEventListener: (type, handler) => { handlers[type] = handler; },
    skipWaiting: () => Promise.resolve(),
  };
  const caches = { open: async () => ({ addAll: async (requests) => { stored.push(...requests); } }) };
  runInNewContext(source, { self: scope, caches, Request, URL, Promise });
  let installed;
  handlers.install({ waitUntil: (promise) => { installed = promise; } });
  return installed.then(() => stored);
}

test('a new version fills its cache from the network, never from the HTTP cache', async () => {
  const site = mkdtempSync(join(tmpdir(), 'studyloan-site-'));
  try {
    for (const file of files) {
      writeFileSync(join(site, file), file);
    }
    cacheName(site);
    const stored = await installWorker(readFileSync(join(site, 'sw.js'), 'utf8'));
    assert.deepEqual(stored.map((request) => [request.url, request.cache]), [
      ['https://example.org/loan/', 'reload'],
      ['https://example.org/loan/index.html', 'reload'],
      ['https://example.org/loan/studyloan.js', 'reload'],
      ['https://example.org/loan/studyloan.wasm', 'reload'],
    ]);
  } finally {
    rmSync(site, { recursive: true, force: true });
  }
});
