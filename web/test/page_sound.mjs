// Sound: a program that sounds the PC speaker is heard once the user has
// pressed something on the page (an audio context plays the emulator's
// samples), and not at all with the mute button down.
//   node page_sound.mjs --test-site <site with BEEP.COM> --modules <node_modules>
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage, requireProgram } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { "test-site": testSite, modules } = options();

async function beep(muted) {
  requireProgram(testSite, "BEEP.COM");
  const session = await openPage({ site: testSite, modules, query: "?run=BEEP.COM" });
  try {
    const { page } = session;
    // The user's gesture, before the program sounds.
    if (muted) await page.click("#mute");
    else await page.click("#screen");
    const end = await session.state(["ended", "failed", "error"], 30000);
    assert.equal(end.state, "ended", end.error);
    await new Promise((resolve) => setTimeout(resolve, 500));
    return await page.evaluate(() => ({ played: Number(document.body.dataset.soundPlayed), peak: Number(document.body.dataset.soundPeak) }));
  } finally {
    await session.close();
  }
}

test("the PC speaker's second reaches the page's audio context", async () => {
  const heard = await beep(false);
  assert.ok(heard.played > 10000, `${heard.played} samples played`);
  assert.ok(heard.peak > 0.01, `the loudest sample ${heard.peak}`);
});

test("with the mute button down nothing is played", async () => {
  const heard = await beep(true);
  assert.equal(heard.played, 0);
});
