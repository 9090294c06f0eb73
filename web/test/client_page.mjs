// A client project's own web page: the README's client with
// gfx13_web_page(paint_site PROGRAMS paint), built for DOS from a copy as a
// user builds it, stages a site that offers the client's PAINT.COM, and the
// page runs it to its end with its line in the console panel.
//   node client_page.mjs --cmake <cmake> --gfx13 <source> --modules <node_modules> --work <dir>
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { openPage } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { cmake, gfx13, modules, work } = options();

test("a client's gfx13_web_page() stages a site that runs its own DOS program", async () => {
  rmSync(work, { recursive: true, force: true });
  cpSync(join(gfx13, "examples", "client"), join(work, "src"), { recursive: true });
  appendFileSync(join(work, "src", "CMakeLists.txt"), "gfx13_web_page(paint_site PROGRAMS paint)\n");
  const run = (args) => execFileSync(cmake, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"], timeout: 180000 });
  run(["-S", join(work, "src"), "-B", join(work, "build"), `-DGFX13_DIR=${gfx13}`,
    `-DCMAKE_TOOLCHAIN_FILE=${join(gfx13, "cmake", "toolchains", "dos16.cmake")}`]);
  run(["--build", join(work, "build"), "-j4"]);
  const site = join(work, "build", "paint_site");
  assert.deepEqual(JSON.parse(readFileSync(join(site, "programs.json"), "utf8")), ["PAINT.COM"]);
  const session = await openPage({ site, modules, query: "?run=PAINT.COM" });
  try {
    const end = await session.state(["ended", "failed", "error"], 60000);
    assert.equal(end.state, "ended", `${end.text}\n${end.error}`);
    assert.equal(end.console, "circle drawn, pixel at its top 15\n");
    assert.deepEqual(session.elsewhere, []);
    assert.deepEqual(session.errors, []);
  } finally {
    await session.close();
  }
});
