// The frame probe built for DOS, run in the WebAssembly DOSBox, writes the
// same 64000 frame bytes and 768 DAC bytes as its host build over the
// emulated PC.
//   node frame_identity.mjs --site <site> --host-probe <program> --dos-probe <FILE.COM> --work <dir>
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { options, runToEnd } from "./wasm_dosbox.mjs";

const FRAME_BYTES = 64000;
const DAC_BYTES = 768;

function differences(host, dos) {
  const found = [];
  for (let i = 0; i < host.length && found.length < 10; i++) {
    if (host[i] !== dos[i]) found.push(`${i < FRAME_BYTES ? "frame" : "DAC"} byte ${i}: host ${host[i]}, DOS ${dos[i]}`);
  }
  return found;
}

test("the frame probe paints the same frame and DAC in the WebAssembly DOSBox as on the host", async () => {
  const { site, "host-probe": hostProbe, "dos-probe": dosProbe, work } = options();
  mkdirSync(work, { recursive: true });
  const hostFile = join(work, "host.bin");
  execFileSync(hostProbe, [hostFile], { timeout: 30000 });
  const host = readFileSync(hostFile);
  assert.equal(host.length, FRAME_BYTES + DAC_BYTES, "the host probe's file");

  const run = await runToEnd({ siteDir: site, program: dosProbe, args: "FRAME.BIN", collect: ["FRAME.BIN"] });
  assert.equal(run.status, 0, `the DOS probe's exit status; it printed:\n${run.text}`);
  const dos = run.files["FRAME.BIN"];
  assert.equal(dos.length, FRAME_BYTES + DAC_BYTES, "the DOS probe's file");
  assert.deepEqual(differences(host, dos), []);
});
