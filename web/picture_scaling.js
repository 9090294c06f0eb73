// The picture on a 4:3 monitor, as the host's window shows it: the largest
// 4:3 rectangle that fits, centred with black bars, scaled sharply (an output
// pixel wholly inside one picture pixel takes its colour; one straddling an
// edge blends the two by how much of it each covers). The same rules as the
// window's, in the page's language.

// { x, y, width, height } of the picture in an output of the given size.
export function fitPicture(outputWidth, outputHeight, pictureWidth, pictureHeight, squarePixels = false) {
  const across = squarePixels ? pictureWidth : 4;
  const down = squarePixels ? pictureHeight : 3;
  if (outputWidth <= 0 || outputHeight <= 0 || across <= 0 || down <= 0) return { x: 0, y: 0, width: 0, height: 0 };
  let width, height;
  if (outputWidth * down <= outputHeight * across) {
    width = outputWidth;
    height = Math.floor((outputWidth * down + Math.floor(across / 2)) / across);
  } else {
    height = outputHeight;
    width = Math.floor((outputHeight * across + Math.floor(down / 2)) / down);
  }
  width = Math.min(Math.max(width, 1), outputWidth);
  height = Math.min(Math.max(height, 1), outputHeight);
  return { x: Math.floor((outputWidth - width) / 2), y: Math.floor((outputHeight - height) / 2), width, height };
}

// For each output pixel along an axis: the picture pixel it starts in and
// the share (0..255) of the next one. Output pixel i covers picture positions
// [i * P / O, (i + 1) * P / O).
export function axisSteps(pictureLength, outputLength) {
  const first = new Uint32Array(outputLength);
  const share = new Uint16Array(outputLength);
  const p = pictureLength, o = outputLength;
  for (let i = 0; i < o && p > 0; i++) {
    const start = i * p, end = start + p;
    first[i] = Math.floor(start / o);
    const edge = (first[i] + 1) * o;
    if (end > edge) {
      if (end - edge <= o && first[i] + 1 < p) {
        share[i] = Math.min(Math.floor(((end - edge) * 256) / p), 255);
      } else {
        // Smaller than the picture: more than two pixels meet; take the middle one.
        first[i] = Math.min(Math.floor((start + Math.floor(p / 2)) / o), p - 1);
      }
    }
  }
  return { first, share };
}

function blend(a, b, share) {
  return (a * (256 - share) + b * share + 128) >> 8;
}

// A scaler for one picture size into one output size; reused frame after
// frame, since the steps change only with the sizes.
export function pictureScaler(pictureWidth, pictureHeight, outputWidth, outputHeight, squarePixels = false) {
  const where = fitPicture(outputWidth, outputHeight, pictureWidth, pictureHeight, squarePixels);
  const across = axisSteps(pictureWidth, where.width);
  const down = axisSteps(pictureHeight, where.height);
  const rows = new Uint8ClampedArray(pictureHeight * where.width * 3);
  // picture: RGB bytes (3 per pixel) or RGBA (4); out: the output's RGBA bytes.
  return function scale(picture, bytesPerPixel, out) {
    out.fill(0);
    for (let i = 3; i < out.length; i += 4) out[i] = 255;
    // Each picture row spread across once, then rows blended down.
    for (let py = 0; py < pictureHeight; py++) {
      const src = py * pictureWidth * bytesPerPixel;
      const dst = py * where.width * 3;
      for (let x = 0; x < where.width; x++) {
        const a = src + across.first[x] * bytesPerPixel;
        const s = across.share[x];
        for (let c = 0; c < 3; c++) rows[dst + x * 3 + c] = s ? blend(picture[a + c], picture[a + bytesPerPixel + c], s) : picture[a + c];
      }
    }
    for (let y = 0; y < where.height; y++) {
      const s = down.share[y];
      const upper = down.first[y] * where.width * 3;
      const lower = s ? upper + where.width * 3 : upper;
      let o = ((where.y + y) * outputWidth + where.x) * 4;
      for (let x = 0; x < where.width; x++, o += 4) {
        for (let c = 0; c < 3; c++) out[o + c] = s ? blend(rows[upper + x * 3 + c], rows[lower + x * 3 + c], s) : rows[upper + x * 3 + c];
      }
    }
  };
}
