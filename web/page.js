// The page around the game: the command line from the address
// (?scene=City&seed=7&headless&bot is --scene City --seed 7 --headless --bot),
// the game's output kept for whoever drives the page, the loading note and
// the fullscreen button (shown where the browser can go fullscreen and the
// page is not already).
"use strict";

function commandLineFromAddress(search) {
  const args = [];
  for (const [name, value] of new URLSearchParams(search)) {
    if (!/^[a-z][a-z0-9-]*$/.test(name)) continue;
    args.push("--" + name);
    if (value !== "") args.push(value);
  }
  return args;
}

const pageOutput = [];
window.whirlwindOutput = pageOutput;

var Module = {
  arguments: commandLineFromAddress(window.location.search),
  canvas: document.getElementById("canvas"),
  print: (line) => { pageOutput.push(line); console.log(line); },
  printErr: (line) => { pageOutput.push(line); console.warn(line); },
  onRuntimeInitialized: () => { document.getElementById("status").remove(); },
};

document.getElementById("canvas").addEventListener("contextmenu", (event) => event.preventDefault());

function showFullscreenButton() {
  const button = document.getElementById("fullscreen");
  const can = document.fullscreenEnabled && document.documentElement.requestFullscreen;
  button.hidden = !can || document.fullscreenElement !== null;
}
document.getElementById("fullscreen").addEventListener("click", () => {
  document.documentElement.requestFullscreen().catch(() => {});
});
document.addEventListener("fullscreenchange", showFullscreenButton);
showFullscreenButton();
