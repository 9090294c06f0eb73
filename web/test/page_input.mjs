// The keyboard and the mouse as a person uses them on the page, with the
// paint example reporting each button change and key on its console: a
// button let go outside the canvas, a held key's repeats, the key that gives
// the keyboard back to the page, and clicks on every pixel of the bottom row
// and the right-hand column.
//   node page_input.mjs --site <site> --modules <node_modules>
import assert from "node:assert/strict";
import { test } from "node:test";

import { canvasFrame, openPage, pagePoint, requireProgram, waitForFrameSize } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules } = options();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The program reads the mouse and the keys once a frame: each event is held
// for several frames.
const HOLD = 200;
// The emulated keyboard's typematic repeat, with room: DOSBox's starts after
// 500 ms and repeats every 33 ms.
const TYPEMATIC_DELAY_MS = 450;
const TYPEMATIC_PERIOD_MS = 30;

async function paint(viewport = {}) {
  requireProgram(site, "PAINT.COM");
  const session = await openPage({ site, modules, query: "?run=PAINT.COM", ...viewport });
  await session.state(["running"], 30000);
  await waitForFrameSize(session.page, 320, 200);
  await sleep(500);
  return session;
}

const consoleLines = (page) => page.evaluate(() => document.getElementById("console").textContent.split("\n"));
const focusIsOnCanvas = (page) => page.evaluate(() => document.activeElement === document.getElementById("screen"));

async function end(session) {
  await session.page.keyboard.press("Escape");
  const end = await session.state(["ended", "failed", "error"], 20000);
  assert.equal(end.state, "ended", `${end.text}\n${end.error}\n${end.console}`);
  return end.console.split("\n");
}

test("a button let go outside the canvas is let go in DOS", async () => {
  const session = await paint();
  try {
    const { page } = session;
    const at = await pagePoint(page, 100, 50, 320, 200);
    await page.mouse.move(at.x, at.y);
    await sleep(HOLD);
    await page.mouse.down();
    await sleep(HOLD);
    await page.mouse.move(at.x, 2, { steps: 5 });
    await page.mouse.up();
    await sleep(HOLD);
    const lines = await consoleLines(page);
    assert.ok(lines.some((line) => line.startsWith("left down at ")), lines.join("\n"));
    assert.ok(lines.some((line) => line.startsWith("left up at ")), `no "left up" after the release outside:\n${lines.join("\n")}`);
    await end(session);
  } finally {
    await session.close();
  }
});

test("a held key's repeats neither scroll the page nor reach DOS twice", async () => {
  // A window lower than the page, so that the arrow keys could scroll it.
  const session = await paint({ width: 1000, height: 500 });
  try {
    const { page } = session;
    await page.focus("#screen");
    await page.evaluate(() => window.scrollTo(0, 0));
    const pressed = Date.now();
    for (let i = 0; i < 20; i++) {
      await page.keyboard.down("ArrowDown");
      await sleep(20);
    }
    await page.keyboard.up("ArrowDown");
    const held = Date.now() - pressed;
    await sleep(HOLD);
    assert.equal(await page.evaluate(() => window.scrollY), 0, "the page scrolled");
    const lines = await end(session);
    // Down: scan code 80 (no character). The browser's 19 repeats add
    // nothing: one press, and past the emulated keyboard's own typematic
    // delay (half a second; a slow machine may hold the key that long) only
    // the repeats that keyboard makes itself, some 30 a second.
    const typematic = held < TYPEMATIC_DELAY_MS ? 0 : Math.ceil((held - TYPEMATIC_DELAY_MS) / TYPEMATIC_PERIOD_MS);
    const presses = lines.filter((line) => line === "key scan 80 char 0").length;
    assert.ok(presses >= 1 && presses <= 1 + typematic,
      `${presses} presses for a key held ${held} ms (at most ${1 + typematic}):\n${lines.join("\n")}`);
  } finally {
    await session.close();
  }
});

test("Ctrl+] gives the keyboard back to the page, and Tab leaves the canvas once the program has ended", async () => {
  const session = await paint();
  try {
    const { page } = session;
    await page.focus("#screen");
    assert.ok(await focusIsOnCanvas(page));
    // Tab belongs to the program while it runs.
    await page.keyboard.press("Tab");
    await sleep(HOLD);
    assert.ok(await focusIsOnCanvas(page), "Tab left the canvas while the program runs");
    await page.keyboard.down("Control");
    await page.keyboard.press("BracketRight");
    await page.keyboard.up("Control");
    await sleep(HOLD);
    assert.ok(!(await focusIsOnCanvas(page)), "Ctrl+] left the keyboard with the canvas");
    // Ctrl, pressed while the canvas had the keyboard, is not left held in
    // DOS: A is a plain a.
    await page.focus("#screen");
    await page.keyboard.press("KeyA");
    await sleep(HOLD);
    // The ISO key beside the left Shift gives DOS a backslash.
    // (puppeteer has no name for it; the key is sent as the browser gets it.)
    const cdp = await page.createCDPSession();
    const intl = { code: "IntlBackslash", key: "\\", windowsVirtualKeyCode: 226 };
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...intl });
    await sleep(HOLD);
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...intl });
    await sleep(HOLD);
    const lines = await end(session);
    assert.ok(lines.includes("key scan 15 char 9"), `Tab did not reach the program:\n${lines.join("\n")}`);
    assert.ok(!lines.some((line) => line.startsWith("key scan 27 ")), `] reached the program:\n${lines.join("\n")}`);
    assert.ok(lines.includes("key scan 30 char 97"), `no plain a:\n${lines.join("\n")}`);
    assert.ok(lines.includes("key scan 43 char 92"), `no backslash:\n${lines.join("\n")}`);
    await page.focus("#screen");
    await page.keyboard.press("Tab");
    assert.ok(!(await focusIsOnCanvas(page)), "Tab stayed in the canvas after the end");
    await page.focus("#screen");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.ok(!(await focusIsOnCanvas(page)), "Shift+Tab stayed in the canvas after the end");
  } finally {
    await session.close();
  }
});

test("a click on the centre of every pixel of the bottom row and the right-hand column lands on that pixel", async () => {
  const session = await paint();
  try {
    const { page } = session;
    const wanted = [];
    for (let x = 0; x < 320; x++) wanted.push([x, 199]);
    for (let y = 0; y < 199; y++) wanted.push([319, y]);
    const CLICK = 45;
    for (const [x, y] of wanted) {
      const at = await pagePoint(page, x, y, 320, 200);
      await page.mouse.move(at.x, at.y);
      await sleep(CLICK);
      await page.mouse.down();
      await sleep(CLICK);
      await page.mouse.up();
      await sleep(CLICK);
    }
    const lines = await end(session);
    const downs = lines.filter((line) => line.startsWith("left down at ")).map((line) => line.slice(13));
    const missed = wanted.map(([x, y]) => `${x},${y}`).filter((where, i) => downs[i] !== where);
    assert.equal(downs.length, wanted.length, `${downs.length} clicks of ${wanted.length} arrived`);
    assert.deepEqual(missed, [], `${missed.length} clicks landed elsewhere`);
  } finally {
    await session.close();
  }
});

// DOS's mouse driver draws its pointer into video memory and puts back what
// it covered when the pointer moves: paint hides it to draw and to read, so
// strokes drawn left and up stay, and the right button picks the strip's
// colour, not the pointer's.
test("strokes drawn left and up stay, and the right button picks the colour under the pointer", async () => {
  const session = await paint();
  try {
    const { page } = session;
    const go = async (x, y) => {
      const at = await pagePoint(page, x, y, 320, 200);
      await page.mouse.move(at.x, at.y);
      await sleep(60);
    };
    await go(200, 100);
    await page.mouse.down();
    await sleep(HOLD);
    for (let x = 196; x > 150; x -= 4) await go(x, 100);
    await go(150, 100);
    // Held at the corner, so that the program's once-a-frame look sees it
    // and the strokes do not cut across it.
    await sleep(HOLD);
    for (let y = 96; y > 60; y -= 4) await go(150, y);
    await go(150, 60);
    await sleep(HOLD);
    await page.mouse.up();
    await sleep(HOLD);
    // Colour 12 of the strip.
    await go(125, 190);
    await sleep(HOLD);
    await page.mouse.down({ button: "right" });
    await sleep(HOLD);
    await page.mouse.up({ button: "right" });
    await go(300, 150);
    await sleep(HOLD * 2);
    const frame = await canvasFrame(page, 320, 200);
    const white = (x, y) => frame.subarray((y * 320 + x) * 3, (y * 320 + x) * 3 + 3).every((v) => v === 255);
    const missing = [];
    for (let x = 150; x <= 200; x++) if (!white(x, 100)) missing.push(`${x},100`);
    for (let y = 60; y <= 100; y++) if (!white(150, y)) missing.push(`150,${y}`);
    assert.deepEqual(missing, [], "stroke pixels not white");
    const lines = await end(session);
    assert.ok(lines.includes("right down at 125,190: colour 12"), lines.join("\n"));
  } finally {
    await session.close();
  }
});
