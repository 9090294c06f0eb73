// The staged site served on 127.0.0.1 and opened in Debian's Chromium,
// headless, driven over the DevTools protocol.
import { createRequire } from "node:module";
import { join } from "node:path";

import { serve } from "../serve.mjs";

const CHROMIUM = process.env.GFX13_CHROMIUM ?? "/usr/bin/chromium";

// The page of the site at `query`, with the browser and the server it needs;
// close() ends all three.
export async function openPage({ site, modules, query = "", width = 1280, height = 1000 }) {
  const puppeteer = createRequire(join(modules, "noop.js"))("puppeteer-core");
  const server = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // Root in a container has no user namespaces for Chromium's sandbox.
    args: ["--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu"],
    protocolTimeout: 60000,
  });
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(server.url + "index.html" + query, { waitUntil: "load", timeout: 30000 });
  return {
    page,
    errors,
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
      server.close();
    },
  };
}
