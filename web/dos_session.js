// One DOS program run in the WebAssembly DOSBox: its configuration, the batch
// file that runs it and records its exit status, its console text and the
// wait for its end. Shared by the page and by the node tests, so both run a
// program the same way.

// DOS can take no more on a command line (the command tail holds 127 bytes).
const MAX_COMMAND_LINE = 126;
const PROGRAM_NAME = /^[A-Z0-9_-]{1,8}\.(COM|EXE)$/;
// Characters the DOS shell would read as redirection, pipes or variables:
// they would let an argument run a command of its own.
const UNSAFE_ARGUMENT = /[<>|%\x00-\x1f\x7f-\uffff]/;
// Echoed by the batch file just before the program starts and just after it
// ends; the console text is what lies between, without DOSBox's welcome or the
// prompt after the batch. Echoed into NUL, they reach the emulator's console
// stream but not the DOS screen.
const START_MARKER = "gfx13-program-starts";
const END_MARKER = "gfx13-program-ended";
const EXIT_FILE = /^EXIT\.([0-9]{1,3})$/;

export const DEFAULT_CYCLES = 80000;
export const DEFAULT_MEMSIZE = 16;

export class RunError extends Error {}

export function checkProgramName(name) {
  if (typeof name !== "string" || !PROGRAM_NAME.test(name)) {
    throw new RunError(`"${name}" is not a DOS program name (8.3, .COM or .EXE, upper case)`);
  }
  return name;
}

export function checkArguments(name, args) {
  if (UNSAFE_ARGUMENT.test(args)) {
    throw new RunError(`the arguments may hold only printable ASCII without < > | %: "${args}"`);
  }
  if (name.length + 1 + args.length > MAX_COMMAND_LINE) {
    throw new RunError(`the command line is longer than DOS takes (${MAX_COMMAND_LINE} characters)`);
  }
  return args;
}

function checkWhole(value, what, low, high) {
  if (!Number.isInteger(value) || value < low || value > high) {
    throw new RunError(`${what} must be a whole number from ${low} to ${high}, not ${value}`);
  }
  return value;
}

// The rate the emulator's mixer plays at when there is sound.
export const SOUND_RATE = 44100;

export function dosboxConf({ cycles = DEFAULT_CYCLES, memsize = DEFAULT_MEMSIZE, sound = false } = {}) {
  checkWhole(cycles, "cycles", 100, 2000000);
  checkWhole(memsize, "memsize", 1, 63);
  // Fixed cycles: the emulated clocks follow emulated instructions, so a
  // program's rates do not depend on how fast the browser runs it. Sound
  // (the PC speaker and a Sound Blaster 16) only where someone listens.
  return [
    "[dosbox]", `memsize=${memsize}`,
    "[cpu]", "core=normal", `cycles=fixed ${cycles}`,
    "[mixer]", ...(sound ? ["nosound=false", `rate=${SOUND_RATE}`] : ["nosound=true"]),
    "[sblaster]", sound ? "sbtype=sb16" : "sbtype=none",
    "[speaker]", sound ? "pcspeaker=true" : "pcspeaker=false",
    // Echo off first: no command of the start is echoed, and no prompt
    // follows the batch file's end.
    "[autoexec]", "@echo off", "mount c .", "c:", "RUN.BAT", "",
  ].join("\n");
}

// DOS prints no exit status, but `if errorlevel N` holds for every N up to
// it: tried from 255 down, the first that holds jumps to a line that creates
// EXIT.N. (A redirection on an `if` line would create its file whether the
// test held or not, so the file is made on a line of its own.)
// Resident helpers (by name) are started first.
export function runBatch(name, args, residents = []) {
  const lines = ["@echo off", ...residents, "cls", `echo ${START_MARKER}>NUL`, args ? `${name} ${args}` : name, `echo ${END_MARKER}>NUL`];
  for (let n = 255; n >= 1; n--) lines.push(`if errorlevel ${n} goto status${n}`);
  lines.push("goto status0");
  for (let n = 255; n >= 0; n--) lines.push(`:status${n}`, `type nul>EXIT.${n}`, "goto end");
  lines.push(":end", "");
  return lines.join("\r\n");
}

// A data file beside the program: an 8.3 name in capitals, in C:\ or in a
// folder of it (DIR\NAME.EXT, written with / here).
const DATA_FILE = /^([A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?\/){0,4}[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$/;
const RESERVED = new Set(["RUN.BAT", "DOSBOX.CONF"]);

export function checkDataFile(path) {
  if (typeof path !== "string" || !DATA_FILE.test(path) || RESERVED.has(path)) {
    throw new RunError(`"${path}" is not a name DOS takes for a file beside the program (8.3, upper case)`);
  }
  return path;
}

// A program's data files ({ path, contents }) go beside it under names of
// their own: not the batch file's, the program's or another data file's.
export function checkDataFiles(name, files) {
  const taken = new Set([name]);
  for (const file of files) {
    checkDataFile(file.path);
    if (taken.has(file.path)) throw new RunError(`the data file ${file.path} would replace another file`);
    taken.add(file.path);
  }
  return files;
}

// The files the emulator starts with: its configuration, the batch file,
// the resident helpers ({ name, bytes }: the one that passes standard error
// to the console stream, say), the program's data files ({ path, contents })
// and the program, all in the folder mounted as C:.
export function initialFiles({ name, bytes, args = "", cycles, memsize, sound = false, residents = [], files = [] }) {
  checkProgramName(name);
  checkArguments(name, args);
  for (const resident of residents) checkProgramName(resident.name);
  checkDataFiles(name, files);
  const encoder = new TextEncoder();
  return [
    { dosboxConf: dosboxConf({ cycles, memsize, sound }), jsdosConf: { version: "8" } },
    { path: "RUN.BAT", contents: encoder.encode(runBatch(name, args, residents.map((resident) => resident.name))) },
    ...residents.map((resident) => ({ path: resident.name, contents: resident.bytes })),
    ...files.map((file) => ({ path: file.path, contents: file.contents })),
    { path: name, contents: bytes },
  ];
}

// What the program wrote to the console (standard output and standard
// error, in order), with DOS's CR LF as "\n".
export class ConsoleText {
  #raw = "";
  add(message) {
    this.#raw += message;
  }
  get text() {
    const start = this.#raw.indexOf(START_MARKER + "\r\n");
    if (start < 0) return "";
    const from = start + START_MARKER.length + 2;
    const end = this.#raw.indexOf(END_MARKER, from);
    return this.#raw.slice(from, end < 0 ? undefined : end).replace(/\r\n/g, "\n");
  }
}

export function withTimeout(promise, ms, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new RunError(`${what}: no answer after ${ms / 1000} s`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function rootFiles(ci) {
  const tree = await withTimeout(ci.fsTree(), 10000, "the emulator's file list");
  return (tree.nodes || []).filter((node) => node.nodes === null).map((node) => node.name);
}

// The exit status once the program has ended. `limitMs` bounds the wait
// (0: as long as the program runs, for programs a person ends); each look
// at the files is bounded all the same.
export async function waitForExit(ci, { limitMs = 0, pollMs = 100 } = {}) {
  const start = Date.now();
  for (;;) {
    for (const file of await rootFiles(ci)) {
      const match = EXIT_FILE.exec(file);
      if (match) return Number(match[1]);
    }
    if (limitMs && Date.now() - start > limitMs) {
      throw new RunError(`the program had not ended after ${limitMs / 1000} s`);
    }
    await sleep(pollMs);
  }
}

// The files in the program's folder it was not started with, or data files
// it changed (`ours`: the names of the batch file, the helpers and the
// program; `data`: path → the bytes a data file started with), with their
// bytes: what it wrote. The batch file's exit status files are not the
// program's.
export async function writtenFiles(ci, ours, data) {
  const written = [];
  for (const name of await rootFiles(ci)) {
    if (EXIT_FILE.test(name) || ours.has(name)) continue;
    const bytes = new Uint8Array(await withTimeout(ci.fsReadFile(name), 10000, `reading ${name}`));
    const before = data.get(name);
    if (!before || before.length !== bytes.length || before.some((b, i) => b !== bytes[i])) written.push({ name, bytes });
  }
  return written;
}

// A file the program wrote in its folder. The emulator never answers a read
// of a file that does not exist, so the list is asked first.
export async function readProgramFile(ci, name) {
  if (!(await rootFiles(ci)).includes(name)) throw new RunError(`the program wrote no file ${name}`);
  return withTimeout(ci.fsReadFile(name), 10000, `reading ${name}`);
}

// Starts the program in a fresh emulator; `start` is the package's backend
// (dosboxWorker in a page, dosboxNode in node).
export async function startProgram(start, options, startLimitMs = 30000) {
  const files = initialFiles(options);
  const consoleText = new ConsoleText();
  const ci = await withTimeout(start(files), startLimitMs, "starting the emulator");
  ci.events().onStdout((message) => consoleText.add(message));
  return { ci, consoleText };
}
