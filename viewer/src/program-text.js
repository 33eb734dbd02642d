// The program text in the page: every line from line 1 on, each ending in
// '\n', plain (q-text) or as one gzip stream in pieces (q-text, q-text-1,
// ...); older pages give runs of lines (q-block-lines, q-block-counts). The
// bytes are kept as they are and a line is decoded when it is shown, so a
// text of millions of lines costs its bytes and one offset a line. A long
// gzip text is not unpacked at all: its restart points (q-text-index-lines,
// -offsets) let the page unpack only the stretches of lines it shows, a few
// dozen at a time; a line of a stretch still being unpacked reads as
// undefined, and `onDecoded` is told when it is there.

const UNPACK_WHOLE_UP_TO = 32 * 2 ** 20;  // bytes of text
const STRETCHES_KEPT = 48;
// A final, empty stored block: it ends the raw deflate data of a stretch, which
// the program ends with a full flush, so that the stretch decodes as a whole.
const DEFLATE_END = new Uint8Array([1, 0, 0, 255, 255]);
const GZIP_TRAILER = 8;

async function unpack(pieces, format) {
  const stream = new Blob(pieces).stream().pipeThrough(new DecompressionStream(format));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

function textPieces(textMeta) {
  const pieces = [base64Bytes('q-text') || new Uint8Array(0)];
  for (let k = 1; k < (textMeta.parts || 1); ++k) pieces.push(base64Bytes('q-text-' + k) || new Uint8Array(0));
  return pieces;
}

/// UTF-8 when the bytes are UTF-8, otherwise the Latin-1 of older CAM texts.
function decoderFor(bytes) {
  let ascii = true;
  for (let i = 0; i < bytes.length && ascii; ++i) ascii = bytes[i] < 0x80;
  if (ascii) return new TextDecoder('utf-8');
  try {
    new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    return new TextDecoder('utf-8');
  } catch (e) {
    return new TextDecoder('windows-1252');
  }
}

function lineStartsOf(bytes) {
  let count = 0;
  for (let i = 0; i < bytes.length; ++i) if (bytes[i] === 10) ++count;
  const starts = bytes.length < 2 ** 32 ? new Uint32Array(count + 1) : new Float64Array(count + 1);
  for (let i = 0, k = 1; i < bytes.length; ++i) if (bytes[i] === 10) starts[k++] = i + 1;
  return starts;
}

/// Lines held as bytes, decoded one at a time.
function linesOf(bytes) {
  const starts = lineStartsOf(bytes);
  const decoder = decoderFor(bytes);
  return { count: starts.length - 1, line: (k) => decoder.decode(bytes.subarray(starts[k], starts[k + 1] - 1)) };
}

/// The last entry of an ascending array at or before `value`, or -1.
function lastAtOrBefore(values, value, key) {
  let lo = 0, hi = values.length - 1, found = -1;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    if ((key ? values[mid][key] : values[mid]) <= value) { found = mid; lo = mid + 1; } else hi = mid - 1;
  }
  return found;
}

/// Stored lines of a long gzip text, unpacked a stretch (between two restart points) at a time.
function stretchedLines(textMeta, text) {
  const pieces = textPieces(textMeta);
  const stream = new Uint8Array(pieces.reduce((n, p) => n + p.length, 0));
  pieces.reduce((at, p) => { stream.set(p, at); return at + p.length; }, 0);
  const firstLines = typedArray(Float64Array, 'q-text-index-lines');
  const offsets = typedArray(Float64Array, 'q-text-index-offsets');
  const stretches = new Map();  // restart index -> lines, or a promise while unpacking
  const count = textMeta.stored;

  function unpackStretch(k) {
    const last = k === firstLines.length - 1;
    const bytes = stream.subarray(offsets[k], last ? stream.length - GZIP_TRAILER : offsets[k + 1]);
    const unpacking = unpack(last ? [bytes] : [bytes, DEFLATE_END], 'deflate-raw').then((plain) => {
      stretches.set(k, linesOf(plain));
      // Forget the stretch used longest ago (a Map keeps the order of insertion).
      for (const key of stretches.keys()) {
        if (stretches.size <= STRETCHES_KEPT) break;
        if (key !== k && !(stretches.get(key) instanceof Promise)) stretches.delete(key);
      }
      text.onDecoded();
    });
    stretches.set(k, unpacking);
  }

  return {
    count,
    line(index) {
      const k = lastAtOrBefore(firstLines, index + 1);
      const stretch = stretches.get(k);
      if (stretch === undefined) unpackStretch(k);
      if (stretch === undefined || stretch instanceof Promise) return undefined;
      stretches.delete(k);
      stretches.set(k, stretch);  // the latest used goes last
      return stretch.line(index + 1 - firstLines[k]);
    },
  };
}

/// Rows of the text panel: one per stored line, one for each run of lines left out.
function textRows(blockLines, blockCounts, storedLines, totalLines) {
  const runs = [];  // {row, line, count, stored (index of its first stored line) or -1 for a gap, to}
  let row = 0, next = 1, stored = 0;
  const addGap = (to) => { runs.push({ row, line: next, count: 1, stored: -1, to }); row += 1; };
  for (let b = 0; b < blockLines.length; ++b) {
    const count = Math.min(blockCounts[b], storedLines - stored);
    if (count <= 0) break;
    if (blockLines[b] > next) addGap(blockLines[b] - 1);
    runs.push({ row, line: blockLines[b], count, stored });
    row += count;
    stored += count;
    next = blockLines[b] + count;
  }
  if (totalLines >= next && next > 1) addGap(totalLines);
  return { runs, rows: row };
}

/// A line that ends in '$' (not in a '$$' comment) continues on the next.
function continues(line) { return /\$\s*$/.test(line) && !/\$\$/.test(line); }

async function loadProgramText(meta) {
  const textMeta = meta.text || {};
  const text = { onDecoded: () => {} };
  const stretched = textMeta.encoding === 'gzip' && textMeta.textBytes > UNPACK_WHOLE_UP_TO &&
    document.getElementById('q-text-index-lines') && textMeta.restarts > 0;
  const stored = stretched ? stretchedLines(textMeta, text)
    : linesOf(textMeta.encoding === 'gzip' ? await unpack(textPieces(textMeta), 'gzip') : textPieces(textMeta)[0]);
  let blockLines = typedArray(Float64Array, 'q-block-lines');
  let blockCounts = typedArray(Uint32Array, 'q-block-counts');
  if (!blockLines || !blockCounts || blockLines.length === 0 || blockLines.length !== blockCounts.length) {
    blockLines = [1];
    blockCounts = [stored.count];
  }
  const totalLines = textMeta.lines || stored.count;
  const { runs, rows } = textRows(blockLines, blockCounts, stored.count, totalLines);
  const lineRuns = runs.filter((r) => r.stored >= 0);
  const runOfRow = (r) => runs[lastAtOrBefore(runs, r, 'row')];

  function storedIndexOf(line) {
    const k = lastAtOrBefore(lineRuns, line, 'line');
    if (k < 0) return -1;
    const run = lineRuns[k];
    return line < run.line + run.count ? run.stored + (line - run.line) : -1;
  }

  return Object.assign(text, {
    rows,
    totalLines,
    /// The file's line shown in row r, or minus the first line of a gap row.
    lineOfRow(r) {
      const run = runOfRow(r);
      return run.stored < 0 ? -run.line : run.line + (r - run.row);
    },
    /// Null for a gap row, undefined while its line is being unpacked.
    textOfRow(r) {
      const run = runOfRow(r);
      return run.stored < 0 ? null : stored.line(run.stored + (r - run.row));
    },
    gapEnd(r) { return runOfRow(r).to; },
    rowOf(line) {
      const k = lastAtOrBefore(lineRuns, line, 'line');
      if (k < 0) return undefined;
      const run = lineRuns[k];
      return line < run.line + run.count ? run.row + (line - run.line) : undefined;
    },
    /// Null when the page does not hold the line, undefined while it is being unpacked.
    lineText(line) {
      const k = storedIndexOf(line);
      return k < 0 ? null : stored.line(k);
    },
    /// The statement that starts at `line`, its continuation lines joined (null, undefined: as lineText).
    statementAt(line) {
      let t = text.lineText(line);
      if (t === null || t === undefined) return t;
      let whole = t;
      for (let l = line + 1; continues(t) && l < line + 50; ++l) {
        t = text.lineText(l);
        if (t === undefined) return undefined;
        if (t === null) break;
        whole += '\n' + t;
      }
      return whole;
    },
    /// The last line of the statement that starts at or runs through `line`.
    statementEnd(line) {
      let l = line;
      for (let t = text.lineText(l); typeof t === 'string' && continues(t) && l < line + 50; t = text.lineText(++l)) { /* on */ }
      return l;
    },
  });
}
