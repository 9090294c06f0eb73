// A program's data files reach the WebAssembly DOSBox as they reach DOSBox:
// the staged site lists them by program and holds them, and the program,
// run with them beside it, reads them and writes a file of its own.
//   node data_files.mjs --site <test site>
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { checkDataFiles, RunError } from "../dos_session.js";
import { options, runToEnd } from "./wasm_dosbox.mjs";

const { site } = options();
const PROGRAM = "DATAPRB.COM";

test("the site lists the program's data file and holds it", () => {
  const listed = JSON.parse(readFileSync(join(site, "files.json"), "utf8"));
  assert.deepEqual(listed[PROGRAM], ["PROBE.DAT"]);
  assert.ok(readFileSync(join(site, "files", PROGRAM, "PROBE.DAT")).length > 0);
});

test("the program reads its data file and writes its own", async () => {
  const bytes = new Uint8Array(readFileSync(join(site, "files", PROGRAM, "PROBE.DAT")));
  const run = await runToEnd({
    siteDir: site,
    program: join(site, "programs", PROGRAM),
    files: [{ path: "PROBE.DAT", contents: bytes }],
    collect: ["COPY.DAT"],
  });
  assert.equal(run.status, 0, run.text);
  assert.match(run.text, /^PROBE\.DAT, 33 bytes: A data file beside the program\.\n/);
  assert.deepEqual([...run.files["COPY.DAT"]], [...bytes].reverse());
});

test("a data file may not take another file's name or a name DOS cannot hold", () => {
  for (const name of ["RUN.BAT", PROGRAM, "long-name.txt", "lower.dat", "A.B.C"]) {
    assert.throws(() => checkDataFiles(PROGRAM, [{ path: name, contents: new Uint8Array() }]), RunError, name);
  }
  assert.throws(() => checkDataFiles(PROGRAM, [{ path: "A.DAT" }, { path: "A.DAT" }]), RunError);
  assert.doesNotThrow(() => checkDataFiles(PROGRAM, [{ path: "A.DAT" }, { path: "B" }]));
});
