// The page's service worker: keeps every file of the site in a cache named
// for the page's version (and its files' digest), and answers from it, so
// that the page opens and computes offline once it has been loaded. A new
// version's worker fills a cache of its own and removes the old one.
// scripts/build-web.sh writes the version and the list of files in.
const cacheName = 'studyloan-@VERSION@';
const files = ['./', @FILES@];

// Every file from the network, never from the browser's HTTP cache: a
// returning visitor's HTTP cache may still hold the previous version's
// files under the same names.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(new URL(file, self.location.href),
      { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('studyloan-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache (the address's figures do not
// matter to it), anything else from the network.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(request)));
});
