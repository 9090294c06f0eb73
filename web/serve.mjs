// A static server for the staged site, on 127.0.0.1 only, serving it as a
// static host would: the precompressed copy a browser accepts (brotli, then
// gzip), a validator on every answer (answered with 304 when it still holds),
// and long caching for the emulator's files, whose folder is named by their
// version.
//   node serve.mjs <site> [port]     (port 0: any free one; the address is printed)
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".json": "application/json", ".wasm": "application/wasm", ".png": "image/png",
  ".COM": "application/octet-stream", ".EXE": "application/octet-stream", ".ZIP": "application/zip",
};
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];
const METHODS = "GET, HEAD";
// emulators/<version>/...: a new version is a new address, so a copy never
// goes stale; everything else is asked about again each time (and answered
// with 304 while it is unchanged).
const VERSIONED = /^\/emulators\/[0-9]+\.[0-9]+\.[0-9]+\//;

function isFile(path) {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

function accepted(header = "") {
  const accepts = new Map();
  for (const part of header.split(",")) {
    const [name, ...rest] = part.trim().split(";");
    const q = rest.map((p) => /^\s*q=([0-9.]+)\s*$/.exec(p)).find(Boolean);
    accepts.set(name.trim().toLowerCase(), q ? Number(q[1]) : 1);
  }
  return (encoding) => (accepts.get(encoding) ?? accepts.get("*") ?? 0) > 0;
}

// The validator: the size and the time of the copy sent, and its encoding.
function entityTag(stat, encoding) {
  return `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? "-" + encoding : ""}"`;
}

function stillHolds(request, tag) {
  const wanted = request.headers["if-none-match"];
  return wanted !== undefined && wanted.split(",").some((t) => t.trim().replace(/^W\//, "") === tag);
}

// Resolves with the server once it listens; its `url` is the site's address.
export function serve(site, port = 0) {
  const root = normalize(site + sep);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400, { "Content-Type": "text/plain" }).end("malformed address\n");
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    const found = file.startsWith(root) && isFile(file);
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: METHODS, "Content-Type": "text/plain" }).end(`${request.method}: only ${METHODS}\n`);
      return;
    }
    if (!found) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end(`${path}: not found\n`);
      return;
    }
    const accepts = accepted(request.headers["accept-encoding"]);
    const [encoding, suffix] = ENCODINGS.find(([name, suffix]) => accepts(name) && isFile(file + suffix)) ?? [null, ""];
    const sent = file + suffix;
    const stat = statSync(sent);
    const tag = entityTag(stat, encoding);
    const headers = {
      "Content-Type": TYPES[extname(file)] ?? "text/plain; charset=utf-8",
      "Cache-Control": VERSIONED.test(path) ? "public, max-age=31536000, immutable" : "no-cache",
      ETag: tag,
      "Last-Modified": stat.mtime.toUTCString(),
      Vary: "Accept-Encoding",
    };
    if (stillHolds(request, tag)) {
      response.writeHead(304, headers).end();
      return;
    }
    if (encoding) headers["Content-Encoding"] = encoding;
    headers["Content-Length"] = stat.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else createReadStream(sent).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      resolve(server);
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port = "8013"] = process.argv.slice(2);
  if (!site || !existsSync(join(site, "index.html"))) {
    console.error(`serve: ${site ?? "(none)"} holds no staged site (index.html); run cmake --workflow --preset web`);
    process.exit(2);
  }
  const server = await serve(site, Number(port));
  console.log(`Serving ${site} at ${server.url} (Ctrl-C ends)`);
}
