// The user's own program, read in the page and nothing uploaded: a .COM
// chosen with the file picker, a .ZIP with a program and the data file it
// reads, one dropped on the screen; and the controls of a run: pause and
// resume, stop, and run again.
// The files a program writes are offered as downloads when it ends.
//   node page_own_program.mjs --site <site> --modules <node_modules> --type-file <TYPEFILE.COM>
//        --write-file <WRITE.COM> --work <dir>
import assert from "node:assert/strict";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { crc32, deflateRawSync } from "node:zlib";

import { openPage, requireProgram, waitForFrameSize } from "./browser.mjs";
import { options } from "./wasm_dosbox.mjs";

const { site, modules, "type-file": typeFile, "write-file": writeFile, work } = options();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
mkdirSync(work, { recursive: true });

// A ZIP archive of the given files, deflated, as an archiver writes one.
function zip(files) {
  const locals = [], entries = [];
  let offset = 0;
  for (const [name, contents] of Object.entries(files)) {
    const packed = deflateRawSync(contents), path = Buffer.from(name), crc = crc32(contents);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(8, 8);
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(packed.length, 18);
    local.writeUInt32LE(contents.length, 22);
    local.writeUInt16LE(path.length, 26);
    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0);
    entry.writeUInt16LE(20, 4);
    entry.writeUInt16LE(20, 6);
    entry.writeUInt16LE(8, 10);
    entry.writeUInt32LE(crc, 16);
    entry.writeUInt32LE(packed.length, 20);
    entry.writeUInt32LE(contents.length, 24);
    entry.writeUInt16LE(path.length, 28);
    entry.writeUInt32LE(offset, 42);
    locals.push(local, path, packed);
    entries.push(entry, path);
    offset += local.length + path.length + packed.length;
  }
  const directory = Buffer.concat(entries);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(Object.keys(files).length, 8);
  end.writeUInt16LE(Object.keys(files).length, 10);
  end.writeUInt32LE(directory.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, directory, end]);
}

// Only the page's own files may be asked of the site: nothing is sent anywhere.
function onlyPageFiles(session) {
  const sent = [];
  session.page.on("request", (request) => {
    if (!["GET", "HEAD"].includes(request.method())) sent.push(`${request.method()} ${request.url()}`);
  });
  return sent;
}

test("a .COM chosen with the file picker runs, and nothing is uploaded", async () => {
  requireProgram(site, "PAINT.COM");
  const file = join(work, "mypaint.com");
  writeFileSync(file, readFileSync(join(site, "programs", "PAINT.COM")));
  const session = await openPage({ site, modules });
  try {
    const sent = onlyPageFiles(session);
    await session.state(["idle"]);
    const input = await session.page.$("#own");
    await input.uploadFile(file);
    const running = await session.state(["running", "error"], 30000);
    assert.equal(running.state, "running", running.error);
    await waitForFrameSize(session.page, 320, 200);
    await sleep(500);
    await session.page.keyboard.press("Escape");
    const end = await session.state(["ended", "failed", "error"], 20000);
    assert.equal(end.state, "ended", end.error);
    assert.match(end.text, /^MYPAINT\.COM ended with exit status 0$/);
    assert.ok(end.console.endsWith("mouse_paint: bye\n"), end.console);
    assert.deepEqual(sent, []);
    assert.deepEqual(session.elsewhere, []);
  } finally {
    await session.close();
  }
});

const archive = () => zip({ "typefile.com": readFileSync(typeFile), "data.txt": Buffer.from("the data file's own words\r\n") });

test("a .ZIP with a program and its data file runs, the file on its drive", async () => {
  const file = join(work, "typefile.zip");
  writeFileSync(file, archive());
  const session = await openPage({ site, modules });
  try {
    await session.state(["idle"]);
    await (await session.page.$("#own")).uploadFile(file);
    const end = await session.state(["ended", "failed", "error"], 30000);
    assert.equal(end.state, "ended", `${end.text}\n${end.error}`);
    assert.equal(end.console, "the data file's own words\n");
  } finally {
    await session.close();
  }
});

test("a .ZIP dropped on the screen runs, and runs again", async () => {
  const session = await openPage({ site, modules });
  try {
    await session.state(["idle"]);
    const bytes = archive().toString("base64");
    await session.page.evaluate((bytes) => {
      const file = new File([Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))], "typefile.zip");
      const data = new DataTransfer();
      data.items.add(file);
      document.getElementById("screen").dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
    }, bytes);
    const end = await session.state(["ended", "failed", "error"], 30000);
    assert.equal(end.state, "ended", `${end.text}\n${end.error}`);
    assert.equal(end.console, "the data file's own words\n");
    await session.page.evaluate(() => {
      document.getElementById("console").textContent = "";
    });
    await session.page.click("#again");
    await session.page.waitForFunction(() => document.getElementById("console").textContent !== "", { timeout: 30000 });
    const again = await session.state(["ended", "failed", "error"], 30000);
    assert.equal(again.state, "ended", again.error);
    assert.equal(again.console, "the data file's own words\n");
  } finally {
    await session.close();
  }
});

test("pause holds the program, resume lets it go on, stop ends it and run again starts it anew", async () => {
  requireProgram(site, "PAINT.COM");
  const session = await openPage({ site, modules, query: "?run=PAINT.COM" });
  try {
    const { page } = session;
    await session.state(["running"], 30000);
    await waitForFrameSize(page, 320, 200);
    await sleep(500);
    await page.click("#pause");
    assert.equal(await page.evaluate(() => document.getElementById("state").textContent), "PAINT.COM is paused");
    // Keys typed while paused wait for the program.
    await page.focus("#screen");
    await page.keyboard.press("KeyA");
    await sleep(500);
    assert.equal(await page.evaluate(() => document.getElementById("console").textContent), "", "the program ran while paused");
    await page.click("#pause");
    await page.waitForFunction(() => document.getElementById("console").textContent.includes("key scan 30 char 97"), { timeout: 10000 });
    await page.click("#stop");
    const stopped = await session.state(["stopped"], 20000);
    assert.equal(stopped.text, "PAINT.COM was stopped");
    await page.click("#again");
    await session.state(["running"], 30000);
    await waitForFrameSize(page, 320, 200);
    await sleep(500);
    await page.focus("#screen");
    await page.keyboard.press("Escape");
    const end = await session.state(["ended", "failed", "error"], 20000);
    assert.equal(end.state, "ended", end.error);
    assert.equal(end.console, "key scan 1 char 27\nmouse_paint: bye\n");
    assert.deepEqual(session.errors, []);
  } finally {
    await session.close();
  }
});

test("the file a program writes is offered as a download when it ends", async () => {
  const downloads = join(work, "written");
  rmSync(downloads, { recursive: true, force: true });
  mkdirSync(downloads, { recursive: true });
  const session = await openPage({ site, modules });
  try {
    const { page } = session;
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await session.state(["idle"]);
    await (await page.$("#own")).uploadFile(writeFile);
    const end = await session.state(["ended", "failed", "error"], 30000);
    assert.equal(end.state, "ended", `${end.text}\n${end.error}`);
    const offered = await page.$$eval("#written a", (links) => links.map((link) => link.textContent));
    assert.deepEqual(offered, ["OUT.TXT (24 bytes)"], "only what the program wrote");
    await page.click("#written a");
    const file = join(downloads, "OUT.TXT");
    for (let i = 0; i < 50 && !existsSync(file); i++) await sleep(100);
    await sleep(200);
    assert.equal(readFileSync(file, "utf8"), "written by the program\r\n");
  } finally {
    await session.close();
  }
});
