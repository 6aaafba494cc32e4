// The browser build in headless Chromium (the system's, driven by
// playwright-core): sound starts with a tap and a page that cannot save says
// so, the page draws the menu in either browser language, plays a bot
// match to the same result line as the native build, keeps coins over a
// reload and every stored value over a crashed tab, refuses a second tab
// on the same saved state, starts with no network after one visit and
// takes a new build on the next (offline too); follows the viewport, goes
// fullscreen from its button and opens store links as their web pages; runs
// the command line's scripts and recordings as the native build does, is
// played by touch (a tap on the menu, a drag that steers, a second finger
// and a button that do not), pauses and mutes when hidden or held upright,
// takes the gamepad and the sound settings, and draws what the native
// renderer draws. The phone is held sideways, as the game is laid out.
// Run by ./test after build-web/ is built:
//   node --test tests/web/browser.test.mjs
// WW_WEB_DIR (build-web) and WW_NATIVE (build/whirlwind) name the builds.
import { execFile, execFileSync, spawn } from "node:child_process";
import { promisify } from "node:util";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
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
  const context = await on.newContext({ viewport: { width: 640, height: 360 }, deviceScaleFactor: 2, hasTouch: true,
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

// A window run in the page to its end (a script's result line, a screenshot's last frame).
async function pageRun(page, query) {
  await page.goto(`${origin}/?${query}`);
  await page.waitForFunction(() => window.whirlwindFramesEnded, null, { timeout: kMatchTimeout });
  return page.evaluate(() => window.whirlwindOutput);
}

async function pageFile(page, name) {
  return Buffer.from(await page.evaluate((file) => Array.from(window.whirlwindFiles[file] ?? []), name));
}

// The native build's run in a fresh saved state, its printed lines.
function nativeRun(args) {
  const folder = mkdtempSync(join(tmpdir(), "ww-native-"));
  try {
    return execFileSync(native, [...args, "--prefs", join(folder, "prefs.sqlite3")], { encoding: "utf8" }).trim().split("\n");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function matchStatus(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("whirlwind_match_status", "string", [], [])));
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

test("sound starts with the first tap, and a page that cannot save says so, as does the game", async () => {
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
    await page.touchscreen.tap(320, 320);
    await page.waitForFunction(() => window.whirlwindSoundState()[0] === "running", null, { timeout: 5000 });
    await page.waitForSelector("#cannot-save", { timeout: 5000 });
    assert.equal(await page.textContent("#cannot-save"), "Progress cannot be saved in this browser.");
    await settle(page, (status) => status.saveNotice === true, "the game's own notice that progress is not being saved");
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
    assert.deepEqual(size, [1280, 720], "the canvas is the viewport in device pixels");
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

test("after one visit the game starts with no network, its home-screen icons kept", async () => {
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
  // The home screen's icons, as the manifest names them, are kept too, at their sizes.
  const icons = await offline.evaluate(async () => {
    const manifest = await (await fetch("manifest.webmanifest")).json();
    return Promise.all(manifest.icons.map(async ({ src, sizes }) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return [sizes, `${image.naturalWidth}x${image.naturalHeight}`];
    }));
  });
  for (const [sizes, drawn] of icons) if (sizes !== "any") assert.equal(drawn, sizes);
  assert.deepEqual(icons.map(([sizes]) => sizes), ["any", "192x192", "512x512"]);
  await context.close();
});

// A build folder of its own (the served files copied), which a test can then
// change as a new build would, served by a server of its own.
async function servedCopy() {
  const folder = mkdtempSync(join(tmpdir(), "ww-build-"));
  for (const name of readdirSync(webDir))
    if (/^(index\.html|address\.js|page\.js|sw\.js|whirlwind\.(js|wasm|data)|manifest\.webmanifest|icon.*)$/.test(name))
      copyFileSync(join(webDir, name), join(folder, name));
  const copy = spawn(process.execPath, [join(repo, "scripts/serve-web.mjs"), folder, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  copy.stdout.setEncoding("utf8");
  const address = await new Promise((found) => {
    let seen = "";
    copy.stdout.on("data", (text) => {
      seen += text;
      const port = seen.match(/http:\/\/localhost:(\d+)\//);
      if (port) found(`http://localhost:${port[1]}`);
    });
  });
  return { folder, address, stop: () => { copy.kill(); rmSync(folder, { recursive: true, force: true }); } };
}

test("a new build replaces the kept one on the next visit, and offline it is the new one that starts", async () => {
  const build = await servedCopy();
  const context = await phone();
  try {
    const page = await context.newPage();
    await page.goto(`${build.address}/?scene=Main`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();  // now through the service worker, which keeps this address too
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // The next build: another page, and a page script of the same length that
    // begins alike (as a rebuild that changes one constant gives).
    const mark = '<meta name="build" content="2">';
    writeFileSync(join(build.folder, "index.html"), readFileSync(join(build.folder, "index.html"), "utf8").replace("<head>", `<head>\n${mark}`));
    const script = readFileSync(join(build.folder, "page.js"), "utf8").split("\n");
    script[3] = "window.whirlwindBuild = 2; //".padEnd(script[3].length, "-");
    writeFileSync(join(build.folder, "page.js"), script.join("\n"));
    const which = (tab) => tab.evaluate(() => [document.querySelector('meta[name="build"]')?.content ?? "1", window.whirlwindBuild ?? 1]);
    await page.goto(`${build.address}/`);
    assert.deepEqual(await which(page), ["2", 2], "the visit after the build gets the new one");
    await context.setOffline(true);
    for (const address of [`${build.address}/?scene=Main`, `${build.address}/`]) {
      await page.goto(address);
      assert.deepEqual(await which(page), ["2", 2], `offline, ${address} starts the new build`);
    }
  } finally {
    await context.close();
    build.stop();
  }
});

test("the canvas follows the viewport's size, the button goes fullscreen, and a store link opens as its web page", async () => {
  const context = await phone();
  await context.addInitScript(() => {
    window.openedLinks = [];
    window.open = (...args) => { window.openedLinks.push(args); return null; };
  });
  const page = await context.newPage();
  await page.goto(`${origin}/?seed=7&today=2026-03-07`);
  await menuDrawn(page);
  const canvasSize = () => page.evaluate(() => [canvas.width, canvas.height]);
  for (const [width, height] of [[915, 412], [740, 360], [640, 360]]) {
    await page.setViewportSize({ width, height });
    await page.waitForFunction(([w, h]) => canvas.width === w && canvas.height === h, [width * 2, height * 2], { timeout: 10_000 })
      .catch(async () => assert.fail(`the canvas at ${await canvasSize()} for a ${width}x${height} viewport`));
  }
  assert.equal(await page.isVisible("#fullscreen"), true);
  await page.click("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 10_000 });
  await page.waitForSelector("#fullscreen", { state: "hidden", timeout: 10_000 });  // the button goes once fullscreen
  await page.evaluate(() => document.exitFullscreen());
  // The first visit's popups: the daily reward put away, then the studio's other games opened.
  await settle(page, (status) => status.scene === "Main" && status.time > 1.5, "the menu after the start-up scene");
  await page.touchscreen.tap(320, 268);  // "Collect!"
  await page.waitForTimeout(700);
  await page.touchscreen.tap(245, 262);  // "See the store"
  await page.waitForFunction(() => window.openedLinks.length > 0, null, { timeout: 10_000 });
  assert.deepEqual(await page.evaluate(() => window.openedLinks),
                   [["https://play.google.com/store/apps/search?q=pub:WhirlwindArcade", "_blank", "noopener,noreferrer"]]);
  await context.close();
});

test("the page runs a --do script as the native build does, records it, and plays a recording back", async () => {
  const script = ["stick 1 0.3", "wait 5", "stick -0.6 1", "wait 5"];
  const options = ["--scene", "City", "--seed", "7", "--today", "2026-03-07", "--frames", "1"];
  const query = new URLSearchParams([["scene", "City"], ["seed", "7"], ["today", "2026-03-07"], ["frames", "1"],
                                     ["steps-per-frame", "16"], ["record", "run.json"], ["dump-prefs", ""],
                                     ...script.map((action) => ["do", action])]).toString();
  const context = await phone();
  const page = await context.newPage();
  const inPage = await pageRun(page, query);
  const recorded = JSON.parse((await pageFile(page, "run.json")).toString("utf8"));
  const folder = mkdtempSync(join(tmpdir(), "ww-replay-"));
  try {
    const nativeRecording = join(folder, "native.json");
    const nativeLines = nativeRun(["--headless", ...options, ...script.flatMap((action) => ["--do", action]),
                                   "--record", nativeRecording, "--dump-prefs"]);
    assert.equal(lastJson(inPage), lastJson(nativeLines), "the result line");
    assert.equal(inPage.filter((line) => line.startsWith('{"')).at(-2), nativeLines.filter((line) => line.startsWith('{"')).at(-2),
                 "the saved state at the end");
    const expected = JSON.parse(readFileSync(nativeRecording, "utf8"));
    assert.deepEqual([recorded.checkpoints, recorded.finalPrefs, recorded.result],
                     [expected.checkpoints, expected.finalPrefs, expected.result], "the recording's checks");
    // The page's recording plays back natively, and the native one in the page.
    const pageRecording = join(folder, "page.json");
    writeFileSync(pageRecording, JSON.stringify(recorded));
    nativeRun(["--headless", "--replay", pageRecording]);  // throws on a mismatch (exit 3)
    await page.evaluate((text) => localStorage.setItem("whirlwind.file:native.json", text), readFileSync(nativeRecording, "utf8"));
    const replayed = await pageRun(page, "replay=native.json&steps-per-frame=16");
    assert.deepEqual(replayed.filter((line) => line.startsWith("error")), []);
    assert.equal(lastJson(replayed), lastJson(nativeLines));
  } finally {
    rmSync(folder, { recursive: true, force: true });
    await context.close();
  }
});

// Touches as a phone sends them, through the browser's own touch input.
function fingers(page, context) {
  const session = context.newCDPSession(page);
  const send = async (type, points) => (await session).send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map(([x, y, id]) => ({ x, y, id })) });
  return {
    down: (points) => send("touchStart", points),
    move: (points) => send("touchMove", points),
    up: (points) => send("touchEnd", points),
  };
}

// Waits until check holds of the game's status (matchStatus) read between frames.
async function settle(page, check, what) {
  let seen;
  for (const until = Date.now() + 30_000; Date.now() < until; await page.waitForTimeout(50)) {
    seen = await matchStatus(page).catch(() => null);
    if (seen && check(seen)) return seen;
  }
  throw new Error(`never seen: ${what} (last: ${JSON.stringify(seen)})`);
}

// The first visit's popups (the daily reward, the studio's other games) put away by taps.
async function menuReady(page) {
  await page.goto(`${origin}/?seed=7&today=2026-03-07`);
  await menuDrawn(page);
  await settle(page, (status) => status.scene === "Main" && status.time > 1.5, "the menu after the start-up scene");
  await page.touchscreen.tap(320, 268);  // "Collect!"
  await page.waitForTimeout(700);
  await page.touchscreen.tap(395, 262);  // "Not now"
  await page.waitForTimeout(700);
}


test("a tap on the menu starts City, a drag from mid-screen steers and wrecks, and neither a second finger nor a button breaks the stick", async () => {
  const context = await phone();
  const page = await context.newPage();
  await menuReady(page);
  await page.touchscreen.tap(550, 127);  // the City card
  await settle(page, (status) => status.scene === "City" && status.tornado, "City with its tornado");
  const start = await matchStatus(page);
  const touch = fingers(page, context);

  await touch.down([[320, 180, 1]]);  // mid-screen, where a put-away menu button lies
  for (let step = 1; step <= 6; ++step) await touch.move([[320 - 10 * step, 180, 1]]);
  await settle(page, (status) => status.stick[0] < -0.5, "the stick planted mid-screen pulled left");
  const held = (await matchStatus(page)).stick;
  await touch.down([[320, 180, 1], [480, 90, 2]]);  // a second finger lands and drags
  await touch.move([[320 - 60, 180, 1], [520, 60, 2]]);
  await page.waitForTimeout(300);
  assert.deepEqual((await matchStatus(page)).stick, held, "a second finger leaves the first one's stick");
  await touch.up([[520, 60, 2]]);
  await page.waitForTimeout(300);
  assert.deepEqual((await matchStatus(page)).stick, held, "lifting the second finger leaves it too");
  await settle(page, (status) => status.destroyed > 0, "destruction");
  await touch.up([[260, 180, 1]]);
  const steered = await matchStatus(page);
  assert.ok(Math.hypot(steered.tornado[0] - start.tornado[0], steered.tornado[1] - start.tornado[1]) > 2, "the tornado moved");
  assert.ok(steered.percent > start.percent);
  await settle(page, (status) => status.stick[0] === 0 && status.stick[1] === 0, "the stick let go");

  // A press on the pause button dragged off it neither steers nor pauses.
  await touch.down([[602, 37, 3]]);
  for (let step = 1; step <= 4; ++step) await touch.move([[602 - 20 * step, 37 + 30 * step, 3]]);
  await page.waitForTimeout(300);
  assert.deepEqual((await matchStatus(page)).stick, [0, 0], "a touch on a button does not steer");
  await touch.up([[522, 157, 3]]);
  const before = (await matchStatus(page)).time;
  await page.waitForTimeout(500);
  assert.ok((await matchStatus(page)).time > before, "the match goes on");
  await context.close();
});

test("a hidden page pauses and mutes, the gamepad steers, and the sound switches and volume slider reach the game", async () => {
  const context = await phone();
  await context.addInitScript(() => {
    let hidden = false;
    Object.defineProperty(document, "hidden", { get: () => hidden });
    Object.defineProperty(document, "visibilityState", { get: () => (hidden ? "hidden" : "visible") });
    window.setPageHidden = (value) => { hidden = value; document.dispatchEvent(new Event("visibilitychange")); };
    let pad = null;
    window.setGamepad = (axes) => {
      pad = axes && { id: "test pad", index: 0, connected: true, mapping: "standard", timestamp: performance.now(),
                      axes, buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    };
    navigator.getGamepads = () => [pad, null, null, null];
  });
  const page = await context.newPage();
  await menuReady(page);
  // The settings: music switched off and on, the volume slider pulled down by its knob, effects switched off.
  await page.touchscreen.tap(609, 25);
  await page.waitForTimeout(700);
  await page.touchscreen.tap(446, 169);
  await settle(page, (status) => status.sound.music === 0, "the music switched off");
  await page.touchscreen.tap(446, 169);
  await settle(page, (status) => status.sound.music === 1, "the music switched on");
  const touch = fingers(page, context);
  await touch.down([[480, 213, 1]]);  // the knob's centre, at the track's end at full volume
  for (let step = 1; step <= 5; ++step) await touch.move([[480 - 25 * step, 213, 1]]);
  await touch.up([[355, 213, 1]]);
  await settle(page, (status) => status.sound.music > 0.3 && status.sound.music < 0.7, "the music turned down");
  await page.touchscreen.tap(270, 169);
  await settle(page, (status) => status.sound.effects === false, "the effects switched off");
  await page.touchscreen.tap(484, 82);  // close the settings
  await page.waitForTimeout(500);

  // Into City by the address, where the pad steers and hiding the page stops the clock and the sound.
  await page.goto(`${origin}/?scene=City&seed=7&today=2026-03-07`);
  await settle(page, (status) => status.tornado, "City");
  await page.evaluate(() => window.setGamepad([0.9, 0, 0, 0]));
  await settle(page, (status) => status.stick[0] > 0.8, "the pad's stick");
  await page.evaluate(() => window.setGamepad([0, 0, 0, 0]));
  await settle(page, (status) => status.stick[0] === 0, "the pad let go");
  assert.equal((await matchStatus(page)).sound.master, 1);
  await page.evaluate(() => window.setPageHidden(true));
  await settle(page, (status) => status.sound.master === 0, "muted while hidden");
  const hiddenAt = (await matchStatus(page)).time;
  await page.waitForTimeout(600);
  assert.equal((await matchStatus(page)).time, hiddenAt, "the game stands still while hidden");
  await page.evaluate(() => window.setPageHidden(false));
  await settle(page, (status) => status.sound.master === 1, "the sound back");
  await settle(page, (status) => status.time > 0, "the clock going");
  const shownAt = (await matchStatus(page)).time;
  await page.waitForTimeout(400);
  assert.ok((await matchStatus(page)).time > shownAt, "the game goes on once shown");
  await context.close();
});

test("a phone held upright is asked to turn, and the game stands still until it is turned back", async () => {
  const context = await phone("pt-BR");
  const page = await context.newPage();
  await page.goto(`${origin}/?scene=City&seed=7&today=2026-03-07`);
  await settle(page, (status) => status.tornado && status.time > 0.5, "City under way");
  assert.equal(await page.isVisible("#turn"), false, "no notice on a phone held sideways");
  await page.setViewportSize({ width: 360, height: 640 });
  await page.waitForSelector("#turn", { state: "visible", timeout: 10_000 });
  assert.equal(await page.textContent("#turn"), "Gire o celular para jogar na horizontal");
  await settle(page, (status) => status.sound.master === 0, "muted while upright");
  const uprightAt = (await matchStatus(page)).time;
  await page.waitForTimeout(600);
  assert.equal((await matchStatus(page)).time, uprightAt, "the game stands still while upright");
  await page.setViewportSize({ width: 640, height: 360 });
  await page.waitForSelector("#turn", { state: "hidden", timeout: 10_000 });
  await settle(page, (status) => status.sound.master === 1, "the sound back");
  await settle(page, (status) => status.time > uprightAt, "the game going again");
  await context.close();
});

// How far two screenshots of the same size are apart: both shrunk to a
// quarter on each side (so a pixel's edge or a glyph's hinting averages
// out), then the share of cells whose colour is off by more than kCellOff in
// some channel. Swiftshader and the native software renderer round light and
// blending a little apart; a missing shadow, a missing or different text, a
// panel in the wrong place moves whole areas.
const kCellOff = 24;
async function screenDifference(page, first, second) {
  return page.evaluate(async ([a, b, off]) => {
    const cells = async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width / 4;
      canvas.height = image.height / 4;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0, canvas.width, canvas.height);
      return context.getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const [x, y] = [await cells(a), await cells(b)];
    if (x.length !== y.length) return 1;
    let apart = 0;
    for (let i = 0; i < x.length; i += 4) {
      const most = Math.max(Math.abs(x[i] - y[i]), Math.abs(x[i + 1] - y[i + 1]), Math.abs(x[i + 2] - y[i + 2]));
      if (most > off) ++apart;
    }
    return apart / (x.length / 4);
  }, [first.toString("base64"), second.toString("base64"), kCellOff]);
}

test("the page draws the menu and a match as the native renderer does, in both languages, the browser's own by default", async () => {
  const kFrames = 30;
  // Measured at 60 frames: 0.005% (menu) and 0.18% (City) apart alike; the other
  // language's text 1.8% (City) and 4.8% (menu); City's shadows left out 19.5%.
  const kMostApart = 0.01;
  const shots = [];
  for (const lang of ["en", "pt"])
    for (const scene of ["Main", "City"]) shots.push({ lang, scene, name: `${scene}-${lang}.png` });
  const folder = mkdtempSync(join(tmpdir(), "ww-shots-"));
  const context = await phone();
  const page = await context.newPage();
  try {
    // All the native pictures in one virtual screen, each at the page's canvas size.
    const runs = shots.map(({ lang, scene, name }) =>
      `"${native}" --scene ${scene} --lang ${lang} --seed 7 --today 2026-03-07 --frames ${kFrames} --window-size 1280x720 ` +
      `--prefs "${join(folder, name)}.sqlite3" --screenshot "${join(folder, name)}" > /dev/null 2>&1 || exit 1`).join("\n");
    const nativeShots = promisify(execFile)("xvfb-run", ["-a", "-s", "-screen 0 1400x800x24", "sh", "-c", runs]);
    const inPage = {};
    for (const { lang, scene, name } of shots) {
      await pageRun(page, `prefs=shot-${name}&scene=${scene}&lang=${lang}&seed=7&today=2026-03-07&frames=${kFrames}&screenshot=${name}`);
      inPage[name] = await pageFile(page, name);
    }
    // With no --lang the game speaks the browser's language.
    const inPortuguese = await phone("pt-BR");
    const fromBrowser = await inPortuguese.newPage();
    await pageRun(fromBrowser, `prefs=shot-browser-lang&scene=Main&seed=7&today=2026-03-07&frames=${kFrames}&screenshot=Main-browser.png`);
    inPage["Main-pt.png (browser language)"] = await pageFile(fromBrowser, "Main-browser.png");
    await inPortuguese.close();
    await nativeShots;
    for (const name of Object.keys(inPage)) {
      const apart = await screenDifference(page, inPage[name], readFileSync(join(folder, name.split(" ")[0])));
      assert.ok(apart <= kMostApart, `${name}: ${(apart * 100).toFixed(2)}% of the picture is off`);
    }
    // The tolerance still sees a real difference: the other language's text.
    for (const scene of ["Main", "City"]) {
      const apart = await screenDifference(page, inPage[`${scene}-en.png`], readFileSync(join(folder, `${scene}-pt.png`)));
      assert.ok(apart > kMostApart, `${scene}: English and Portuguese differ by ${(apart * 100).toFixed(2)}%`);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
    await context.close();
  }
});
