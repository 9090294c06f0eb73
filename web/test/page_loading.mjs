// The page's loading: the bytes on the wire for a first visit and for a
// repeat one, a start over a slow connection (the emulator's download
// shown as it comes, and not counted against the time the start may take),
// and a site that lacks one of the emulator's files.
//   node page_loading.mjs --site <site> --modules <node_modules> --work <dir>
import assert from "node:assert/strict";
import { cpSync, mkdirSync, readdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { serve } from "../serve.mjs";
import { openPage, requireProgram } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules, work } = options();
const [version] = readdirSync(join(site, "emulators"));
const KB = 1000;
const FIRST_VISIT_LIMIT = 700 * KB, REPEAT_VISIT_LIMIT = 50 * KB;

// A server that counts the bytes it sends, headers and all.
async function countingServer(where) {
  const server = await serve(where);
  const sockets = new Set();
  let closed = 0;
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => {
      closed += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  server.sent = () => closed + [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
  return server;
}

test("a first visit and a repeat visit stay within their bytes on the wire", async () => {
  requireProgram(site, "PAINT.COM");
  const server = await countingServer(site);
  const session = await openPage({ site, modules, server, query: "?run=PAINT.COM" });
  try {
    await session.state(["running"], 60000);
    const first = server.sent();
    await session.page.goto(server.url + "index.html?run=PAINT.COM", { waitUntil: "load", timeout: 30000 });
    await session.state(["running"], 60000);
    const repeat = server.sent() - first;
    console.log(`bytes on the wire: first visit ${first}, repeat visit ${repeat}`);
    assert.ok(first <= FIRST_VISIT_LIMIT, `a first visit sent ${first} bytes`);
    assert.ok(repeat <= REPEAT_VISIT_LIMIT, `a repeat visit sent ${repeat} bytes`);
    assert.deepEqual(session.errors, []);
  } finally {
    await session.close();
    server.close();
  }
});

test("over a slow connection the program starts, the emulator's download shown as it comes", async () => {
  requireProgram(site, "PAINT.COM");
  // 100 kbit/s: the emulator's download alone takes longer than the start may.
  const slow = async (page) => {
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", {
      offline: false, latency: 100, downloadThroughput: 100000 / 8, uploadThroughput: 100000 / 8,
    });
  };
  const session = await openPage({ site, modules, query: "?run=PAINT.COM", beforeLoad: slow });
  try {
    const seen = new Set();
    const started = Date.now();
    let shown;
    for (;;) {
      shown = await session.page.evaluate(() => ({
        state: document.body.dataset.state, text: document.getElementById("state").textContent,
        progress: document.getElementById("progress").hidden ? null : document.getElementById("progress").value,
      }));
      if (shown.progress !== null) seen.add(shown.progress);
      if (shown.state !== "loading" || Date.now() - started > 200000) break;
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    const took = (Date.now() - started) / 1000;
    assert.equal(shown.state, "running", `${shown.text} after ${took} s`);
    assert.ok(took > 30, `the download took only ${took} s: the connection was not slow enough for the test`);
    assert.ok(seen.size >= 5, `the progress showed only ${[...seen].join(", ")}`);
  } finally {
    await session.close();
  }
});

const missing = [
  { file: "wdosbox.wasm", error: new RegExp(`^the emulator's file emulators/${version}/wdosbox\\.wasm: the site answered 404`) },
  { file: "emulators.js", error: new RegExp(`^the emulator's script emulators/${version}/emulators\\.js did not load`) },
];
for (const { file, error } of missing) {
  test(`a site without the emulator's ${file} says so`, async () => {
    mkdirSync(work, { recursive: true });
    const lacking = join(work, `without-${file}`);
    rmSync(lacking, { recursive: true, force: true });
    cpSync(site, lacking, { recursive: true });
    for (const suffix of ["", ".gz", ".br"]) rmSync(join(lacking, "emulators", version, file + suffix), { force: true });
    const session = await openPage({ site: lacking, modules, query: "?run=PAINT.COM" });
    try {
      const shown = await session.state(["error", "running"], 30000);
      assert.equal(shown.state, "error", shown.text);
      assert.match(shown.error, error);
      assert.deepEqual(session.errors, []);
    } finally {
      await session.close();
      rmSync(lacking, { recursive: true, force: true });
    }
  });
}
