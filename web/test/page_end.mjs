// What the page shows when a program ends: the final text screen, not a
// frame of the graphics mode or of the mode switch, and in the console
// panel what the program wrote to standard error as well as to standard
// output.
//   node page_end.mjs --site <site> --test-site <site with STDERR.COM> --modules <node_modules>
import assert from "node:assert/strict";
import { test } from "node:test";

import { canvasFrame, openPage, requireProgram, waitForFrameSize } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, "test-site": testSite, modules } = options();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The text screen as the emulator shows it: 80 x 25 characters of 8 x 16
// pixels, light grey on black.
const TEXT_WIDTH = 640, TEXT_HEIGHT = 400, CELL_WIDTH = 8, CELL_HEIGHT = 16;
const GREY = 170;

// The cells of the text screen that show anything, and any colour not of
// the text. The canvas is read at the frame's pixel centres, where an output
// pixel takes most of its colour from the frame pixel under it: over half
// the grey is a lit pixel.
function textScreen(rgb) {
  const lit = new Set(), strange = new Set();
  for (let i = 0; i < TEXT_WIDTH * TEXT_HEIGHT; i++) {
    const [r, g, b] = rgb.subarray(i * 3, i * 3 + 3);
    if (r !== g || g !== b || r > GREY) strange.add(`${r} ${g} ${b}`);
    else if (r > GREY / 2) lit.add(`${Math.floor((i % TEXT_WIDTH) / CELL_WIDTH)},${Math.floor(i / TEXT_WIDTH / CELL_HEIGHT)}`);
  }
  return { lit, strange };
}

// Five runs: the fault showed in most runs, not in all.
for (let run = 1; run <= 5; run++) {
  test(`after the paint example ends the canvas shows its last text screen (run ${run})`, async () => {
    requireProgram(site, "PAINT.COM");
    const session = await openPage({ site, modules, query: "?run=PAINT.COM" });
    try {
      await session.state(["running"], 30000);
      await waitForFrameSize(session.page, 320, 200);
      await sleep(300 * run);
      await session.page.keyboard.press("Escape");
      const end = await session.state(["ended", "failed", "error"], 20000);
      assert.equal(end.state, "ended", end.text);
      await waitForFrameSize(session.page, TEXT_WIDTH, TEXT_HEIGHT, 5000);
      const drawn = await session.page.evaluate(() => document.getElementById("screen").dataset.drawn);
      assert.equal(drawn, `${TEXT_WIDTH}x${TEXT_HEIGHT}`, "the last frame drawn");
      const { lit, strange } = textScreen(await canvasFrame(session.page, TEXT_WIDTH, TEXT_HEIGHT));
      assert.deepEqual([...strange], [], "colours not of the text screen");
      // "mouse_paint: bye" on the first line, the prompt after the batch
      // file on the second, with the cursor after it when it is shown.
      const expected = new Set();
      for (const [row, text] of ["mouse_paint: bye", "C:\\>"].entries()) {
        for (const [column, character] of [...text].entries()) if (character !== " ") expected.add(`${column},${row}`);
      }
      lit.delete("4,1");
      assert.deepEqual([...lit].sort(), [...expected].sort());
    } finally {
      await session.close();
    }
  });
}

test("what a failing program writes to standard error shows in the console panel and the error", async () => {
  requireProgram(testSite, "STDERR.COM");
  const session = await openPage({ site: testSite, modules, query: "?run=STDERR.COM" });
  try {
    const shown = await session.state(["ended", "failed", "error"], 30000);
    assert.equal(shown.state, "failed", shown.text);
    assert.equal(shown.console, "to standard output\nstderr: to standard error\n");
    assert.equal(shown.error, "STDERR.COM failed: exit status 3\nto standard output\nstderr: to standard error");
  } finally {
    await session.close();
  }
});
