// tools/serve-web serves the staged site on 127.0.0.1: the page, the
// emulator's WebAssembly with its own type, and nothing outside the folder.
//   node serve_web.mjs --tool <tools/serve-web>
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { request } from "node:http";
import { after, before, test } from "node:test";

import { options } from "./wasm_dosbox.mjs";

const { tool } = options();
let server, base;

before(async () => {
  // Port 0: any free one; the tool prints where it listens.
  server = spawn(tool, ["0"], { stdio: ["ignore", "pipe", "inherit"] });
  base = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("tools/serve-web printed no address in 10 s")), 10000);
    let printed = "";
    server.stdout.on("data", (chunk) => {
      printed += chunk;
      const m = /at (http:\/\/127\.0\.0\.1:[0-9]+\/)/.exec(printed);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    server.once("exit", (code) => reject(new Error(`tools/serve-web ended with ${code}: ${printed}`)));
  });
});
after(() => server.kill());

// The raw path is sent as it is, so "/../" reaches the server unresolved.
function get(path) {
  return new Promise((resolve, reject) => {
    const url = new URL(base);
    const req = request({ host: url.hostname, port: url.port, path, timeout: 10000 }, (response) => {
      let length = 0;
      response.on("data", (chunk) => (length += chunk.length));
      response.on("end", () => resolve({ status: response.statusCode, type: response.headers["content-type"], length }));
    });
    req.on("timeout", () => req.destroy(new Error(`${path}: no answer in 10 s`)));
    req.on("error", reject);
    req.end();
  });
}

const cases = [
  { path: "/", status: 200, type: /^text\/html/ },
  { path: "/index.html?run=MEML86.COM", status: 200, type: /^text\/html/ },
  { path: "/emulators/wdosbox.wasm", status: 200, type: /^application\/wasm$/ },
  { path: "/programs.json", status: 200, type: /^application\/json$/ },
  { path: "/no-such-file.js", status: 404 },
  { path: "/../../../../etc/passwd", status: 404 },
  { path: "/%2e%2e/%2e%2e/%2e%2e/etc/passwd", status: 404 },
  { path: "/%E0%A4%A", status: 400 },
];
for (const { path, status, type } of cases) {
  test(`${path} answers ${status}`, async () => {
    const answer = await get(path);
    assert.equal(answer.status, status);
    if (type) assert.match(answer.type, type);
    if (status === 200) assert.ok(answer.length > 0, "an empty answer");
  });
}

test("it listens on 127.0.0.1 only", () => {
  assert.match(base, /^http:\/\/127\.0\.0\.1:/);
});
