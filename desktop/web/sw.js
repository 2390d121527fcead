// The page's service worker: after the first visit the game plays offline. Every request goes to
// the network first, so an online player always gets the page as it is served now, and what came
// back is kept; without a network the kept copy answers. The page's files are kept at installation,
// so even the first visit leaves a whole copy.
const kCache = 'outpost-@PROJECT_VERSION@';
const kFiles = ['./', 'index.html', 'outpost.js', 'outpost.wasm', 'outpost.data', 'manifest.webmanifest',
                'icons/32.png', 'icons/192.png', 'icons/512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(kCache).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
