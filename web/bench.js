// The benchmark page (scripts/bench-web.sh drives it): the game with its
// frame timings on (WW_FRAME_TIMES, printed as a "frame-times:" line when the
// run ends), the command line from the address as on the game's page
// (?scene=City&frames=660&screenshot=/tmp/end.png ends after 660 frames),
// and, beside the game's own timers, the page's view of each animation frame:
// how long the browser's callback (the game's frame and emscripten's loop
// around it) ran. Everything printed is kept in window.whirlwindOutput.
"use strict";

const pageOutput = [];
window.whirlwindOutput = pageOutput;

// (#passes instead times each render pass, waited for with glFinish.)
// The time each animation-frame callback takes, in ms. With #wait in the
// address each frame is also waited for to its last pixel (a one-pixel
// readback of the game's context), as the native window's swap waits for
// Mesa's software rasteriser: the browser draws in another process, so a
// frame's callback otherwise returns long before its pixels are done, and
// with no 60 Hz cap the frames it starts are not the frames it draws.
const callbackMs = [];
window.whirlwindCallbackMs = callbackMs;
const waitForEachFrame = window.location.hash === "#wait";
const pixel = new Uint8Array(4);
function waitForTheFrame() {
  const gl = typeof GL !== "undefined" && GL.currentContext ? GL.currentContext.GLctx : null;
  if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
}
// A scene's first frame, as the game prints it, is when its commands were
// handed to the browser; the browser's GPU process may draw it long after
// (SwiftShader compiles a pipeline on its first draw). So that frame is also
// waited for to its last pixel, and the moment printed as "... drawn at".
let firstFramesSeen = 0;
function noteFirstFramesDrawn() {
  for (; firstFramesSeen < pageOutput.length; ++firstFramesSeen) {
    const found = pageOutput[firstFramesSeen].match(/^frame-times: first frame of (\S+) at /);
    if (!found) continue;
    waitForTheFrame();
    const line = `frame-times: first frame of ${found[1]} drawn at ${performance.now().toFixed(1)} ms`;
    pageOutput.push(line);
    console.log(line);
  }
}
const requestFrame = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => requestFrame((time) => {
  const start = performance.now();
  callback(time);
  if (waitForEachFrame) waitForTheFrame();
  callbackMs.push(performance.now() - start);
  noteFirstFramesDrawn();
});

var Module = {
  arguments: commandLineFromAddress(window.location.search),
  canvas: document.getElementById("canvas"),
  preRun: [() => { ENV.WW_FRAME_TIMES = window.location.hash === "#passes" ? "passes" : "1"; }],
  print: (line) => { pageOutput.push(line); console.log(line); },
  printErr: (line) => { pageOutput.push(line); console.warn(line); },
};

const script = document.createElement("script");
script.src = "whirlwind.js";
script.async = true;
document.body.appendChild(script);
