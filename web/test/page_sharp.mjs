// The picture on the page is sharp on the screen: the canvas holds one pixel
// for each device pixel it covers (its CSS size times the device-pixel
// ratio), so what the screen shows is the page's own sharp scaling, pixel for
// pixel; and the canvas grows with a large window.
//   node page_sharp.mjs --site <site> --modules <node_modules>
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage, requireProgram, waitForFrameSize } from "./browser.mjs";
import { decodePng } from "./png_pixels.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules } = options();
// Levels of difference that count a pixel as off the sharp scaling.
const TOLERANCE = 16;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the canvas holds and what the screen shows of it, taken while the
// program changed nothing on its screen.
async function canvasAndScreen(page) {
  for (let attempt = 0; ; attempt++) {
    const before = await canvasAndScreenOnce(page);
    const after = await canvasAndScreenOnce(page);
    if (Buffer.compare(Buffer.from(before.rgb), Buffer.from(after.rgb)) === 0 || attempt === 5) return before;
  }
}

async function canvasAndScreenOnce(page) {
  const box = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const bounds = canvas.getBoundingClientRect();
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < pixels.length; i += 4) text += String.fromCharCode(pixels[i], pixels[i + 1], pixels[i + 2]);
    return {
      left: bounds.left + window.scrollX, top: bounds.top + window.scrollY, cssWidth: bounds.width, cssHeight: bounds.height,
      width: canvas.width, height: canvas.height, ratio: devicePixelRatio, rgb: btoa(text),
    };
  });
  // The browser lays the canvas on whole device pixels: the screen is taken
  // with a margin of device pixels around it, for the canvas to be found in.
  const margin = 2 / box.ratio;
  const shot = await page.screenshot({
    type: "png", captureBeyondViewport: false,
    clip: { x: box.left - margin, y: box.top - margin, width: box.cssWidth + 2 * margin, height: box.cssHeight + 2 * margin },
  });
  return { ...box, rgb: new Uint8Array(Buffer.from(box.rgb, "base64")), screen: decodePng(Buffer.from(shot)) };
}

const cases = [
  { ratio: 1, width: 1280, height: 1000 },
  { ratio: 1.5, width: 1280, height: 1000 },
  { ratio: 2, width: 1280, height: 1000 },
  { ratio: 1, width: 1920, height: 1080 },
];
for (const { ratio, width, height } of cases) {
  test(`at a device-pixel ratio of ${ratio} in a ${width} x ${height} window the screen shows the canvas pixel for pixel`, async () => {
    requireProgram(site, "PAINT.COM");
    const session = await openPage({ site, modules, query: "?run=PAINT.COM", width, height, deviceScaleFactor: ratio });
    try {
      await session.state(["running"], 30000);
      await waitForFrameSize(session.page, 320, 200);
      await sleep(1000);
      const shown = await canvasAndScreen(session.page);
      assert.equal(shown.width, Math.round(shown.cssWidth * ratio), "the backing store's width");
      assert.equal(shown.height, Math.round(shown.cssHeight * ratio), "the backing store's height");
      // The canvas takes the window's room, past 800 x 600 CSS pixels when
      // there is room for it, and the whole of it is in view.
      const room = `${shown.cssWidth} x ${shown.cssHeight} at ${shown.left},${shown.top} in ${width} x ${height}`;
      assert.ok(shown.top + shown.cssHeight <= height, room);
      assert.ok(shown.cssHeight >= height - 200 || shown.cssWidth >= width - 250, room);
      if (width >= 1920) assert.ok(shown.cssWidth > 1200, room);
      // The canvas's place in the screenshot: where its first row is shown best.
      const { screen } = shown;
      const offPixels = (dx, dy, rows) => {
        let off = 0;
        for (let y = 0; y < rows; y++) {
          for (let x = 0; x < shown.width; x++) {
            const i = (y * shown.width + x) * 3, j = ((y + dy) * screen.width + x + dx) * 3;
            if (x + dx >= screen.width || y + dy >= screen.height) off++;
            else if ([0, 1, 2].some((c) => Math.abs(shown.rgb[i + c] - screen.rgb[j + c]) > TOLERANCE)) off++;
          }
        }
        return off;
      };
      let best = null;
      for (let dy = 0; dy <= 4; dy++) {
        for (let dx = 0; dx <= 4; dx++) {
          const off = offPixels(dx, dy, Math.min(40, shown.height));
          if (!best || off < best.off) best = { dx, dy, off };
        }
      }
      const off = offPixels(best.dx, best.dy, shown.height);

      // Headless Chromium's screenshots at a ratio other than 1 blend a few
      // rows a little (never more than 0.3 % of the pixels here): a canvas the
      // browser scales again is off on several per cent of them.
      assert.ok(off <= shown.width * shown.height * 0.005, `${off} of ${shown.width * shown.height} screen pixels are not the canvas's`);
    } finally {
      await session.close();
    }
  });
}
