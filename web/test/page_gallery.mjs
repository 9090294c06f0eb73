// The page runs the gallery example, and its canvas shows the host build's
// screenshot of it pixel for pixel; a screenshot of the page is kept.
//   node page_gallery.mjs --site <site> --modules <node_modules> --host-gallery <program> --work <dir>
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { canvasFrame, openPage, pagePoint, requireProgram, waitForFrameSize } from "./browser.mjs";
import { readIndexedPng } from "./png_pixels.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules, "host-gallery": hostGallery, work } = options();
const WIDTH = 320, HEIGHT = 200;

// The page shows the gallery while it runs, DOS's mouse pointer in video
// memory; the host's screenshot is of the frame after the gallery has hidden
// it. Pushed into the bottom-right corner, all that shows of the pointer is
// its tip on these pixels; everything else must match.
const pointerTip = (x, y) => x >= WIDTH - 2 && y >= HEIGHT - 2;

function differences(shown, expected) {
  const found = [];
  for (let i = 0; i < WIDTH * HEIGHT; i++) {
    const x = i % WIDTH, y = Math.floor(i / WIDTH);
    if (pointerTip(x, y)) continue;
    for (let c = 0; c < 3; c++) {
      if (shown[i * 3 + c] !== expected[i * 3 + c]) {
        found.push(`(${x},${y}): page ${shown.subarray(i * 3, i * 3 + 3).join(" ")}, host ${expected.subarray(i * 3, i * 3 + 3).join(" ")}`);
        break;
      }
    }
  }
  return found;
}

test("the gallery in the page's canvas is the host build's screenshot of it", async () => {
  requireProgram(site, "GALLERY.COM");
  mkdirSync(work, { recursive: true });
  const shot = join(work, "gallery-host.png");
  execFileSync(hostGallery, ["0"], { env: { ...process.env, GFX13_SCREENSHOT: shot }, timeout: 30000 });
  const expected = readIndexedPng(shot);
  assert.deepEqual([expected.width, expected.height], [WIDTH, HEIGHT]);

  const session = await openPage({ site, modules, query: "?run=GALLERY.COM&args=60" });
  try {
    await session.state(["running"], 30000);
    await waitForFrameSize(session.page, WIDTH, HEIGHT);
    const corner = await pagePoint(session.page, WIDTH - 1, HEIGHT - 1, WIDTH, HEIGHT);
    await session.page.mouse.move(corner.x, corner.y);
    // Drawn within 20 s, or the last differences are the failure.
    let found = ["nothing compared"];
    for (const start = Date.now(); Date.now() - start < 20000; ) {
      found = differences(await canvasFrame(session.page, WIDTH, HEIGHT), expected.rgb);
      if (found.length === 0) break;
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
    await session.page.screenshot({ path: join(work, "page.png") });
    assert.deepEqual(found.slice(0, 10), [], `${found.length} pixels differ`);
    assert.deepEqual(session.errors, [], "script errors in the page");
    assert.deepEqual(session.elsewhere, [], "loaded from outside the site");
  } finally {
    await session.close();
  }
});
