// The program text in the page: every line from line 1 on, each ending in
// '\n', plain (q-text) or as one gzip stream in pieces (q-text, q-text-1,
// ...); older pages give runs of lines (q-block-lines, q-block-counts). The
// bytes are kept as they are and a line is decoded when it is shown, so a
// text of millions of lines costs its bytes and one offset a line.

async function gunzip(pieces) {
  const stream = new Blob(pieces).stream().pipeThrough(new DecompressionStream('gzip'));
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

/// Rows of the text panel: one per stored line, one for each run of lines left out.
function textRows(blockLines, blockCounts, storedLines, totalLines) {
  const runs = [];  // {row, line, count, stored (index of its first stored line) or -1 for a gap}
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

function lastRunAtOrBefore(runs, key, value) {
  let lo = 0, hi = runs.length - 1, found = -1;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    if (runs[mid][key] <= value) { found = mid; lo = mid + 1; } else hi = mid - 1;
  }
  return found;
}

async function loadProgramText(meta) {
  const textMeta = meta.text || {};
  const pieces = textPieces(textMeta);
  const bytes = textMeta.encoding === 'gzip' ? await gunzip(pieces) : pieces[0];
  const starts = lineStartsOf(bytes);
  const storedLines = starts.length - 1;
  let blockLines = typedArray(Float64Array, 'q-block-lines');
  let blockCounts = typedArray(Uint32Array, 'q-block-counts');
  if (!blockLines || !blockCounts || blockLines.length === 0 || blockLines.length !== blockCounts.length) {
    blockLines = [1];
    blockCounts = [storedLines];
  }
  const totalLines = textMeta.lines || storedLines;
  const { runs, rows } = textRows(blockLines, blockCounts, storedLines, totalLines);
  const decoder = decoderFor(bytes);
  const decodeStored = (k) => decoder.decode(bytes.subarray(starts[k], starts[k + 1] - 1));
  const lineRuns = runs.filter((r) => r.stored >= 0);

  function storedIndexOf(line) {
    const k = lastRunAtOrBefore(lineRuns, 'line', line);
    if (k < 0) return -1;
    const run = lineRuns[k];
    return line < run.line + run.count ? run.stored + (line - run.line) : -1;
  }

  const text = {
    rows,
    totalLines,
    /// The file's line shown in row r, or minus the first line of a gap row.
    lineOfRow(r) {
      const run = runs[lastRunAtOrBefore(runs, 'row', r)];
      return run.stored < 0 ? -run.line : run.line + (r - run.row);
    },
    textOfRow(r) {
      const run = runs[lastRunAtOrBefore(runs, 'row', r)];
      return run.stored < 0 ? null : decodeStored(run.stored + (r - run.row));
    },
    gapEnd(r) { return runs[lastRunAtOrBefore(runs, 'row', r)].to; },
    rowOf(line) {
      const k = lastRunAtOrBefore(lineRuns, 'line', line);
      if (k < 0) return undefined;
      const run = lineRuns[k];
      return line < run.line + run.count ? run.row + (line - run.line) : undefined;
    },
    lineText(line) {
      const k = storedIndexOf(line);
      return k < 0 ? null : decodeStored(k);
    },
    /// The statement that starts at `line`, its continuation lines joined.
    statementAt(line) {
      let t = text.lineText(line);
      if (t === null) return null;
      let whole = t;
      for (let l = line + 1; continues(t) && l < line + 50; ++l) {
        t = text.lineText(l);
        if (t === null) break;
        whole += '\n' + t;
      }
      return whole;
    },
    /// The last line of the statement that starts at or runs through `line`.
    statementEnd(line) {
      let l = line;
      for (let t = text.lineText(l); t !== null && continues(t) && l < line + 50; t = text.lineText(++l)) { /* on */ }
      return l;
    },
  };
  return text;
}

/// A line that ends in '$' (not in a '$$' comment) continues on the next.
function continues(line) { return /\$\s*$/.test(line) && !/\$\$/.test(line); }
