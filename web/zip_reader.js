// The files of a ZIP archive the user chose, read in the page itself
// (nothing leaves it): stored or deflated entries, folders left out.
import { RunError } from "./dos_session.js";

const END_OF_DIRECTORY = 0x06054b50, DIRECTORY_ENTRY = 0x02014b50, LOCAL_HEADER = 0x04034b50;
const STORED = 0, DEFLATED = 8, ENCRYPTED = 1;
// More than a DOS program's drive needs; an archive that says it holds more is refused.
export const MAX_UNPACKED_BYTES = 64 * 1024 * 1024;

async function inflate(data) {
  const stream = new Blob([data]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// [{ path, contents }] in the archive's order.
export async function readZip(bytes, what = "the archive") {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const fail = (why) => {
    throw new RunError(`${what}: ${why}`);
  };
  let end = -1;
  for (let i = bytes.length - 22; i >= Math.max(0, bytes.length - 22 - 0xffff) && end < 0; i--) {
    if (view.getUint32(i, true) === END_OF_DIRECTORY) end = i;
  }
  if (end < 0) fail("not a ZIP archive");
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const files = [];
  let unpacked = 0;
  const decoder = new TextDecoder();
  for (let n = 0; n < count; n++) {
    if (at + 46 > bytes.length || view.getUint32(at, true) !== DIRECTORY_ENTRY) fail("its list of files is damaged");
    const flags = view.getUint16(at + 8, true), method = view.getUint16(at + 10, true);
    const packed = view.getUint32(at + 20, true), size = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true), extraLength = view.getUint16(at + 30, true);
    const commentLength = view.getUint16(at + 32, true), local = view.getUint32(at + 42, true);
    const path = decoder.decode(bytes.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + extraLength + commentLength;
    if (path.endsWith("/")) continue;
    if (flags & ENCRYPTED) fail(`${path} is encrypted`);
    unpacked += size;
    if (unpacked > MAX_UNPACKED_BYTES) fail(`it unpacks to more than ${MAX_UNPACKED_BYTES / 1024 / 1024} MB`);
    if (local + 30 > bytes.length || view.getUint32(local, true) !== LOCAL_HEADER) fail(`${path} is damaged`);
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    if (start + packed > bytes.length) fail(`${path} is cut short`);
    const data = bytes.subarray(start, start + packed);
    let contents;
    if (method === STORED) contents = data.slice();
    else if (method === DEFLATED) contents = await inflate(data).catch(() => fail(`${path} is damaged`));
    else fail(`${path} is packed by method ${method}, which the page does not read (only stored and deflated)`);
    if (contents.length !== size) fail(`${path} unpacks to ${contents.length} bytes, not the ${size} it says`);
    files.push({ path, contents });
  }
  return files;
}
