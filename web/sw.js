// The page's service worker: every file of the game is fetched from the
// network first and kept in the cache, and the cache answers only when the
// network does not (offline). So a phone plays offline after one visit, and
// a new build replaces the cached one on the first visit that reaches it.
"use strict";

const kCache = "whirlwind";
const kFiles = ["./", "index.html", "address.js", "page.js", "whirlwind.js", "whirlwind.wasm", "whirlwind.data",
                "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

// One kept copy per file: the address's query holds the game's options, never
// another file, so the page opened as ./?scene=City is kept as ./ and the
// newest build's copy is the one every address finds offline.
function keptAddress(request) {
  const url = new URL(request.url);
  url.search = "";
  return url.href;
}

async function networkFirst(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request, { cache: "no-cache" });
    if (response.ok) await cache.put(keptAddress(request), response.clone());
    return response;
  } catch (offline) {
    const kept = await cache.match(keptAddress(request));
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(networkFirst(event.request));
});
