// The browser beside the desktop, run by scripts/bench-web.sh: City at Medium
// at 1280x720 on software renderers on both sides, the native game under
// Xvfb (Mesa's llvmpipe) and the benchmark page (web/bench.html) in Debian's
// headless Chromium (SwiftShader) driven by playwright-core from tests/web/,
// in interleaved rounds, each run the same seed and the same 660 fixed-step
// frames with the game's frame timings on (WW_FRAME_TIMES). Both let frames
// run as fast as they draw (no vsync, no 60 Hz cap in the browser), and both
// wait for each frame's last pixel before the next (the native swap does; the
// page reads one pixel back, web/bench.js), so a frame's time is its whole
// drawing, not only the commands handed to the browser's GPU process. Each
// round also runs both with every render pass waited for and timed, and the
// browser's floor (web/bench-floor.html: the same canvas cleared, or covered
// once, with no game). Then the page opened cold until its menu's first frame
// was drawn to its last pixel, and the game's own page too, in a second
// browser that paces its frames as a browser showing the page does
// (unthrottled, the start-up scene's cheap frames queue seconds of GPU work
// ahead of the menu; bench-web-start.mjs). Prints each round and the medians
// over the rounds, and one JSON line with them.
//   node bench/web/bench-web.mjs NATIVE_BINARY WEB_DIR [ROUNDS]
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { chromium, lineStarting as printed, startServer } from "./page-server.mjs";
const [native, webDir, roundsGiven = "3"] = process.argv.slice(2);
const rounds = Number(roundsGiven);
const frames = 660;  // 60 settling frames after the load, then 600 measured
const kTimeout = 300_000;

const lineStarting = (page, prefix) => printed(page, prefix, { timeout: kTimeout, polling: 100 });

// City's frames: the game's own medians and the page's callback median, the settling frames left out.
// `how` is "wait" (each frame waited for) or "passes" (each pass waited for and timed).
async function matchFrames(page, how = "wait") {
  await page.goto(`${origin}/bench.html?scene=City&seed=7&frames=${frames}&screenshot=/tmp/end.png#${how}`);
  const line = await lineStarting(page, "frame-times: {");
  const report = JSON.parse(line.slice("frame-times: ".length));
  const callbacks = await page.evaluate(() => window.whirlwindCallbackMs.slice());
  const settled = callbacks.slice(Math.min(callbacks.length - 1, 62), -1).sort((a, b) => a - b);
  report.callbackMs = settled.length ? settled[Math.floor(settled.length / 2)] : 0;
  return report;
}

// The browser's own floor (web/bench-floor.html): frames of the same canvas
// and context that only clear it and read a pixel back ("clear"), or also
// cover it with one flat triangle ("fill"). Median ms between frames.
async function floorFrames(page, how) {
  await page.goto(`${origin}/bench-floor.html#${how}`);
  const line = await lineStarting(page, "frame-times: {");
  return JSON.parse(line.slice("frame-times: ".length)).frameMs;
}

// The page opened with nothing cached, until the menu (Main) is first drawn
// (web/bench.js waits for each scene's first frame to its last pixel).
async function startUp(page) {
  await page.goto(`${origin}/bench.html`);
  const line = await lineStarting(page, "frame-times: first frame of Main drawn at ");
  const loader = await lineStarting(page, "frame-times: first frame of Boot drawn at ");
  return { menuMs: Number(line.match(/at ([\d.]+) ms/)[1]), firstFrameMs: Number(loader.match(/at ([\d.]+) ms/)[1]) };
}

// The game's own page (index.html) opened as a first visit, its service
// worker installing beside it: when the game's first frame and the menu's
// first frame were drawn, in ms since the address was opened, read from the
// page's animation frames (each one's end, waited for to its last pixel)
// and the game's status.
async function pageStartUp(page) {
  await page.addInitScript(() => {
    const seen = {};
    window.whirlwindStartUp = seen;
    const pixel = new Uint8Array(4);
    const drawn = () => {
      const gl = document.getElementById("canvas").getContext("webgl2");
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      return performance.now();
    };
    const requestFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => requestFrame((time) => {
      callback(time);
      if (seen.menuMs !== undefined || typeof Module === "undefined" || !Module.calledRun) return;
      seen.firstFrameMs ??= drawn();
      if (JSON.parse(Module.ccall("whirlwind_match_status", "string", [], [])).scene === "Main") seen.menuMs = drawn();
    });
  });
  await page.goto(`${origin}/`);
  const seen = await page.waitForFunction(() => window.whirlwindStartUp.menuMs !== undefined && window.whirlwindStartUp,
                                          null, { timeout: kTimeout, polling: 100 });
  return seen.jsonValue();
}

// The native game in a 1280x720 window on Xvfb, on a fresh saved state.
function nativeFrames(timings = "1") {
  const scratch = mkdtempSync(join(tmpdir(), "ww-bench-"));
  try {
    const output = execFileSync("xvfb-run", ["-a", "-s", "-screen 0 1280x720x24", native, "--scene", "City", "--seed", "7",
                                             "--frames", String(frames), "--screenshot", join(scratch, "end.png"),
                                             "--prefs", join(scratch, "prefs.sqlite3")],
                                { env: { ...process.env, WW_FRAME_TIMES: timings }, encoding: "utf8", maxBuffer: 16 << 20 });
    const line = output.split("\n").find((text) => text.startsWith("frame-times: {"));
    if (!line) throw new Error(`the native game printed no frame times:\n${output}`);
    return JSON.parse(line.slice("frame-times: ".length));
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

async function inBrowser(browser, measure) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  try {
    return await measure(await context.newPage());
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const fixed = (value, digits = 2) => value.toFixed(digits).padStart(8);

const { server, origin } = await startServer(webDir);
const browser = await chromium.launch({
  executablePath: process.env.WW_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
         "--disable-gpu-vsync", "--disable-frame-rate-limit"],
});
const pacedBrowser = await chromium.launch({
  executablePath: process.env.WW_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
try {
  const natives = [], pages = [], starts = [], gameStarts = [], passRuns = [], floors = [];
  console.log("City at Medium, 1280x720, 600 frames a run after 60 settling ones; ms, medians over the frames");
  console.log("round       frame   own work   tick  gather  render call  page callback   (native | browser)");
  for (let round = 1; round <= rounds; ++round) {
    const mine = nativeFrames();
    const page = await inBrowser(browser, matchFrames);
    const start = await inBrowser(pacedBrowser, startUp);
    const gameStart = await inBrowser(pacedBrowser, pageStartUp);
    natives.push(mine);
    pages.push(page);
    starts.push(start);
    gameStarts.push(gameStart);
    for (const [side, r] of [["native ", mine], ["browser", page]])
      console.log(`${round} ${side} ${fixed(r.frameMs)} ${fixed(r.ownMs)} ${fixed(r.tickMs)} ${fixed(r.gatherMs)} ${fixed(r.renderMs)}` +
                  `${r.callbackMs !== undefined ? fixed(r.callbackMs) : ""}`);
    const minePasses = nativeFrames("passes");
    const pagePasses = await inBrowser(browser, (tab) => matchFrames(tab, "passes"));
    passRuns.push({ native: minePasses, browser: pagePasses });
    const floor = { clearMs: await inBrowser(browser, (tab) => floorFrames(tab, "clear")),
                    fillMs: await inBrowser(browser, (tab) => floorFrames(tab, "fill")) };
    floors.push(floor);
    console.log(`${round} browser floor, no game: clear and a pixel read back ${floor.clearMs.toFixed(1)} ms a frame; ` +
                `with one flat fill of the canvas ${floor.fillMs.toFixed(1)} ms`);
    for (const [side, r] of [["native ", minePasses], ["browser", pagePasses]])
      console.log(`${round} ${side} each pass waited for: frame ${r.frameMs.toFixed(1)} ms; ` +
                  Object.entries(r.passesMs).map(([pass, ms]) => `${pass} ${ms.toFixed(1)}`).join(", "));
    console.log(`${round} browser start: first frame ${start.firstFrameMs.toFixed(0)} ms, menu drawn ${start.menuMs.toFixed(0)} ms after the address was opened` +
                `; the game's page: ${gameStart.firstFrameMs.toFixed(0)} ms and ${gameStart.menuMs.toFixed(0)} ms`);
  }
  const pick = (list, key) => median(list.map((r) => r[key]));
  const summary = {
    nativeFrameMs: pick(natives, "frameMs"), browserFrameMs: pick(pages, "frameMs"),
    nativeOwnMs: pick(natives, "ownMs"), browserOwnMs: pick(pages, "ownMs"),
    browserTickMs: pick(pages, "tickMs"), browserGatherMs: pick(pages, "gatherMs"), browserRenderMs: pick(pages, "renderMs"),
    browserCallbackMs: pick(pages, "callbackMs"), nativeTickMs: pick(natives, "tickMs"), nativeGatherMs: pick(natives, "gatherMs"),
    menuMs: pick(starts, "menuMs"), firstFrameMs: pick(starts, "firstFrameMs"),
    pageMenuMs: pick(gameStarts, "menuMs"), pageFirstFrameMs: pick(gameStarts, "firstFrameMs"),
  };
  summary.ratio = summary.browserFrameMs / summary.nativeFrameMs;
  summary.browserClearMs = pick(floors, "clearMs");
  summary.browserFillMs = pick(floors, "fillMs");
  summary.nativePassedFrameMs = median(passRuns.map((r) => r.native.frameMs));
  summary.browserPassedFrameMs = median(passRuns.map((r) => r.browser.frameMs));
  summary.passedRatio = summary.browserPassedFrameMs / summary.nativePassedFrameMs;
  console.log(`\nmedian of ${rounds} rounds: frame ${summary.browserFrameMs.toFixed(1)} ms in the browser against ` +
              `${summary.nativeFrameMs.toFixed(1)} ms native: ${summary.ratio.toFixed(2)}x (aim: 1.3x at most)`);
  console.log(`the browser's floor with no game: ${summary.browserClearMs.toFixed(1)} ms a frame to clear the canvas and read a ` +
              `pixel back, ${summary.browserFillMs.toFixed(1)} ms with one flat fill of it (${(summary.browserClearMs / summary.nativeFrameMs).toFixed(2)}x ` +
              `and ${(summary.browserFillMs / summary.nativeFrameMs).toFixed(2)}x the native game's whole frame)`);
  console.log(`with each pass waited for instead (glFinish after each): ${summary.browserPassedFrameMs.toFixed(1)} ms against ` +
              `${summary.nativePassedFrameMs.toFixed(1)} ms: ${summary.passedRatio.toFixed(2)}x`);
  console.log(`the game's own work in the browser: tick ${summary.browserTickMs.toFixed(2)} + gather ` +
              `${summary.browserGatherMs.toFixed(2)} = ${(summary.browserTickMs + summary.browserGatherMs).toFixed(2)} ms a frame ` +
              `(aim: under 2 ms); the whole frame function ${summary.browserOwnMs.toFixed(2)} ms with its GL calls`);
  console.log(`the game's first frame ${summary.firstFrameMs.toFixed(0)} ms after opening the address (aim: under 1500 ms), ` +
              `the menu's (after the start-up scene's 1.25 s pause) ${summary.menuMs.toFixed(0)} ms, each drawn to its last pixel; on the game's own page, ` +
              `its service worker installing: ${summary.pageFirstFrameMs.toFixed(0)} and ${summary.pageMenuMs.toFixed(0)} ms`);
  console.log(JSON.stringify(summary));
} finally {
  await browser.close();
  await pacedBrowser.close();
  server.kill();
}
