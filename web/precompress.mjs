// Writes beside each file of the staged site that compresses well its
// gzip (.gz) and brotli (.br) copies, as a static host serves them to a
// browser that accepts them; the server picks one, the files stay as they are.
//   node precompress.mjs <site>
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { extname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

export const COMPRESSED = [".html", ".js", ".css", ".json", ".wasm", ".COM", ".EXE", ""];
// A copy is kept only when it saves this share of the file at least.
const WORTH_IT = 0.9;

function* files(dir) {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) yield* files(path);
    else yield path;
  }
}

export function precompress(site) {
  for (const path of [...files(site)]) {
    const type = extname(path);
    if (type === ".gz" || type === ".br" || !COMPRESSED.includes(type)) continue;
    const bytes = readFileSync(path);
    const copies = {
      ".gz": gzipSync(bytes, { level: 9 }),
      ".br": brotliCompressSync(bytes, {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
      }),
    };
    for (const [suffix, copy] of Object.entries(copies)) {
      if (copy.length <= bytes.length * WORTH_IT) writeFileSync(path + suffix, copy);
    }
  }
}

const [site] = process.argv.slice(2);
if (site) precompress(site);
