// tools/serve-web serves the staged site on 127.0.0.1 as a static host
// would: the page, the emulator's WebAssembly with its own type, the
// precompressed copy the browser accepts, validators answered with 304, long
// caching for the emulator's versioned folder only, and nothing outside the
// folder.
//   node serve_web.mjs --tool <tools/serve-web> --site <the staged site>
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readdirSync } from "node:fs";
import { request } from "node:http";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { options } from "./wasm_dosbox.mjs";

const { tool, site } = options();
const [version] = readdirSync(join(site, "emulators"));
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
function get(path, { method = "GET", headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const url = new URL(base);
    const req = request({ host: url.hostname, port: url.port, path, method, headers, timeout: 10000 }, (response) => {
      let length = 0;
      response.on("data", (chunk) => (length += chunk.length));
      response.on("end", () => resolve({ status: response.statusCode, type: response.headers["content-type"], length, headers: response.headers }));
    });
    req.on("timeout", () => req.destroy(new Error(`${path}: no answer in 10 s`)));
    req.on("error", reject);
    req.end();
  });
}

const cases = [
  { path: "/", status: 200, type: /^text\/html/ },
  { path: "/index.html?run=MEML86.COM", status: 200, type: /^text\/html/ },
  { path: `/emulators/${version}/wdosbox.wasm`, status: 200, type: /^application\/wasm$/ },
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

test("a method other than GET and HEAD is refused with the ones allowed", async () => {
  for (const method of ["POST", "PUT", "DELETE"]) {
    const answer = await get("/index.html", { method });
    assert.equal(answer.status, 405, method);
    assert.equal(answer.headers.allow, "GET, HEAD", method);
  }
});

const wasm = `/emulators/${version}/wdosbox.wasm`;
const encodings = [
  { accept: "gzip, deflate, br", encoding: "br" },
  { accept: "gzip", encoding: "gzip" },
  { accept: "br;q=0, gzip", encoding: "gzip" },
  { accept: "", encoding: undefined },
];
for (const { accept, encoding } of encodings) {
  test(`Accept-Encoding "${accept}" gets the ${encoding ?? "plain"} copy, with a validator of its own`, async () => {
    const plain = await get(wasm);
    const answer = await get(wasm, { headers: { "Accept-Encoding": accept } });
    assert.equal(answer.status, 200);
    assert.equal(answer.headers["content-encoding"], encoding);
    assert.equal(answer.headers.vary, "Accept-Encoding");
    assert.equal(Number(answer.headers["content-length"]), answer.length);
    if (encoding) assert.ok(answer.length < plain.length * 0.5, `${answer.length} bytes of ${plain.length}`);
    assert.ok(answer.headers.etag);
    if (encoding) assert.notEqual(answer.headers.etag, plain.headers.etag);
  });
}

test("a validator that still holds is answered with 304 and no body", async () => {
  for (const path of ["/index.html", "/programs.json", wasm]) {
    const first = await get(path, { headers: { "Accept-Encoding": "br" } });
    const again = await get(path, { headers: { "Accept-Encoding": "br", "If-None-Match": first.headers.etag } });
    assert.equal(again.status, 304, path);
    assert.equal(again.length, 0, path);
    const changed = await get(path, { headers: { "Accept-Encoding": "br", "If-None-Match": '"other"' } });
    assert.equal(changed.status, 200, path);
  }
});

test("the emulator's versioned files are kept for good, the page's are asked about each time", async () => {
  for (const file of ["wdosbox.wasm", "wdosbox.js", "emulators.js"]) {
    assert.match((await get(`/emulators/${version}/${file}`)).headers["cache-control"], /max-age=31536000.*immutable/, file);
  }
  for (const path of ["/index.html", "/page.js", "/programs.json", "/programs/PAINT.COM"]) {
    assert.equal((await get(path)).headers["cache-control"], "no-cache", path);
  }
});

test("it listens on 127.0.0.1 only", () => {
  assert.match(base, /^http:\/\/127\.0\.0\.1:/);
});
