// The page on a 390 px phone with a touch screen: the canvas takes the
// width, a tap is a click in the paint example, a drag moves the mouse and
// neither clicks nor scrolls, and the on-screen Esc key ends the program.
//   node page_touch.mjs --site <site> --modules <node_modules>
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage, pagePoint, requireProgram, waitForFrameSize } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules } = options();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const WIDTH = 390, HEIGHT = 844;

test("on a phone: the canvas takes the width, a tap clicks, a drag moves, Esc on screen ends", async () => {
  requireProgram(site, "PAINT.COM");
  const session = await openPage({ site, modules, query: "?run=PAINT.COM", width: WIDTH, height: HEIGHT, deviceScaleFactor: 3, touch: true });
  try {
    const { page } = session;
    await session.state(["running"], 30000);
    await waitForFrameSize(page, 320, 200);
    await sleep(500);
    const layout = await page.evaluate(() => ({
      canvas: document.getElementById("screen").getBoundingClientRect().width,
      page: document.documentElement.scrollWidth,
      keys: !document.getElementById("touch-keys").hidden,
    }));
    assert.ok(layout.canvas >= WIDTH - 20, `the canvas is ${layout.canvas} px wide`);
    assert.ok(layout.page <= WIDTH, `the page is ${layout.page} px wide`);
    assert.ok(layout.keys, "no on-screen keys on a touch screen");

    const tap = await pagePoint(page, 100, 50, 320, 200);
    await page.touchscreen.tap(tap.x, tap.y);
    await sleep(400);
    // A drag from 200,60 to 260,120: the mouse follows, no button goes down.
    await page.evaluate(() => window.scrollTo(0, 0));
    const from = await pagePoint(page, 200, 60, 320, 200), to = await pagePoint(page, 260, 120, 320, 200);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 10; i++) {
      await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 10, from.y + ((to.y - from.y) * i) / 10);
      await sleep(30);
    }
    await page.touchscreen.touchEnd();
    await sleep(300);
    assert.equal(await page.evaluate(() => window.scrollY), 0, "the drag scrolled the page");

    const esc = await page.$eval('#touch-keys [data-code="Escape"]', (button) => {
      const r = button.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.touchscreen.tap(esc.x, esc.y);
    const end = await session.state(["ended", "failed", "error"], 20000);
    assert.equal(end.state, "ended", end.error);
    const lines = end.console.split("\n");
    assert.ok(lines.includes("left down at 100,50"), end.console);
    assert.ok(lines.includes("left up at 100,50"), end.console);
    assert.equal(lines.filter((line) => line.startsWith("left down")).length, 1, `the drag clicked:\n${end.console}`);
    assert.ok(lines.includes("key scan 1 char 27"), end.console);
  } finally {
    await session.close();
  }
});
