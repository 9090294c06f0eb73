// What goes wrong is shown in the page: a program the page does not offer,
// a malformed name, arguments DOS would read as commands, and a program that
// ends with a non-zero exit status and its message.
//   node page_errors.mjs --site <site> --test-site <site with REFUSED.COM> --modules <node_modules>
import assert from "node:assert/strict";
import { test } from "node:test";

import { openPage } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, "test-site": testSite, modules } = options();

async function pageAt(where, query, states) {
  const session = await openPage({ site: where, modules, query });
  try {
    return { ...(await session.state(states, 30000)), errors: session.errors };
  } finally {
    await session.close();
  }
}

const refusals = [
  { query: "?run=NOPE.COM", error: /No program named "NOPE\.COM" on this page/ },
  { query: "?run=..%2FLICENSE", error: /is not a DOS program name/ },
  { query: "?run=FPSPM32.COM&args=%7C%20del%20*.*", error: /arguments may hold only printable ASCII/ },
  { query: "?run=FPSPM32.COM&cycles=lots", error: /cycles must be a whole number/ },
];
for (const { query, error } of refusals) {
  test(`${query} is refused in the page`, async () => {
    const shown = await pageAt(site, query, ["error", "ended", "failed"]);
    assert.equal(shown.state, "error", shown.text);
    assert.match(shown.error, error);
    assert.deepEqual(shown.errors, []);
  });
}

test("a long name that is not a program wraps in the page instead of widening it", async () => {
  const session = await openPage({ site, modules, query: `?run=${"X".repeat(400)}.COM`, width: 800 });
  try {
    const shown = await session.state(["error", "ended", "failed"], 30000);
    assert.equal(shown.state, "error", shown.text);
    assert.match(shown.error, /is not a DOS program name/);
    const widths = await session.page.evaluate(() => ({ page: document.documentElement.scrollWidth, window: innerWidth }));
    assert.ok(widths.page <= widths.window, `the page is ${widths.page} px wide in a ${widths.window} px window`);
  } finally {
    await session.close();
  }
});

// The state (running, the exit status) is a polite live region and the
// error an alert, so a screen reader says them as they change.
test("the state and the error are live regions", async () => {
  const session = await openPage({ site: testSite, modules, query: "?run=REFUSED.COM" });
  try {
    await session.state(["failed", "error", "ended"], 30000);
    const roles = await session.page.evaluate(() => ({
      state: [document.getElementById("state").getAttribute("role"), document.getElementById("state").getAttribute("aria-live")],
      error: document.getElementById("error").getAttribute("role"),
    }));
    assert.deepEqual(roles, { state: ["status", "polite"], error: "alert" });
  } finally {
    await session.close();
  }
});

test("a program that fails shows its exit status and its message", async () => {
  const shown = await pageAt(testSite, "?run=REFUSED.COM", ["error", "ended", "failed"]);
  assert.equal(shown.state, "failed", shown.text);
  assert.equal(shown.text, "REFUSED.COM ended with exit status 1");
  assert.match(shown.error, /^REFUSED\.COM failed: exit status 1\nThis program needs an 80386 or later processor\.$/);
  assert.equal(shown.console, "This program needs an 80386 or later processor.\n");
});
