// The browser build's start-up alone, one build against another taken turn
// about: each round opens the benchmark page (web/bench.html) cold in a new
// headless Chromium context (SwiftShader) for each build in turn, and reads
// when the game's first frame (the start-up scene) and the menu's first frame
// were drawn to their last pixel (the page waits for each scene's first
// frame), in ms since the address was opened. The browser paces its frames
// as a browser does (the display's rate), unlike the frame-time benchmark's
// unthrottled frames: unthrottled, the start-up scene's cheap frames come
// hundreds a second and queue seconds of drawing in the GPU process ahead of
// the menu's first frame, which no browser showing the page would do.
// Prints each round, the medians and the median of the rounds' differences,
// and one JSON line.
//   node bench/web/bench-web-start.mjs WEB_DIR [OTHER_WEB_DIR] [ROUNDS]
import { chromium, lineStarting as printed, startServer } from "./page-server.mjs";

const given = process.argv.slice(2);
const rounds = /^\d+$/.test(given.at(-1) ?? "") ? Number(given.pop()) : 5;
const dirs = given.length ? given : ["build-web"];
const kTimeout = 120_000;

const lineStarting = (page, prefix) => printed(page, prefix, { timeout: kTimeout, polling: 50 });

const msIn = (line) => Number(line.match(/ at ([\d.]+) ms/)[1]);

async function startUp(browser, origin) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  try {
    const page = await context.newPage();
    await page.goto(`${origin}/bench.html`);
    const menu = await lineStarting(page, "frame-times: first frame of Main drawn at ");
    const first = await lineStarting(page, "frame-times: first frame of Boot drawn at ");
    const menuHandedOver = await lineStarting(page, "frame-times: first frame of Main at ");
    return { firstFrameMs: msIn(first), menuMs: msIn(menu), menuHandedOverMs: msIn(menuHandedOver) };
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const servers = [];
const browser = await chromium.launch({
  executablePath: process.env.WW_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
try {
  for (const dir of dirs) servers.push(await startServer(dir));
  const runs = dirs.map(() => []);
  for (let round = 1; round <= rounds; ++round) {
    const order = round % 2 ? dirs.map((_, i) => i) : dirs.map((_, i) => dirs.length - 1 - i);
    for (const i of order) runs[i].push(await startUp(browser, servers[i].origin));
    console.log(`${round} ` + dirs.map((dir, i) => `${dir}: first frame ${runs[i].at(-1).firstFrameMs.toFixed(0)} ms, ` +
                                                   `menu ${runs[i].at(-1).menuMs.toFixed(0)} ms (handed over ${runs[i].at(-1).menuHandedOverMs.toFixed(0)})`).join(" | "));
  }
  const summary = dirs.map((dir, i) => ({ dir, firstFrameMs: median(runs[i].map((r) => r.firstFrameMs)),
                                          menuMs: median(runs[i].map((r) => r.menuMs)) }));
  for (const s of summary)
    console.log(`median of ${rounds}: ${s.dir}: first frame ${s.firstFrameMs.toFixed(0)} ms, menu ${s.menuMs.toFixed(0)} ms`);
  if (dirs.length === 2) {
    const menuDifference = median(runs[1].map((r, round) => r.menuMs - runs[0][round].menuMs));
    const firstDifference = median(runs[1].map((r, round) => r.firstFrameMs - runs[0][round].firstFrameMs));
    console.log(`${dirs[1]} against ${dirs[0]}, median of the rounds' differences: first frame ` +
                `${firstDifference.toFixed(0)} ms, menu ${menuDifference.toFixed(0)} ms`);
  }
  console.log(JSON.stringify({ rounds, summary, runs }));
} finally {
  await browser.close();
  for (const { server } of servers) server.kill();
}
