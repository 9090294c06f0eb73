// The page: the list of programs, and the chosen one running in the
// emulator with its screen in the canvas, its console text and its exit
// status below, the keyboard and the mouse passed to it.
import {
  DEFAULT_CYCLES, DEFAULT_MEMSIZE, RunError, SOUND_RATE, checkDataFile, checkProgramName, startProgram, waitForExit,
  withTimeout, writtenFiles,
} from "./dos_session.js";
import { emulatorKey } from "./key_codes.js";
import { SoundOut } from "./sound_out.js";
import { readZip } from "./zip_reader.js";
import { fitPicture, pictureScaler } from "./picture_scaling.js";

const $ = (id) => document.getElementById(id);
const canvas = $("screen");
const context = canvas.getContext("2d");

// The page's state for a reader and for the tests: loading, idle, running,
// ended (status 0), failed (a non-zero status) or error (no run at all).
function setState(state, text) {
  document.body.dataset.state = state;
  $("state").textContent = text;
}

function showError(message) {
  $("error").textContent = message;
  $("error").hidden = false;
}

async function fetchBytes(url, what) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), 20000);
  try {
    const response = await fetch(url, { signal: abort.signal });
    if (!response.ok) throw new RunError(`${what}: the site answered ${response.status} ${response.statusText}`);
    return new Uint8Array(await response.arrayBuffer());
  } catch (e) {
    throw e instanceof RunError ? e : new RunError(`${what}: ${e.name === "AbortError" ? "no answer after 20 s" : e.message}`);
  } finally {
    clearTimeout(timer);
  }
}

// The examples first, each with its thumbnail and a line of what it shows,
// then the other programs, each with its line.
function listPrograms(names, current, notes) {
  const examples = names.filter((name) => name in (notes.examples ?? {}));
  const others = names.filter((name) => !examples.includes(name));
  const about = (name) => {
    if (notes.examples?.[name]) return notes.examples[name];
    const kind = Object.entries(notes.programs ?? {}).find(([prefix]) => name.startsWith(prefix));
    const target = Object.entries(notes.targets ?? {}).find(([suffix]) => name.replace(/\.(COM|EXE)$/, "").endsWith(suffix));
    return kind ? `${kind[1]}${target ? `, on ${target[1]}` : ""}.` : "";
  };
  const entry = (name, thumbnail) => {
    const link = document.createElement("a");
    link.href = `?run=${encodeURIComponent(name)}`;
    if (name === current) link.setAttribute("aria-current", "page");
    if (thumbnail) {
      const image = document.createElement("img");
      image.src = `thumbnails/${name.replace(/\.(COM|EXE)$/, ".png")}`;
      image.alt = "";
      image.width = 160;
      image.height = 100;
      image.loading = "lazy";
      image.addEventListener("error", () => image.remove());
      link.append(image);
    }
    const title = document.createElement("span");
    title.className = "name";
    title.textContent = name;
    link.append(title);
    const item = document.createElement("li");
    item.append(link);
    const line = about(name);
    if (line) {
      const text = document.createElement("p");
      text.className = "about";
      text.textContent = line;
      item.append(text);
    }
    return item;
  };
  $("examples").append(...examples.map((name) => entry(name, true)));
  $("programs").append(...others.map((name) => entry(name, false)));
  $("examples-title").hidden = examples.length === 0;
}

function whole(params, name, fallback) {
  const value = params.get(name);
  return value === null ? fallback : Number(value);
}

// The emulator's frames drawn into the canvas, at most once per display
// frame. The canvas holds one pixel for each of the screen's device pixels
// (its CSS size times the device-pixel ratio, followed as the window or the
// zoom changes), so the page's sharp scaling is what shows: the browser
// scales nothing again.
function showFrames(ci) {
  let scaler = null, size = null, latest = null, pending = false, image = null;
  const draw = () => {
    pending = false;
    if (!latest || !size) return;
    const bytesPerPixel = latest.length / (size.width * size.height);
    if (bytesPerPixel !== 3 && bytesPerPixel !== 4) return;
    if (!image || image.width !== canvas.width || image.height !== canvas.height) {
      image = context.createImageData(canvas.width, canvas.height);
      scaler = null;
    }
    scaler ??= pictureScaler(size.width, size.height, canvas.width, canvas.height);
    scaler(latest, bytesPerPixel, image.data);
    context.putImageData(image, 0, 0);
    canvas.dataset.drawn = `${size.width}x${size.height}`;
  };
  const redraw = () => {
    if (!pending) {
      pending = true;
      requestAnimationFrame(draw);
    }
  };
  followDevicePixels(redraw);
  // The frame's size on the canvas, for a reader of the page (and its tests).
  // The emulator may send a new mode's first frame before its size, and
  // then nothing until the screen changes again: the frame waiting is drawn
  // as soon as its size is known.
  const setSize = (width, height) => {
    size = { width, height };
    scaler = null;
    canvas.dataset.frame = `${width}x${height}`;
    redraw();
  };
  ci.events().onFrameSize(setSize);
  ci.events().onFrame((rgb, rgba) => {
    latest = rgb ?? rgba;
    if (!size) setSize(ci.width(), ci.height());
    redraw();
  });
  return {
    size: () => size,
    // The last frame as an image of its own size (RGBA), or null.
    frame() {
      if (!latest || !size) return null;
      const bytesPerPixel = latest.length / (size.width * size.height);
      if (bytesPerPixel !== 3 && bytesPerPixel !== 4) return null;
      const picture = new ImageData(size.width, size.height);
      for (let i = 0, o = 0; o < picture.data.length; i += bytesPerPixel, o += 4) {
        picture.data.set(latest.subarray(i, i + 3), o);
        picture.data[o + 3] = 255;
      }
      return picture;
    },
    // Draws the emulator's last frame now (at the end of a run).
    show(rgba, width, height) {
      if (size?.width !== width || size?.height !== height) setSize(width, height);
      latest = rgba;
      draw();
    },
  };
}

let followed = null;
// The canvas's backing store kept at its size in device pixels, and the
// canvas laid on whole device pixels: sized in them (4:3, as wide as its box
// allows) and moved by less than a device pixel to start on one, since a
// canvas whose edges fall between device pixels is scaled again by the
// browser.
function followDevicePixels(changed) {
  followed = changed;
  if (canvas.dataset.following) return;
  canvas.dataset.following = "yes";
  const box = $("screen-box");
  const measure = () => {
    const ratio = devicePixelRatio;
    let width, height;
    if (document.fullscreenElement === canvas) {
      canvas.style.cssText = "";
      const css = canvas.getBoundingClientRect();
      width = Math.round(css.width * ratio);
      height = Math.round(css.height * ratio);
    } else {
      const css = box.getBoundingClientRect();
      width = Math.floor(css.width * ratio + 0.01);
      height = Math.round((width * 3) / 4);
      const left = (css.left + scrollX) * ratio, top = (css.top + scrollY) * ratio;
      const nudge = (at) => (Math.ceil(at - 0.01) - at > 0 ? (Math.ceil(at - 0.01) - at) / ratio : 0);
      canvas.style.width = `${width / ratio}px`;
      canvas.style.height = `${height / ratio}px`;
      canvas.style.marginLeft = `${nudge(left)}px`;
      canvas.style.marginTop = `${nudge(top)}px`;
    }
    if (width <= 0 || height <= 0 || (width === canvas.width && height === canvas.height)) return;
    canvas.width = width;
    canvas.height = height;
    followed?.();
  };
  // The box's size, the page above it (which moves it) and the window.
  const observer = new ResizeObserver(measure);
  observer.observe(box);
  observer.observe(document.body);
  addEventListener("resize", measure);
  document.addEventListener("fullscreenchange", measure);
  // A change of zoom or of screen changes the ratio and maybe not the CSS size.
  const watchRatio = () => {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
      measure();
      watchRatio();
    }, { once: true });
  };
  watchRatio();
  measure();
}

// The mouse over the picture, as the frame pixel under it; the emulator
// takes a position from 0 to 1 each way and multiplies it by the driver's
// largest coordinate (319 or 639 across, 199 down), so the pixel's centre is
// sent as a share of that largest coordinate, not of the width.
function framePosition(event, frameSize) {
  const size = frameSize() ?? { width: 320, height: 200 };
  const bounds = canvas.getBoundingClientRect();
  const where = fitPicture(canvas.width, canvas.height, size.width, size.height);
  const along = (offset, start, length, pixels) => {
    const pixel = Math.min(Math.max(Math.floor(((offset - start) * pixels) / length), 0), pixels - 1);
    return pixels > 1 ? Math.min((pixel + 0.5) / (pixels - 1), 1) : 0;
  };
  return [
    along(((event.clientX - bounds.left) * canvas.width) / bounds.width, where.x, where.width, size.width),
    along(((event.clientY - bounds.top) * canvas.height) / bounds.height, where.y, where.height, size.height),
  ];
}

// The browser's buttons (bits of PointerEvent.buttons: left, right, middle)
// by the emulator's numbers for them.
const BUTTONS = [[1, 0], [2, 1], [4, 2]];
// A tap: the finger moved less than this (CSS pixels); the click it makes is
// held this long, some frames of the 70 Hz display.
const TAP_SLOP = 10;
const TAP_HOLD_MS = 120;

// The on-screen keys show on a touch screen, and once a finger touches the
// screen on any other.
function showTouchKeys(event) {
  if (event?.pointerType === "touch" || matchMedia("(pointer: coarse)").matches) $("touch-keys").hidden = false;
}

// The key that gives the keyboard back to the page while a program runs
// (Tab belongs to the program then): Ctrl+], which DOS programs hardly use.
export const RELEASE_KEY = { code: "BracketRight", ctrlKey: true, label: "Ctrl+]" };

// The mouse and the keyboard passed to the program while it runs. Every
// button and key DOS was told is down is let go again when the page loses
// them (a release outside the canvas, the focus moving away), so none stays
// held in DOS. Returns a function that stops passing them.
function passInput(ci, frameSize, leaveCanvas) {
  let buttons = 0;
  const keys = new Set();
  const setButtons = (wanted) => {
    for (const [bit, button] of BUTTONS) {
      if ((buttons & bit) !== (wanted & bit)) ci.sendMouseButton(button, (wanted & bit) !== 0);
    }
    buttons = wanted;
  };
  const letGoKeys = () => {
    for (const key of keys) ci.sendKeyEvent(key, false);
    keys.clear();
  };
  const listeners = [];
  const listen = (target, type, handler) => {
    target.addEventListener(type, handler);
    listeners.push(() => target.removeEventListener(type, handler));
  };
  // A finger: a drag moves the mouse; a tap is a click of the left button,
  // held long enough for a program that looks at the mouse once a frame.
  let touch = null;
  const touched = (event) => {
    if (event.type === "pointerdown") {
      touch = { id: event.pointerId, x: event.clientX, y: event.clientY, dragged: false };
      ci.sendMouseMotion(...framePosition(event, frameSize));
    } else if (touch?.id === event.pointerId && event.type === "pointermove") {
      touch.dragged ||= Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > TAP_SLOP;
      ci.sendMouseMotion(...framePosition(event, frameSize));
    } else if (touch?.id === event.pointerId && (event.type === "pointerup" || event.type === "pointercancel")) {
      const tapped = event.type === "pointerup" && !touch.dragged;
      touch = null;
      if (tapped) {
        setButtons(buttons | 1);
        setTimeout(() => setButtons(buttons & ~1), TAP_HOLD_MS);
      }
    }
  };
  const pointer = (event) => {
    if (event.pointerType !== "mouse") {
      touched(event);
      return;
    }
    ci.sendMouseMotion(...framePosition(event, frameSize));
    setButtons(event.buttons & 7);
  };
  listen(canvas, "pointerdown", (event) => {
    canvas.focus();
    showTouchKeys(event);
    // Captured, the pointer's moves and its release reach the canvas
    // wherever they happen.
    canvas.setPointerCapture(event.pointerId);
    pointer(event);
    event.preventDefault();
  });
  listen(canvas, "pointermove", pointer);
  listen(canvas, "pointerup", pointer);
  listen(canvas, "pointercancel", pointer);
  // The on-screen keys: each held while the finger is on it.
  for (const button of document.querySelectorAll("#touch-keys button")) {
    const key = emulatorKey(button.dataset.code);
    listen(button, "pointerdown", (event) => {
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      if (!keys.has(key)) {
        keys.add(key);
        ci.sendKeyEvent(key, true);
      }
    });
    const release = () => {
      if (!keys.delete(key)) return;
      // Held at least as long as a tap, for a program that looks once a frame.
      setTimeout(() => ci.sendKeyEvent(key, false), TAP_HOLD_MS);
    };
    listen(button, "pointerup", release);
    listen(button, "pointercancel", release);
  }
  // (A finger's tap holds its click after the capture has gone.)
  listen(canvas, "lostpointercapture", (event) => {
    if (event.pointerType === "mouse") setButtons(0);
  });
  listen(canvas, "contextmenu", (event) => event.preventDefault());
  listen(canvas, "keydown", (event) => {
    if (event.code === RELEASE_KEY.code && event.ctrlKey === RELEASE_KEY.ctrlKey) {
      event.preventDefault();
      leaveCanvas();
      return;
    }
    const key = emulatorKey(event.code);
    if (key === undefined) return;
    // The browser's own use of the key (scrolling, Tab's move) never happens
    // while the program has the keyboard, repeats included; DOS repeats
    // a held key itself.
    event.preventDefault();
    if (event.repeat || keys.has(key)) return;
    keys.add(key);
    ci.sendKeyEvent(key, true);
  });
  listen(canvas, "keyup", (event) => {
    const key = emulatorKey(event.code);
    if (!keys.has(key)) return;
    keys.delete(key);
    ci.sendKeyEvent(key, false);
    event.preventDefault();
  });
  // (The on-screen keys take the focus from the canvas: their keys stay held.)
  listen(canvas, "blur", (event) => {
    if (event.relatedTarget?.closest?.("#touch-keys")) return;
    letGoKeys();
    setButtons(0);
  });
  listen(window, "blur", () => {
    letGoKeys();
    setButtons(0);
  });
  return () => {
    letGoKeys();
    setButtons(0);
    for (const remove of listeners) remove();
  };
}

// The keyboard given back: to the controls after the canvas.
function leaveCanvas() {
  const next = document.querySelector("#controls button:not([disabled])");
  if (next) next.focus();
  else canvas.blur();
}

// The frame as the program drew it, one pixel a pixel, as a PNG download.
function saveScreenshot(screen, name) {
  const frame = screen.frame();
  if (!frame) return;
  const picture = document.createElement("canvas");
  picture.width = frame.width;
  picture.height = frame.height;
  picture.getContext("2d").putImageData(frame, 0, 0);
  picture.toBlob((blob) => {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name.replace(/\.(COM|EXE)$/, ".png");
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }, "image/png");
}

// The controls of a running program. `stop()` ends the run; the page then
// offers to run it again.
function enableControls(screen, name, ci, stop) {
  const fullscreen = $("fullscreen"), screenshot = $("screenshot"), pause = $("pause"), stopButton = $("stop");
  fullscreen.disabled = !canvas.requestFullscreen;
  fullscreen.onclick = () => canvas.requestFullscreen().then(() => canvas.focus(), () => {});
  screenshot.disabled = false;
  screenshot.onclick = () => saveScreenshot(screen, name);
  $("again").hidden = true;
  let pausedBy = null;  // "you" or "hidden" (the tab went out of sight)
  const setPaused = (by) => {
    if (by === pausedBy) return;
    if (by) ci.pause();
    else ci.resume();
    pausedBy = by;
    pause.textContent = by ? "Resume" : "Pause";
    pause.setAttribute("aria-pressed", String(Boolean(by)));
    document.body.dataset.paused = by ? "yes" : "";
    setState("running", by ? `${name} is paused` : `${name} is running`);
  };
  pause.disabled = false;
  pause.textContent = "Pause";
  pause.setAttribute("aria-pressed", "false");
  pause.onclick = () => setPaused(pausedBy ? null : "you");
  // A tab out of sight pauses the program (and its sound); back in sight, it
  // goes on unless paused by hand.
  const visibility = () => {
    if (document.hidden && !pausedBy) setPaused("hidden");
    else if (!document.hidden && pausedBy === "hidden") setPaused(null);
  };
  document.addEventListener("visibilitychange", visibility);
  stopButton.disabled = false;
  stopButton.onclick = () => stop();
  // Returns the function that takes the controls back when the run ends.
  return () => {
    document.removeEventListener("visibilitychange", visibility);
    if (pausedBy) setPaused(null);
    pause.disabled = true;
    stopButton.disabled = true;
  };
}

// How long the screen is left to settle after the program's end.
const SETTLE_MS = 300;

// Started before the program: it passes what the program writes to standard
// error to the emulator's console stream, which carries standard output only.
const ERROR_ECHO = "ERRECHO.COM";

// The emulator's script, and the folder (named by its version) it and its
// WebAssembly are in.
const EMULATOR_SCRIPT = document.querySelector('script[src$="/emulators.js"]');
const EMULATOR_FILES = ["wdosbox.wasm", "wdosbox.js"];
// A download that brings no byte for this long has stalled.
const STALL_MS = 20000;

// A file of the site read with its bytes counted as they arrive; no limit
// on the whole time (a slow connection is slow), only on a stall.
async function fetchCounting(url, what, counted) {
  const abort = new AbortController();
  let timer;
  const stall = () => {
    clearTimeout(timer);
    timer = setTimeout(() => abort.abort(), STALL_MS);
  };
  stall();
  try {
    const response = await fetch(url, { signal: abort.signal });
    if (!response.ok) throw new RunError(`${what}: the site answered ${response.status} ${response.statusText}`);
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      stall();
      counted(value.length);
    }
  } catch (e) {
    throw e instanceof RunError ? e : new RunError(`${what}: ${e.name === "AbortError" ? `no byte for ${STALL_MS / 1000} s` : e.message}`);
  } finally {
    clearTimeout(timer);
  }
}

// The emulator's files, downloaded with the progress shown; the emulator
// then takes them from the browser's cache. The time limit on its start
// begins only after this, so a slow connection does not count against it.
async function loadEmulator() {
  const emulators = globalThis.emulators;
  const script = EMULATOR_SCRIPT?.getAttribute("src") ?? "emulators.js";
  if (!emulators) throw new RunError(`the emulator's script ${script} did not load: the site answered without it`);
  const folder = new URL(".", EMULATOR_SCRIPT.src).href;
  // The package loads its WebAssembly from this site, never from elsewhere.
  emulators.pathPrefix = folder;
  const progress = $("progress");
  const total = Number(progress.getAttribute("max")) || 0;
  let loaded = 0;
  const show = () => {
    progress.value = Math.min(loaded, total);
    $("state").textContent = `Loading the emulator: ${(loaded / 1e6).toFixed(2)} of ${(total / 1e6).toFixed(2)} MB`;
  };
  progress.hidden = false;
  show();
  try {
    await Promise.all(EMULATOR_FILES.map((file) => fetchCounting(folder + file, `the emulator's file ${script.replace(/emulators\.js$/, file)}`, (n) => {
      loaded += n;
      show();
    })));
    const modules = await emulators.wasmModules();
    await withTimeout(modules.dosbox(), 60000, "compiling the emulator");
  } finally {
    progress.hidden = true;
  }
}

// Runs the program from `load` ({ name, bytes, files }), a program of the
// site or the user's own, until it ends or is stopped; then offers to run it
// again.
async function run(load, params) {
  const args = params.get("args") ?? "";
  const cycles = whole(params, "cycles", DEFAULT_CYCLES);
  const memsize = whole(params, "memsize", DEFAULT_MEMSIZE);
  const { name, bytes, files = [] } = await load();
  $("title").textContent = args ? `${name} ${args}` : name;
  document.title = `${name} · gfx13 in the browser`;
  $("error").hidden = true;
  offerWrittenFiles([]);
  setState("loading", `Starting ${name} (cycles fixed ${cycles}, ${memsize} MB)…`);
  const residents = [{ name: ERROR_ECHO, bytes: await fetchBytes(`dos/${ERROR_ECHO}`, `loading the helper ${ERROR_ECHO}`) }];
  await loadEmulator();
  setState("loading", `Starting ${name} (cycles fixed ${cycles}, ${memsize} MB)…`);
  const startedAt = performance.now();
  const { ci, consoleText } = await startProgram((initial) => globalThis.emulators.dosboxWorker(initial), {
    name, bytes, args, cycles, memsize, residents, files, sound: true,
  });
  sound.push = (samples) => sound.out.push(samples);
  ci.events().onSoundPush((samples) => sound.push(samples));
  const shown = $("console");
  shown.textContent = "";
  ci.events().onStdout(() => {
    shown.textContent = consoleText.text;
  });
  const screen = showFrames(ci);
  const stopInput = passInput(ci, screen.size, leaveCanvas);
  let stopRun;
  const stopped = new Promise((resolve) => (stopRun = () => resolve("stopped")));
  active.stop = stopRun;
  const releaseControls = enableControls(screen, name, ci, stopRun);
  // The keyboard to the program, the page left where the user has it.
  canvas.focus({ preventScroll: true });
  setState("running", `${name} is running (emulator ready after ${Math.round(performance.now() - startedAt)} ms)`);
  // As long as the program runs: a person may be using it.
  const status = await Promise.race([waitForExit(ci), stopped]);
  active.stop = null;
  stopInput();
  releaseControls();
  // The batch file's last lines and the prompt are still to show: the
  // screen as they leave it is the last one drawn.
  if (status !== "stopped") await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
  shown.textContent = consoleText.text;
  const ours = new Set(["RUN.BAT", name, ...residents.map((resident) => resident.name)]);
  const data = new Map(files.map((file) => [file.path, file.contents]));
  offerWrittenFiles(await writtenFiles(ci, ours, data).catch(() => []));
  await withTimeout(ci.exit(), 10000, "stopping the emulator").catch(() => {});
  offerRunAgain(load, params);
  if (status === "stopped") {
    setState("stopped", `${name} was stopped`);
  } else if (status === 0) {
    setState("ended", `${name} ended with exit status 0`);
  } else {
    setState("failed", `${name} ended with exit status ${status}`);
    showError(`${name} failed: exit status ${status}` + (consoleText.text ? `\n${consoleText.text.trimEnd()}` : ""));
  }
}

// The files the program wrote, offered as downloads once it has ended.
function offerWrittenFiles(files) {
  const list = $("written");
  for (const link of list.querySelectorAll("a")) URL.revokeObjectURL(link.href);
  list.replaceChildren();
  for (const { name, bytes } of files) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes]));
    link.download = name;
    link.textContent = `${name} (${bytes.length} bytes)`;
    const item = document.createElement("li");
    item.append(link);
    list.append(item);
  }
  $("written-title").hidden = files.length === 0;
}

function offerRunAgain(load, params) {
  const again = $("again");
  again.hidden = false;
  again.onclick = () => {
    again.hidden = true;
    runShowingErrors(load, params, "the program");
  };
}

// The arguments, cycles and memory of a program of the site, as a form whose
// address is the shareable link to that run.
function offerOptions(name, params) {
  const form = $("options");
  form.elements.run.value = name;
  form.elements.args.value = params.get("args") ?? "";
  form.elements.cycles.value = params.get("cycles") ?? String(DEFAULT_CYCLES);
  form.elements.memsize.value = params.get("memsize") ?? String(DEFAULT_MEMSIZE);
  const link = () => {
    const query = new URLSearchParams({ run: name });
    for (const field of ["args", "cycles", "memsize"]) {
      const value = form.elements[field].value;
      if (value !== "") query.set(field, value);
    }
    $("share").href = `?${query}`;
  };
  form.addEventListener("input", link);
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    link();
    location.href = $("share").href;
  });
  link();
  form.hidden = false;
}

// The page's sound: one output for every run, made at the page's start so
// that the user's first gesture can start it; the mute button stays as set.
const sound = { out: new SoundOut(SOUND_RATE), push: () => {} };
function offerMute() {
  const mute = $("mute");
  const show = () => {
    mute.textContent = sound.out.muted ? "Unmute" : "Mute";
    mute.setAttribute("aria-pressed", String(sound.out.muted));
  };
  mute.onclick = () => {
    sound.out.setMuted(!sound.out.muted);
    show();
  };
  show();
  // For the page's tests: what reached the speakers.
  setInterval(() => {
    document.body.dataset.soundPlayed = String(sound.out.played);
    document.body.dataset.soundPeak = sound.out.peak.toFixed(3);
  }, 200);
}

// The run on the page: one at a time; a new one stops the last.
const active = { stop: null, done: Promise.resolve() };

async function runShowingErrors(load, params, what) {
  active.stop?.();
  await active.done;
  active.done = (async () => {
    try {
      await run(load, params);
    } catch (e) {
      setState("error", `${what} did not run`);
      showError(e instanceof RunError ? e.message : `${e.name}: ${e.message}`);
    }
  })();
  await active.done;
}

// The user's own program, read in the page: a .COM or .EXE, or a .ZIP with
// one at its top and the files it reads (their folders kept).
function ownProgram(file) {
  return async () => {
    const upper = file.name.toUpperCase();
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (!upper.endsWith(".ZIP")) return { name: checkProgramName(upper), bytes };
    const entries = (await readZip(bytes, file.name)).map((entry) => ({ ...entry, path: entry.path.toUpperCase() }));
    const programs = entries.filter((entry) => /^[^/]+\.(COM|EXE)$/.test(entry.path));
    if (programs.length === 0) throw new RunError(`${file.name} holds no .COM or .EXE at its top`);
    // The one named as the archive, or else the first.
    const base = upper.replace(/\.ZIP$/, "");
    const program = programs.find((entry) => entry.path.replace(/\.(COM|EXE)$/, "") === base) ?? programs[0];
    const files = entries.filter((entry) => entry !== program).map((entry) => ({ path: checkDataFile(entry.path), contents: entry.contents }));
    return { name: checkProgramName(program.path), bytes: program.contents, files };
  };
}

function acceptOwnPrograms(params) {
  const start = (file) => {
    if (!file) return;
    for (const link of document.querySelectorAll("#programs a[aria-current]")) link.removeAttribute("aria-current");
    runShowingErrors(ownProgram(file), params, file.name);
  };
  $("own").addEventListener("change", (event) => start(event.target.files[0]));
  const box = $("screen-box");
  box.addEventListener("dragover", (event) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  box.addEventListener("drop", (event) => {
    event.preventDefault();
    start(event.dataTransfer.files[0]);
  });
}

async function main() {
  const params = new URLSearchParams(location.search);
  const wanted = params.get("run");
  let names;
  try {
    names = JSON.parse(new TextDecoder().decode(await fetchBytes("programs.json", "the list of programs")));
  } catch (e) {
    setState("error", "No list of programs");
    showError(e.message);
    return;
  }
  // What the page says of each program; without it, the names alone.
  const notes = await fetchBytes("program_notes.json", "the notes on the programs")
    .then((bytes) => JSON.parse(new TextDecoder().decode(bytes)))
    .catch(() => ({}));
  listPrograms(names, wanted, notes);
  acceptOwnPrograms(params);
  offerMute();
  showTouchKeys();
  if (wanted !== null) offerOptions(wanted, params);
  if (wanted === null) {
    setState("idle", `${names.length} programs: choose one.`);
    return;
  }
  const load = async () => {
    checkProgramName(wanted);
    if (!names.includes(wanted)) throw new RunError(`No program named "${wanted}" on this page: choose one from the list.`);
    const bytes = await fetchBytes(`programs/${wanted}`, `loading ${wanted}`);
    // The program's data files, beside it on C: as in its build.
    const listed = await fetchBytes("files.json", "the list of data files")
      .then((list) => JSON.parse(new TextDecoder().decode(list)))
      .catch(() => ({}));
    const files = [];
    for (const file of listed[wanted] ?? []) {
      files.push({ path: file, contents: await fetchBytes(`files/${wanted}/${file}`, `loading ${file}`) });
    }
    return { name: wanted, bytes, files };
  };
  await runShowingErrors(load, params, wanted);
}

main();
