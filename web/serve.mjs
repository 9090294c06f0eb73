// A static server for the staged site, on 127.0.0.1 only.
//   node serve.mjs <site> [port]     (port 0: any free one; the address is printed)
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".json": "application/json", ".wasm": "application/wasm", ".png": "image/png",
  ".COM": "application/octet-stream", ".EXE": "application/octet-stream",
};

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
    let found = false;
    try {
      found = file.startsWith(root) && statSync(file).isFile();
    } catch {}
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405).end();
    } else if (!found) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end(`${path}: not found\n`);
    } else {
      response.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "text/plain; charset=utf-8", "Cache-Control": "no-cache" });
      if (request.method === "HEAD") response.end();
      else createReadStream(file).pipe(response);
    }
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
