// The browser build in headless Chromium (the system's, driven by
// playwright-core): sound starts with a tap and a page that cannot save says
// so, the page draws the menu in either browser language, plays a bot
// match to the same result line as the native build, keeps coins over a
// reload and every stored value over a crashed tab, refuses a second tab
// on the same saved state, and starts with no network after one visit.
// Run by ./test after build-web/ is built:
//   node --test tests/web/browser.test.mjs
// WW_WEB_DIR (build-web) and WW_NATIVE (build/whirlwind) name the builds.
import { spawn, execFileSync } from "node:child_process";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const webDir = resolve(repo, process.env.WW_WEB_DIR ?? "build-web");
const native = resolve(repo, process.env.WW_NATIVE ?? "build/whirlwind");
const chromiumPath = process.env.WW_CHROMIUM ?? "/usr/bin/chromium";
const kMatchTimeout = 120_000;

let server;
let origin;
let browser;

function startServer() {
  return new Promise((resolveStart, rejectStart) => {
    server = spawn(process.execPath, [join(repo, "scripts/serve-web.mjs"), webDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.setEncoding("utf8");
    let seen = "";
    server.stdout.on("data", (text) => {
      seen += text;
      const found = seen.match(/http:\/\/localhost:(\d+)\//);
      if (found) resolveStart(`http://localhost:${found[1]}`);
    });
    server.on("exit", (code) => rejectStart(new Error(`the page server stopped (${code})`)));
  });
}

function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
  });
}

before(async () => {
  origin = await startServer();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.kill();
});

async function phone(locale = "en-US", on = browser, serviceWorkers = "allow") {
  const context = await on.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true,
                                        isMobile: true, locale, serviceWorkers });
  context.setDefaultTimeout(90_000);  // a busy two-core machine loads the page slowly
  return context;
}

// The game's printed lines once its last line is a JSON object (a headless run's end).
async function headlessOutput(page, query) {
  await page.goto(`${origin}/?headless&${query}`);
  await page.waitForFunction(() => (window.whirlwindOutput ?? []).some((line) => line.startsWith("{")), null,
                             { timeout: kMatchTimeout });
  return page.evaluate(() => window.whirlwindOutput);
}

function lastJson(lines) {
  return lines.filter((line) => line.startsWith("{")).at(-1);
}

async function storedItems(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((name) => [name, localStorage.getItem(name)])));
}

// Distinct colours of the canvas as the page shows it (read back from a
// screenshot, as a WebGL canvas keeps no pixels once shown): a blank or
// one-colour canvas has one or two.
async function colourCount(page) {
  const shot = (await page.locator("#canvas").screenshot()).toString("base64");
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const copy = document.createElement("canvas");
    copy.width = 90;
    copy.height = 160;
    const context = copy.getContext("2d");
    context.drawImage(image, 0, 0, copy.width, copy.height);
    const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return colours.size;
  }, shot);
}

async function menuDrawn(page) {
  await page.waitForSelector("#status", { state: "detached", timeout: 30_000 });
  await page.waitForFunction(() => (window.whirlwindOutput ?? []).length > 0, null, { timeout: 30_000 });
  let colours = 0;
  for (let tries = 0; tries < 40 && colours < 20; ++tries) {
    await page.waitForTimeout(150);
    colours = await colourCount(page);
  }
  return colours;
}

test("sound starts with the first tap, and a page that cannot save says so", async () => {
  // In a browser of its own, before any other page of the origin has had taps.
  const fresh = await launchBrowser();
  try {
    const context = await phone("en-US", fresh);
    await context.addInitScript(() => {
      Storage.prototype.setItem = () => { throw new DOMException("full", "QuotaExceededError"); };
    });
    const page = await context.newPage();
    await page.goto(`${origin}/?scene=Main&today=2026-03-07`);
    await page.waitForFunction(() => (window.whirlwindSoundState?.() ?? []).length > 0, null, { timeout: 30_000 });
    // Headless Chromium does not always hold sound back until a gesture, so only "running after the tap" is checked.
    await page.touchscreen.tap(180, 600);
    await page.waitForFunction(() => window.whirlwindSoundState()[0] === "running", null, { timeout: 5000 });
    await page.waitForSelector("#cannot-save", { timeout: 5000 });
    assert.equal(await page.textContent("#cannot-save"), "Progress cannot be saved in this browser.");
  } finally {
    await fresh.close();
  }
});

test("the page draws the menu on a phone-sized canvas at the device's pixel ratio, in either browser language", async () => {
  for (const locale of ["en-US", "pt-BR"]) {
    const context = await phone(locale);
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(`${origin}/?scene=Main&today=2026-03-07`);
    assert.ok((await menuDrawn(page)) >= 20, `${locale}: the canvas shows a drawn menu`);
    const size = await page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(size, [720, 1280], "the canvas is the viewport in device pixels");
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test("a bot match in the page ends on the native build's result line, and the coins stay over a reload", async () => {
  const query = "scene=City&bot&seed=7&today=2026-03-07";
  const context = await phone();
  const page = await context.newPage();
  const inPage = lastJson(await headlessOutput(page, query));
  const folder = mkdtempSync(join(tmpdir(), "ww-native-"));
  try {
    const nativeLines = execFileSync(native, ["--headless", "--scene", "City", "--bot", "--seed", "7", "--today", "2026-03-07",
                                              "--prefs", join(folder, "prefs.sqlite3")], { encoding: "utf8" });
    assert.equal(inPage, lastJson(nativeLines.trim().split("\n")));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  const earned = JSON.parse(inPage).coins;
  assert.ok(earned > 0);
  await page.reload();
  const lines = await headlessOutput(page, "scene=Main&dump-prefs&today=2026-03-07");
  const dumped = JSON.parse(lines.find((line) => line.startsWith('{"') && line.includes('"coins":{')));
  assert.equal(dumped.coins.int, earned);
  await context.close();
});

test("a crashed tab keeps every value it had stored", async () => {
  // Without the service worker, which a crash can take down with the tab and leave the next page waiting on.
  const context = await phone("en-US", browser, "block");
  const page = await context.newPage();
  await page.goto(`${origin}/?scene=Main&today=2026-03-07`);
  await menuDrawn(page);
  const stored = await storedItems(page);
  assert.ok(Object.keys(stored).some((name) => name.startsWith("whirlwind:v:")), "the game stored values");
  await page.goto("chrome://crash").catch(() => {});
  const reopened = await context.newPage();
  await reopened.goto(`${origin}/icon.svg`);  // any page of the origin sees its storage
  const after = await storedItems(reopened);
  for (const [name, value] of Object.entries(stored)) assert.equal(after[name], value, name);
  await context.close();
});

test("a second tab on the same saved state is told the game is open elsewhere and never starts", async () => {
  const context = await phone();
  const first = await context.newPage();
  await first.goto(`${origin}/?scene=Main`);
  await menuDrawn(first);
  const second = await context.newPage();
  await second.goto(`${origin}/?scene=Main`);
  await second.waitForSelector("#elsewhere", { timeout: 10_000 });
  assert.equal(await second.textContent("#elsewhere"), "The game is open in another tab.");
  assert.equal(await second.evaluate(() => typeof window.Module.calledRun), "undefined");
  await first.close();
  await second.reload();
  assert.ok((await menuDrawn(second)) >= 20, "once the first tab has gone the game starts");
  await context.close();
});

test("after one visit the game starts with no network", async () => {
  const context = await phone();
  const page = await context.newPage();
  await page.goto(`${origin}/?scene=Main`);
  await menuDrawn(page);
  await page.evaluate(() => Promise.race([  // installed: every file is kept
    navigator.serviceWorker.ready,
    new Promise((_, fail) => setTimeout(() => fail(new Error("no service worker became ready")), 15_000)),
  ]));
  await page.close();
  await context.setOffline(true);
  const offline = await context.newPage();
  await offline.goto(`${origin}/?scene=Main`);
  assert.ok((await menuDrawn(offline)) >= 20, "the menu is drawn from the kept files");
  await context.close();
});
