// What both browser benchmarks share: the build's folder served on a free
// local port (scripts/serve-web.mjs), playwright-core from tests/web/, and
// waiting for a line the page prints (window.whirlwindOutput).
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const { chromium } = createRequire(join(repo, "tests/web/package.json"))("playwright-core");

// Resolves to { server, origin } once the server names its address.
export function startServer(dir) {
  return new Promise((resolveStart, rejectStart) => {
    const server = spawn(process.execPath, [join(repo, "scripts/serve-web.mjs"), resolve(dir), "0"],
                         { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.setEncoding("utf8");
    let seen = "";
    server.stdout.on("data", (text) => {
      seen += text;
      const found = seen.match(/http:\/\/localhost:(\d+)\//);
      if (found) resolveStart({ server, origin: `http://localhost:${found[1]}` });
    });
    server.on("exit", (code) => rejectStart(new Error(`the page server stopped (${code})`)));
  });
}

// The first line the page printed that starts with `prefix`.
export function lineStarting(page, prefix, { timeout, polling }) {
  return page.waitForFunction((start) => (window.whirlwindOutput ?? []).find((line) => line.startsWith(start)), prefix,
                              { timeout, polling }).then((handle) => handle.jsonValue());
}
