// A deliverable run in the WebAssembly DOSBox prints its report in its
// target's form, exits with status 0, and reports what native DOSBox reports
// at the same fixed cycles: the same memory count, a rate within one clock
// second (whole-second clocks) or within 0.5 % (the tick clock).
//   node deliverable_report.mjs --site <site> --program <FILE.COM> --kind <kind> --forms <report_forms.json>
//                               [--runner <run-in-dosbox>]
// kind: a form of programs/report_forms.json (memreport, fps-tick, fps-seconds, fps-int),
// whose patterns the CMake tests check too.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { promisify } from "node:util";

import { DEFAULT_CYCLES } from "../dos_session.js";
import { options, runToEnd } from "./wasm_dosbox.mjs";

const FRAMES = 2550;
const { site, program, kind, forms: formsFile, runner } = options();
const patterns = JSON.parse(readFileSync(formsFile, "utf8")).forms;
assert.ok(patterns[kind], `no report form ${kind} in ${formsFile}`);
const pattern = new RegExp(patterns[kind].pattern);

async function nativeReport() {
  const { stdout } = await promisify(execFile)(runner, ["--headless", "--timeout", "120", "--cycles", `fixed ${DEFAULT_CYCLES}`, program], {
    timeout: 150000,
    env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" },
  });
  return stdout.replace(/\r\n/g, "\n");
}

// Each benchmark form gives back the elapsed time its numbers stand for, or fails.
const forms = {
  "fps-tick": {
    elapsed: (m) => FRAMES / Number(m[1]),
    close: (a, b) => Math.abs(a - b) <= 0.005 * b,
  },
  // A whole-second clock: the rate is 2550 / s for a whole s (0 s prints 2550).
  "fps-seconds": {
    elapsed: (m) => {
      const rate = Number(m[1]);
      const s = rate === 0 ? FRAMES + 1 : Math.round(FRAMES / rate);
      assert.ok([s - 1, s, s + 1].some((t) => t >= 0 && Math.trunc(FRAMES / Math.max(t, 1)) === rate), `${rate} is no whole-second rate`);
      return s;
    },
    close: (a, b) => Math.abs(a - b) <= 1,
  },
  // Three rates for s + 1, s - 1 and s seconds, then the apology line.
  "fps-int": {
    elapsed: (m) => {
      const [low, high, closest] = [m[1], m[2], m[3]].map(Number);
      const s = Math.round(FRAMES / closest);
      assert.ok(s >= 2, `closest ${closest} stands for under 2 s`);
      assert.deepEqual([low, high, closest], [s + 1, s - 1, s].map((t) => Math.trunc(FRAMES / t)), `the three rates of ${s} s`);
      return s;
    },
    close: (a, b) => Math.abs(a - b) <= 1,
  },
};

function elapsedOf(form, text, who) {
  const m = pattern.exec(text);
  assert.ok(m, `${who} printed ${JSON.stringify(text)}`);
  return form.elapsed(m);
}

if (kind === "memreport") {
  // 640 KB of base memory, the rest above 1 MB, and the 384 KB between.
  for (const memsize of [1, 16, 63]) {
    const pages = 10 + ((memsize - 1) * 1024) / 64 + (memsize > 1 ? 6 : 0);
    test(`the memory report counts ${pages} pages in ${memsize} MB`, async () => {
      const run = await runToEnd({ siteDir: site, program, memsize });
      const m = pattern.exec(run.text);
      assert.ok(m, `the memory report printed ${JSON.stringify(run.text)}`);
      assert.equal(Number(m[1]), pages, run.text);
      assert.equal(run.status, 0);
    });
  }
} else {
  const form = forms[kind];
  assert.ok(form, `no report form ${kind}`);
  test(`the benchmark's ${kind} report, beside native DOSBox's at fixed ${DEFAULT_CYCLES} cycles`, async () => {
    const [run, native] = await Promise.all([runToEnd({ siteDir: site, program, limitMs: 120000 }), nativeReport()]);
    assert.equal(run.status, 0, `exit status; it printed ${JSON.stringify(run.text)}`);
    const here = elapsedOf(form, run.text, "the WebAssembly DOSBox");
    const there = elapsedOf(form, native, "native DOSBox");
    assert.ok(form.close(here, there), `elapsed ${here} s here, ${there} s in native DOSBox:\n${run.text}${native}`);
  });
}
