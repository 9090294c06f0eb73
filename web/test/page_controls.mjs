// The buttons under the screen: the screenshot saves the frame as the
// program drew it (320 x 200, a pixel a pixel) as a PNG, and fullscreen gives
// the canvas the whole screen, its backing store following.
//   node page_controls.mjs --site <site> --modules <node_modules> --work <dir>
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { canvasFrame, openPage, requireProgram, waitForFrameSize } from "./browser.mjs";
import { decodePng } from "./png_pixels.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules, work } = options();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function paint() {
  requireProgram(site, "PAINT.COM");
  const session = await openPage({ site, modules, query: "?run=PAINT.COM" });
  await session.state(["running"], 30000);
  await waitForFrameSize(session.page, 320, 200);
  await sleep(500);
  return session;
}

test("the screenshot button saves the frame as the program drew it", async () => {
  const downloads = join(work, "downloads");
  rmSync(downloads, { recursive: true, force: true });
  mkdirSync(downloads, { recursive: true });
  const session = await paint();
  try {
    const { page } = session;
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    const shown = await canvasFrame(page, 320, 200);
    await page.click("#screenshot");
    const file = join(downloads, "PAINT.png");
    for (let i = 0; i < 50 && !existsSync(file); i++) await sleep(100);
    assert.ok(existsSync(file), "no PAINT.png downloaded");
    await sleep(200);
    const png = decodePng(readFileSync(file));
    assert.equal(png.width, 320);
    assert.equal(png.height, 200);
    let differing = 0;
    for (let i = 0; i < shown.length; i++) if (png.rgb[i] !== shown[i]) differing++;
    assert.equal(differing, 0, "the PNG is not the frame the canvas shows");
    // The strip's colour 12 (light red) at the bottom, as the program drew it.
    assert.deepEqual([...png.rgb.subarray((190 * 320 + 125) * 3, (190 * 320 + 125) * 3 + 3)], [255, 85, 85]);
  } finally {
    await session.close();
  }
});

test("the fullscreen button gives the canvas the screen, and the keyboard stays with it", async () => {
  const session = await paint();
  try {
    const { page } = session;
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement === document.getElementById("screen"), { timeout: 5000 });
    await sleep(300);
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById("screen");
      return { width: canvas.width, height: canvas.height, windowWidth: innerWidth, windowHeight: innerHeight, focused: document.activeElement === canvas };
    });
    assert.equal(shown.width, shown.windowWidth);
    assert.equal(shown.height, shown.windowHeight);
    assert.ok(shown.focused, "the canvas lost the keyboard");
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
    await sleep(300);
    const back = await page.evaluate(() => {
      const canvas = document.getElementById("screen");
      return { width: canvas.width, cssWidth: canvas.getBoundingClientRect().width };
    });
    assert.equal(back.width, Math.round(back.cssWidth));
    assert.ok(back.width < shown.width, `${back.width} after leaving fullscreen`);
  } finally {
    await session.close();
  }
});

test("the arguments, cycles and memory fields build the link the run is started with", async () => {
  requireProgram(site, "MEML86.COM");
  const session = await openPage({ site, modules, query: "?run=MEML86.COM" });
  try {
    const { page } = session;
    await session.state(["ended", "failed", "error"], 60000);
    const field = async (name, value) => {
      await page.$eval(`#options [name=${name}]`, (input) => {
        input.value = "";
      });
      await page.type(`#options [name=${name}]`, value);
    };
    await field("cycles", "40000");
    await field("memsize", "8");
    const share = await page.$eval("#share", (link) => link.getAttribute("href"));
    assert.equal(share, "?run=MEML86.COM&cycles=40000&memsize=8");
    await Promise.all([page.waitForNavigation({ timeout: 30000 }), page.click("#options button[type=submit]")]);
    assert.ok(page.url().endsWith("index.html?run=MEML86.COM&cycles=40000&memsize=8"), page.url());
    await page.waitForFunction(() => /cycles fixed 40000, 8 MB/.test(document.getElementById("state").textContent) || document.body.dataset.state !== "loading", { timeout: 30000 });
    const end = await session.state(["ended", "failed", "error"], 60000);
    assert.equal(end.state, "ended", end.error);
    assert.equal(await page.$eval("#options [name=cycles]", (input) => input.value), "40000");
  } finally {
    await session.close();
  }
});

test("the examples come first, each with its thumbnail and a line of what it shows, then the programs", async () => {
  const session = await openPage({ site, modules });
  try {
    const { page } = session;
    await session.state(["idle"]);
    await page.waitForFunction(() => [...document.querySelectorAll("#examples img")].every((image) => image.complete), { timeout: 10000 });
    const lists = await page.evaluate(() => {
      const read = (id) => [...document.querySelectorAll(`#${id} li`)].map((item) => ({
        name: item.querySelector(".name").textContent,
        about: item.querySelector(".about")?.textContent ?? "",
        thumbnail: item.querySelector("img")?.naturalWidth ?? 0,
      }));
      const order = [...document.querySelectorAll("nav h2")].map((heading) => heading.id);
      return { examples: read("examples"), programs: read("programs"), order };
    });
    assert.deepEqual(lists.examples.map((entry) => entry.name), ["GALLERY.COM", "INVADERS.COM", "PAINT.COM", "PALCYCLE.COM", "PLASMA.COM", "SPRITES.COM", "VIEWER.COM"]);
    for (const entry of lists.examples) {
      assert.equal(entry.thumbnail, 320, `${entry.name}: no thumbnail`);
      assert.ok(entry.about.length > 20, `${entry.name}: no line about it`);
    }
    assert.ok(lists.order.indexOf("examples-title") < lists.order.indexOf("programs-title"));
    assert.ok(lists.programs.some((entry) => entry.name === "FPSPM32.COM" && /^fpsbench: .*pm32/.test(entry.about)), JSON.stringify(lists.programs));
    assert.ok(lists.programs.every((entry) => entry.thumbnail === 0 && entry.about !== ""));
  } finally {
    await session.close();
  }
});
