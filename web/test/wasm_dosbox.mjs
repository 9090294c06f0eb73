// Runs a DOS program to its end in the WebAssembly DOSBox under node, from the
// emulator files the site serves, as the page does.
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { basename, join } from "node:path";

import { readProgramFile, startProgram, waitForExit, withTimeout } from "../dos_session.js";

let loaded;
function emulatorsFrom(siteDir) {
  if (!loaded) {
    // The package's script sets a global of its own; it finds its
    // WebAssembly beside itself only when told where that is.
    // In the site, they are in a folder named by their version.
    const [version] = readdirSync(join(siteDir, "emulators"));
    const folder = join(siteDir, "emulators", version);
    createRequire(import.meta.url)(join(folder, "emulators.js"));
    loaded = globalThis.emulators;
    loaded.pathPrefix = folder + "/";
  }
  return loaded;
}

// { status, text, files: { NAME: Uint8Array } } for the files named in collect.
// `files`: the program's data files, { path, contents } each.
export async function runToEnd({ siteDir, program, args = "", cycles, memsize, limitMs = 60000, collect = [], files = [] }) {
  const emulators = emulatorsFrom(siteDir);
  const { ci, consoleText } = await startProgram((files) => emulators.dosboxNode(files), {
    name: basename(program).toUpperCase(),
    bytes: new Uint8Array(readFileSync(program)),
    args,
    cycles,
    memsize,
    files,
  });
  try {
    const status = await waitForExit(ci, { limitMs });
    const files = {};
    for (const name of collect) files[name] = await readProgramFile(ci, name);
    return { status, text: consoleText.text, files };
  } finally {
    await withTimeout(ci.exit(), 10000, "stopping the emulator").catch(() => {});
  }
}

// --name value pairs from the command line.
export function options(argv = process.argv.slice(2)) {
  const result = {};
  for (let i = 0; i + 1 < argv.length; i += 2) result[argv[i].replace(/^--/, "")] = argv[i + 1];
  return result;
}
