// The browser's own floor for the benchmark (bench/web/bench-web.mjs): a
// canvas the size of the game's, the same WebGL 2 context, and frames that
// do nothing of the game's. "#clear": clear it and read one pixel back (the
// wait each benchmark frame makes); "#fill": one flat triangle over the
// whole canvas as well, what any full-window pass costs at the least. Prints
// "frame-times: {...}" with the median time between frames, as the game does.
"use strict";

const kFrames = 400;
const kSettling = 30;
const canvas = document.getElementById("canvas");
canvas.width = Math.round(canvas.clientWidth * window.devicePixelRatio);
canvas.height = Math.round(canvas.clientHeight * window.devicePixelRatio);
const gl = canvas.getContext("webgl2", { alpha: false, depth: true, stencil: true, antialias: false });
const fill = window.location.hash === "#fill";

function coveringProgram() {
  const compile = (type, source) => {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    return shader;
  };
  const program = gl.createProgram();
  gl.attachShader(program, compile(gl.VERTEX_SHADER, `#version 300 es
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}`));
  gl.attachShader(program, compile(gl.FRAGMENT_SHADER, `#version 300 es
precision mediump float;
uniform float uShade;
out vec4 fragColor;
void main() { fragColor = vec4(uShade, 0.5, 0.2, 1.0); }`));
  gl.linkProgram(program);
  return program;
}

const program = coveringProgram();
const shade = gl.getUniformLocation(program, "uShade");
const vertexArray = gl.createVertexArray();
const pixel = new Uint8Array(4);
const gaps = [];
let frame = 0, last = 0;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Each frame's colour changes, so no frame is the same as the one before.
function drawFrame() {
  gl.clearColor((frame % 50) / 50, 0.2, 0.3, 1);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT | gl.STENCIL_BUFFER_BIT);
  if (fill) {
    gl.useProgram(program);
    gl.bindVertexArray(vertexArray);
    gl.uniform1f(shade, (frame % 7) / 7);
    gl.drawArrays(gl.TRIANGLES, 0, 3);
  }
  gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
}

function onFrame() {
  drawFrame();
  const end = performance.now();
  if (frame > kSettling) gaps.push(end - last);
  last = end;
  if (++frame <= kFrames + kSettling) {
    window.requestAnimationFrame(onFrame);
    return;
  }
  const line = `frame-times: ${JSON.stringify({ frames: gaps.length, frameMs: median(gaps) })}`;
  window.whirlwindOutput = [line];
  console.log(line);
}

window.whirlwindOutput = [];
window.requestAnimationFrame(onFrame);
