// The page: the list of programs, and the chosen one running in the
// emulator with its screen in the canvas, its console text and its exit
// status below, the keyboard and the mouse passed to it.
import {
  DEFAULT_CYCLES, DEFAULT_MEMSIZE, RunError, checkProgramName, startProgram, waitForExit, withTimeout,
} from "./dos_session.js";
import { emulatorKey } from "./key_codes.js";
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

function listPrograms(names, current) {
  const list = $("programs");
  for (const name of names) {
    const link = document.createElement("a");
    link.href = `?run=${encodeURIComponent(name)}`;
    link.textContent = name;
    if (name === current) link.setAttribute("aria-current", "page");
    const item = document.createElement("li");
    item.append(link);
    list.append(item);
  }
}

function whole(params, name, fallback) {
  const value = params.get(name);
  return value === null ? fallback : Number(value);
}

// The emulator's frames drawn into the canvas, at most once per display frame.
function showFrames(ci) {
  let scaler = null, size = null, latest = null, pending = false;
  const image = context.createImageData(canvas.width, canvas.height);
  const draw = () => {
    pending = false;
    if (!latest || !size) return;
    const bytesPerPixel = latest.length / (size.width * size.height);
    if (bytesPerPixel !== 3 && bytesPerPixel !== 4) return;
    scaler ??= pictureScaler(size.width, size.height, canvas.width, canvas.height);
    scaler(latest, bytesPerPixel, image.data);
    context.putImageData(image, 0, 0);
  };
  // The frame's size on the canvas, for a reader of the page (and its tests).
  const setSize = (width, height) => {
    size = { width, height };
    scaler = null;
    canvas.dataset.frame = `${width}x${height}`;
  };
  ci.events().onFrameSize(setSize);
  ci.events().onFrame((rgb, rgba) => {
    latest = rgb ?? rgba;
    if (!size) setSize(ci.width(), ci.height());
    if (!pending) {
      pending = true;
      requestAnimationFrame(draw);
    }
  });
  return () => size;
}

// The mouse over the picture as a position from 0 to 1 each way, buttons as
// DOS numbers them (left, right, middle); keys by the emulator's numbers.
function passInput(ci, frameSize) {
  const dosButton = { 0: 0, 1: 2, 2: 1 };
  const position = (event) => {
    const size = frameSize() ?? { width: 320, height: 200 };
    const bounds = canvas.getBoundingClientRect();
    const where = fitPicture(canvas.width, canvas.height, size.width, size.height);
    const x = ((event.clientX - bounds.left) * canvas.width) / bounds.width;
    const y = ((event.clientY - bounds.top) * canvas.height) / bounds.height;
    const clamp = (v) => Math.min(Math.max(v, 0), 1);
    return [clamp((x - where.x) / where.width), clamp((y - where.y) / where.height)];
  };
  canvas.addEventListener("mousemove", (event) => ci.sendMouseMotion(...position(event)));
  canvas.addEventListener("mousedown", (event) => {
    canvas.focus();
    if (!(event.button in dosButton)) return;
    ci.sendMouseMotion(...position(event));
    ci.sendMouseButton(dosButton[event.button], true);
    event.preventDefault();
  });
  canvas.addEventListener("mouseup", (event) => {
    if (!(event.button in dosButton)) return;
    ci.sendMouseButton(dosButton[event.button], false);
    event.preventDefault();
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  for (const [type, pressed] of [["keydown", true], ["keyup", false]]) {
    canvas.addEventListener(type, (event) => {
      const key = emulatorKey(event.code);
      if (key === undefined || event.repeat) return;
      ci.sendKeyEvent(key, pressed);
      event.preventDefault();
    });
  }
}

async function run(name, params) {
  const args = params.get("args") ?? "";
  const cycles = whole(params, "cycles", DEFAULT_CYCLES);
  const memsize = whole(params, "memsize", DEFAULT_MEMSIZE);
  $("title").textContent = args ? `${name} ${args}` : name;
  document.title = `${name} · gfx13 in the browser`;
  setState("loading", `Starting ${name} (cycles fixed ${cycles}, ${memsize} MB)…`);
  const bytes = await fetchBytes(`programs/${name}`, `loading ${name}`);
  // The program's data files, beside it on C: as in its build.
  const listed = JSON.parse(new TextDecoder().decode(await fetchBytes("files.json", "the list of data files")));
  const files = [];
  for (const file of listed[name] ?? []) {
    files.push({ name: file, bytes: await fetchBytes(`files/${name}/${file}`, `loading ${file}`) });
  }
  // The package loads its WebAssembly from this site, never from elsewhere.
  globalThis.emulators.pathPrefix = new URL("emulators/", location.href).href;
  const started = performance.now();
  const { ci, consoleText } = await startProgram((files) => globalThis.emulators.dosboxWorker(files), {
    name, bytes, args, cycles, memsize, files,
  });
  const shown = $("console");
  ci.events().onStdout(() => {
    shown.textContent = consoleText.text;
  });
  passInput(ci, showFrames(ci));
  canvas.focus();
  setState("running", `${name} is running (emulator ready after ${Math.round(performance.now() - started)} ms)`);
  // As long as the program runs: a person may be using it.
  const status = await waitForExit(ci);
  shown.textContent = consoleText.text;
  await withTimeout(ci.exit(), 10000, "stopping the emulator").catch(() => {});
  if (status === 0) {
    setState("ended", `${name} ended with exit status 0`);
  } else {
    setState("failed", `${name} ended with exit status ${status}`);
    showError(`${name} failed: exit status ${status}` + (consoleText.text ? `\n${consoleText.text.trimEnd()}` : ""));
  }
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
  listPrograms(names, wanted);
  if (wanted === null) {
    setState("idle", `${names.length} programs: choose one.`);
    return;
  }
  try {
    checkProgramName(wanted);
    if (!names.includes(wanted)) throw new RunError(`No program named "${wanted}" on this page: choose one from the list.`);
    await run(wanted, params);
  } catch (e) {
    setState("error", `${wanted} did not run`);
    showError(e instanceof RunError ? e.message : `${e.name}: ${e.message}`);
  }
}

main();
