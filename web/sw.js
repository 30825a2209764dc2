// Keeps the page's files so that it opens with no network after one visit. build-web.sh
// fills in the list and a version made from the files' contents: a new build is a new
// version, which fetches its files afresh and removes the old copy once it takes over.
'use strict';
const kVersion = 'monostabil-@VERSION@';
const kFiles = /* @FILES@ */ [];

self.addEventListener('install', (event) => {
  // 'no-cache' asks the server again (a cheap check where nothing changed), so a browser's
  // ordinary cache never hands an older file to the new version. The page has two addresses,
  // './' and 'index.html': it is downloaded once and kept under both.
  const fetched = kFiles.filter((file) => file !== 'index.html');
  event.waitUntil(caches.open(kVersion)
    .then((cache) => cache.addAll(fetched.map((file) => new Request(file, { cache: 'no-cache' })))
      .then(() => cache.match('./'))
      .then((page) => cache.put('index.html', page)))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('monostabil-') && name !== kVersion)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A language other than Czech (lang-TAG.json) is fetched when the page is first shown in it,
// and kept from then on.
const kLanguageFile = /\/lang-[a-z]+\.json$/;

// The kept files first; anything else (or a file the cache lost) from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kVersion).then((cache) => cache
    .match(event.request, { ignoreSearch: true, ignoreVary: true })
    .then((kept) => kept || fetch(event.request).then((response) => {
      if (response.ok && kLanguageFile.test(new URL(event.request.url).pathname)) {
        return cache.put(event.request, response.clone()).then(() => response, () => response);
      }
      return response;
    }))));
});
