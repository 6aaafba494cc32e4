// The page around the game: the command line from the address (address.js)
// (?scene=City&seed=7&headless&bot is --scene City --seed 7 --headless --bot),
// the game's output kept for whoever drives the page, the loading note, the
// fullscreen button (shown where the browser can go fullscreen and the page
// is not already), and one owner per saved state: a second tab on the same
// store is told the game is open elsewhere and never starts. Sound starts
// with the first gesture the browser accepts for it. The service worker
// (sw.js) keeps the game for offline play. Files the command line names
// come back to the page once the game's frames end: a --screenshot or a
// --record is kept in window.whirlwindFiles and offered as a download, and a
// recording is also kept in the page's storage, so a later ?replay=NAME
// plays it back. The game is laid out for a landscape screen: a phone held
// upright is asked to turn, and the game holds still until it does.
"use strict";

// Browsers let sound start only from a gesture that counts as one (a tap's
// end, a click, a key; not a touch's start), so every audio context the game
// makes is resumed on each such gesture until it runs.
const pageAudioContexts = [];
for (const name of ["AudioContext", "webkitAudioContext"]) {
  const Original = window[name];
  if (!Original) continue;
  window[name] = class extends Original {
    constructor(...args) {
      super(...args);
      pageAudioContexts.push(this);
    }
  };
}
function resumeSound() {
  for (const context of pageAudioContexts)
    if (context.state === "suspended") context.resume().catch(() => {});
}
for (const gesture of ["pointerup", "touchend", "click", "keydown"])
  window.addEventListener(gesture, resumeSound, { capture: true, passive: true });
window.whirlwindSoundState = () => pageAudioContexts.map((context) => context.state);

const pageOutput = [];
window.whirlwindOutput = pageOutput;

var Module = {
  arguments: commandLineFromAddress(window.location.search),
  canvas: document.getElementById("canvas"),
  print: (line) => { pageOutput.push(line); console.log(line); },
  printErr: (line) => { pageOutput.push(line); console.warn(line); },
  onRuntimeInitialized: () => { document.getElementById("status").remove(); },
};

const kKeptFilePrefix = "whirlwind.file:";
const keptFiles = {};
window.whirlwindFiles = keptFiles;
window.whirlwindFramesEnded = false;

function optionValue(args, name) {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : null;
}

function readKeptFile(name) {
  try { return localStorage.getItem(kKeptFilePrefix + name); } catch { return null; }
}

// A recording made by an earlier visit goes where the game looks for it.
Module.preRun = [() => {
  const name = optionValue(Module.arguments, "--replay");
  const text = name === null ? null : readKeptFile(name);
  if (text !== null) Module.FS.writeFile(name, text);
}];

function offerDownload(name, bytes) {
  let list = document.getElementById("files");
  if (!list) {
    list = document.createElement("div");
    list.id = "files";
    document.body.appendChild(list);
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes]));
  link.download = name.split("/").pop();
  link.textContent = link.download;
  list.appendChild(link);
}

Module.onFramesEnded = () => {
  for (const option of ["--screenshot", "--record"]) {
    const name = optionValue(Module.arguments, option);
    if (name === null) continue;
    let bytes;
    try { bytes = Module.FS.readFile(name); } catch { continue; }  // the game said why it wrote none
    keptFiles[name] = bytes;
    offerDownload(name, bytes);
    if (option === "--record") {
      try { localStorage.setItem(kKeptFilePrefix + name, new TextDecoder().decode(bytes)); } catch {}
    }
  }
  window.whirlwindFramesEnded = true;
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

function inPortuguese() {
  const asked = Module.arguments.indexOf("--lang");
  if (asked >= 0) return Module.arguments[asked + 1] === "pt";
  return (navigator.language || "").toLowerCase().startsWith("pt");
}

// A phone (a coarse pointer) held upright: the notice covers the page, and
// the game, asking window.whirlwindTurnedAway each frame, holds still as it
// does when the page is hidden.
const uprightPhone = window.matchMedia("(orientation: portrait) and (pointer: coarse)");
window.whirlwindTurnedAway = () => uprightPhone.matches;
function showTurnNotice() {
  document.getElementById("turn-text").textContent =
      inPortuguese() ? "Gire o celular para jogar na horizontal" : "Turn your phone sideways to play";
  document.getElementById("turn").hidden = !uprightPhone.matches;
}
uprightPhone.addEventListener("change", showTurnNotice);
showTurnNotice();

// Called by the game when the browser refuses to keep its progress (storage full or disabled).
window.whirlwindCannotSave = () => {
  if (document.getElementById("cannot-save")) return;
  const notice = document.createElement("div");
  notice.id = "cannot-save";
  notice.textContent = inPortuguese() ? "Não é possível salvar o progresso neste navegador."
                                      : "Progress cannot be saved in this browser.";
  document.body.appendChild(notice);
};

function storeName(args) {
  return optionValue(args, "--prefs") ?? "whirlwind";
}

function startGame() {
  const script = document.createElement("script");
  script.src = "whirlwind.js";
  script.async = true;
  document.body.appendChild(script);
}

function tellOpenElsewhere() {
  const portuguese = inPortuguese();
  const status = document.getElementById("status");
  status.id = "elsewhere";
  status.textContent = portuguese ? "O jogo já está aberto em outra aba." : "The game is open in another tab.";
  pageOutput.push("page: the saved state is in use by another tab; the game was not started");
}

// The lock is the browser's: it is let go when the owning tab closes or crashes.
if (navigator.locks) {
  navigator.locks.request("whirlwind-store:" + storeName(Module.arguments), { ifAvailable: true }, (lock) => {
    if (!lock) {
      tellOpenElsewhere();
      return undefined;
    }
    startGame();
    return new Promise(() => {});
  });
} else {
  startGame();
}

if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
