// The page scales a picture onto its canvas exactly as the host's window
// does: the same rectangle, the same blended edges, byte for byte.
//   node picture_scaling.mjs --reference <scaling_reference program>
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";

import { pictureScaler } from "../picture_scaling.js";
import { options } from "./wasm_dosbox.mjs";

const { reference } = options();

// The reference program's pattern.
function pattern(width, height) {
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) rgb.set([(x * 7 + y * 3) & 255, (x ^ y) & 255, (x * y) & 255], (y * width + x) * 3);
  }
  return rgb;
}

// The page's canvas, whole and odd factors, bars either way, text mode's frame.
const cases = [
  [320, 200, 960, 720], [320, 200, 1280, 960], [320, 200, 1000, 750], [320, 200, 1001, 700],
  [320, 200, 700, 900], [320, 200, 321, 199], [720, 400, 960, 720], [640, 400, 533, 400],
];
for (const [pw, ph, ow, oh] of cases) {
  test(`${pw}x${ph} onto ${ow}x${oh} as the window scales it`, () => {
    const expected = execFileSync(reference, [pw, ph, ow, oh].map(String), { maxBuffer: ow * oh * 3 + 1024, timeout: 30000 });
    const out = new Uint8ClampedArray(ow * oh * 4);
    pictureScaler(pw, ph, ow, oh)(pattern(pw, ph), 3, out);
    const shown = new Uint8Array(ow * oh * 3);
    for (let i = 0; i < ow * oh; i++) shown.set(out.subarray(i * 4, i * 4 + 3), i * 3);
    let first = -1;
    for (let i = 0; i < shown.length && first < 0; i++) if (shown[i] !== expected[i]) first = i;
    assert.equal(first, -1, first < 0 ? "" : `first difference at output pixel ${Math.floor(first / 3)}`);
    assert.equal(expected.length, shown.length);
  });
}
