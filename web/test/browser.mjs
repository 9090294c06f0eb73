// The staged site served on 127.0.0.1 and opened in Debian's Chromium,
// headless, driven over the DevTools protocol.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

import { serve } from "../serve.mjs";

const CHROMIUM = process.env.GFX13_CHROMIUM ?? "/usr/bin/chromium";

// The page of the site at `query`, with the browser and the server it needs;
// close() ends all three.
// `beforeLoad(page)` runs before the page is asked for (to slow its connection,
// say); `server` is a server already serving the site.
export async function openPage({ site, modules, query = "", width = 1280, height = 1000, deviceScaleFactor = 1, touch = false, beforeLoad, server: given }) {
  const puppeteer = createRequire(join(resolve(modules), "noop.js"))("puppeteer-core");
  const server = given ?? (await serve(site));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // Root in a container has no user namespaces for Chromium's sandbox.
    args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu"],
    protocolTimeout: 60000,
  });
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor, isMobile: touch, hasTouch: touch });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  // Everything the page loads must come from the site itself.
  const elsewhere = [];
  page.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith(server.url) && !/^(data|blob):/.test(url)) elsewhere.push(url);
  });
  await beforeLoad?.(page);
  await page.goto(server.url + "index.html" + query, { waitUntil: "load", timeout: 30000 });
  return {
    page,
    errors,
    elsewhere,
    // Waits for one of the page's states; the page names it on <body data-state>.
    async state(wanted, timeout = 30000) {
      await page.waitForFunction((w) => w.includes(document.body.dataset.state), { timeout, polling: 100 }, wanted);
      return page.evaluate(() => ({
        state: document.body.dataset.state,
        text: document.getElementById("state").textContent,
        error: document.getElementById("error").hidden ? "" : document.getElementById("error").textContent,
        console: document.getElementById("console").textContent,
      }));
    },
    async close() {
      await browser.close().catch(() => {});
      if (!given) server.close();
    },
  };
}

// The canvas read back as the emulator's frame: each frame pixel sampled at
// its centre, where the sharp scaling never blends. RGB, three bytes a pixel.
export async function canvasFrame(page, width, height) {
  const base64 = await page.evaluate(async (width, height) => {
    const { fitPicture } = await import("./picture_scaling.js");
    const canvas = document.getElementById("screen");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const where = fitPicture(canvas.width, canvas.height, width, height);
    let text = "";
    for (let y = 0; y < height; y++) {
      const row = where.y + Math.floor(((y + 0.5) * where.height) / height);
      for (let x = 0; x < width; x++) {
        const at = (row * canvas.width + where.x + Math.floor(((x + 0.5) * where.width) / width)) * 4;
        text += String.fromCharCode(pixels[at], pixels[at + 1], pixels[at + 2]);
      }
    }
    return btoa(text);
  }, width, height);
  return new Uint8Array(Buffer.from(base64, "base64"));
}

// Waits until the canvas shows a frame of the given size.
export async function waitForFrameSize(page, width, height, timeout = 30000) {
  await page.waitForFunction((size) => document.getElementById("screen").dataset.frame === size, { timeout, polling: 100 }, `${width}x${height}`);
}

// The point of the page over frame pixel (x, y) of a width x height frame.
export async function pagePoint(page, x, y, width, height) {
  return page.evaluate(async (x, y, width, height) => {
    const { fitPicture } = await import("./picture_scaling.js");
    const canvas = document.getElementById("screen");
    const bounds = canvas.getBoundingClientRect();
    const where = fitPicture(canvas.width, canvas.height, width, height);
    const scale = bounds.width / canvas.width;
    return {
      x: bounds.left + (where.x + ((x + 0.5) * where.width) / width) * scale,
      y: bounds.top + (where.y + ((y + 0.5) * where.height) / height) * scale,
    };
  }, x, y, width, height);
}

// Fails plainly when the site does not offer the program (the examples come
// from the dos build).
export function requireProgram(site, name) {
  const names = JSON.parse(readFileSync(join(site, "programs.json"), "utf8"));
  if (!names.includes(name)) throw new Error(`${name} not built: the site offers only ${names.join(", ")}`);
}
