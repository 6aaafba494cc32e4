// The engine's unit tests built for the browser (tests_<module>.js, see
// cmake/WebUnitTests.cmake) and run under node, one process per module, all
// at once. What they leave out is listed with its reason in unit-skips.txt
// and printed here as skipped. Run by ./test after the web_unit_tests target:
//   node --test tests/web/unit.test.mjs
// WW_WEB_DIR (build-web) names the build.
import { execFile } from "node:child_process";
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { availableParallelism } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, "../..");
const webDir = resolve(repo, process.env.WW_WEB_DIR ?? "build-web");

// "<module> <tests/...cpp or a GoogleTest pattern> <reason>" per line.
function readSkips() {
  const skips = [];
  for (const line of readFileSync(join(here, "unit-skips.txt"), "utf8").split("\n")) {
    const found = line.match(/^([a-z_]+)\s+(\S+)\s+(.+)$/);
    if (found) skips.push({ module: found[1], what: found[2], reason: found[3].trim(), isFile: found[2].endsWith(".cpp") });
  }
  return skips;
}

// Every tests/platform/<module> folder with a test file the browser build keeps.
function expectedModules(skips) {
  const leftOut = new Set(skips.filter((skip) => skip.isFile).map((skip) => skip.what));
  const platformTests = join(repo, "tests/platform");
  return readdirSync(platformTests, { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .map((entry) => entry.name)
    .filter((module) => readdirSync(join(platformTests, module), { recursive: true })
      .some((file) => String(file).endsWith(".cpp") && !leftOut.has(`tests/platform/${module}/${file}`)))
    .sort();
}

function runModule(module, patterns) {
  const args = ["--no-experimental-fetch", join(webDir, `tests_${module}.js`), "--gtest_brief=1"];
  if (patterns.length > 0) args.push(`--gtest_filter=-${patterns.join(":")}`);
  return new Promise((done) => {
    execFile(process.execPath, args, { cwd: webDir, maxBuffer: 64 << 20 }, (error, stdout, stderr) =>
      done({ code: error ? error.code ?? 1 : 0, output: stdout + stderr }));
  });
}

const skips = readSkips();

test("the engine's unit tests pass compiled to WebAssembly", { concurrency: availableParallelism() }, async (t) => {
  const runs = [];
  for (const skip of skips)
    runs.push(t.test(`tests_${skip.module}: ${skip.what}`, { skip: skip.reason }, () => {}));
  for (const module of expectedModules(skips)) {
    const patterns = skips.filter((skip) => skip.module === module && !skip.isFile).map((skip) => skip.what);
    runs.push(t.test(`tests_${module}`, async () => {
      assert.ok(existsSync(join(webDir, `tests_${module}.js`)), `build tests_${module} first (the web_unit_tests target)`);
      const { code, output } = await runModule(module, patterns);
      assert.equal(code, 0, output);
      assert.match(output, /\[  PASSED  \] \d+ test/, output);
    }));
  }
  await Promise.all(runs);
});
