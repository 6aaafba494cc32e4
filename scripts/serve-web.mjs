// Serves a built browser folder (build-web/ unless named) on every network
// interface, so a phone on the same network can open it: the files as they
// are, gzip-compressed for clients that take it, never anything outside the
// folder. Each answer names its content (ETag, a hash of the file), so a
// browser or the page's service worker asking again for a file it holds gets
// "not modified" instead of the file, until a new build changes it. Prints
// the addresses to open, with QUERY (the game's options, as scene=City&seed=7)
// in them. Usage: node serve-web.mjs [DIR] [PORT] [QUERY]
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { createHash } from "node:crypto";

const root = resolve(process.argv[2] ?? "build-web");
const port = Number(process.argv[3] ?? process.env.WW_WEB_PORT ?? 8080);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml",
};
const query = process.argv[4] ? `?${process.argv[4]}` : "";
const served = new Set(Object.keys(types));
const compressed = new Map();  // content hash -> gzip bytes, made once per file version

function fileFor(urlPath) {
  const decoded = decodeURIComponent(urlPath.split("?")[0]);
  const relative = normalize(decoded === "/" ? "/index.html" : decoded);
  const path = join(root, relative);
  if (!path.startsWith(root + sep) || !served.has(extname(path))) return null;
  return path;
}

async function answer(request, response) {
  let path;
  try { path = fileFor(request.url); } catch { path = null; }
  if (!path) { response.writeHead(404).end(); return; }
  let body;
  try { body = await readFile(path); } catch { response.writeHead(404).end(); return; }
  const hash = createHash("sha1").update(body).digest("base64url");
  const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
  const tag = `"${hash}${gzip ? "-gzip" : ""}"`;
  const headers = { "Content-Type": types[extname(path)], "Cache-Control": "no-cache", "ETag": tag, "Vary": "Accept-Encoding" };
  if ((request.headers["if-none-match"] ?? "").split(/\s*,\s*/).includes(tag)) {
    response.writeHead(304, headers).end();
    return;
  }
  if (gzip) {
    if (!compressed.has(hash)) compressed.set(hash, gzipSync(body));
    body = compressed.get(hash);
    headers["Content-Encoding"] = "gzip";
  }
  response.writeHead(200, headers).end(body);
}

createServer((request, response) => {
  answer(request, response).catch(() => response.writeHead(500).end());
}).listen(port, function announce() {
  const port = this.address().port;  // the one given, or the free one picked for 0
  console.log(`serving ${root}`);
  console.log(`  on this machine: http://localhost:${port}/${query}`);
  for (const addresses of Object.values(networkInterfaces()))
    for (const address of addresses ?? [])
      if (address.family === "IPv4" && !address.internal)
        console.log(`  on the same network: http://${address.address}:${port}/${query}`);
});
