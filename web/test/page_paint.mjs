// A click and keys sent into the page's canvas reach the paint example,
// which reports each button change and key on its console; Escape ends it.
//   node page_paint.mjs --site <site> --modules <node_modules>
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage, pagePoint, requireProgram, waitForFrameSize } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules } = options();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The program reads the mouse and the keys once a frame: each event is held
// for several frames.
const HOLD = 200;

test("a click and a key in the canvas reach the paint example", async () => {
  requireProgram(site, "PAINT.COM");
  const session = await openPage({ site, modules, query: "?run=PAINT.COM" });
  try {
    await session.state(["running"], 30000);
    await waitForFrameSize(session.page, 320, 200);
    await sleep(500);
    const { page } = session;
    const at = await pagePoint(page, 100, 50, 320, 200);
    await page.mouse.move(at.x, at.y);
    await sleep(HOLD);
    await page.mouse.down();
    await sleep(HOLD);
    await page.mouse.up();
    await sleep(HOLD);
    await page.keyboard.press("KeyA");
    await sleep(HOLD);
    await page.keyboard.press("Escape");
    const end = await session.state(["ended", "failed", "error"], 20000);
    assert.equal(end.state, "ended", `${end.text}\n${end.error}\n${end.console}`);
    const lines = end.console.split("\n");
    const near = (line, what) => {
      const m = new RegExp(`^left ${what} at ([0-9]+),([0-9]+)$`).exec(line);
      return m && Math.abs(Number(m[1]) - 100) <= 1 && Math.abs(Number(m[2]) - 50) <= 1;
    };
    assert.ok(lines.some((line) => near(line, "down")), `no "left down" near 100,50 in:\n${end.console}`);
    assert.ok(lines.some((line) => near(line, "up")), `no "left up" near 100,50 in:\n${end.console}`);
    // A: scan code 30, character 97; Escape: scan code 1, character 27.
    assert.ok(lines.includes("key scan 30 char 97"), end.console);
    assert.ok(lines.includes("key scan 1 char 27"), end.console);
    assert.equal(lines.at(-2), "mouse_paint: bye");
    assert.deepEqual(session.elsewhere, [], "loaded from outside the site");
  } finally {
    await session.close();
  }
});
