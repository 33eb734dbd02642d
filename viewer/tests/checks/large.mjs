// Generated files too large to draw every move: from the page's own data (its
// program text, decompressed here, and its display arrays), every GOTO of the
// text belongs to exactly one display move, lies within the page's stated
// tolerance of that move's drawn line, and the move's last GOTO is where its
// line ends; the whole text is in the page, and the middle and the last move
// show their lines, also when the page unpacks its text by stretches.
import { open, pixelsOf, selected, settle, textOf } from '../lib/browser.mjs';
import { check, equal } from '../lib/report.mjs';

/// Runs in the page, apart from the page's script: the check of every display move against its GOTOs.
/// The text is unpacked as a stream and read line by line, so that no copy of it is held whole.
async function measureInPage() {
  const meta = JSON.parse(document.getElementById('q-meta').textContent);
  const bytes = (id) => {
    const e = document.getElementById(id);
    if (!e) return null;
    const t = atob(e.textContent.trim());
    const b = new Uint8Array(t.length);
    for (let i = 0; i < t.length; ++i) b[i] = t.charCodeAt(i);
    return b;
  };
  const array = (Type, id) => { const b = bytes(id); return new Type(b.buffer, 0, b.byteLength / Type.BYTES_PER_ELEMENT); };
  const vertices = array(Float32Array, 'q-vertices'), ends = array(Uint32Array, 'q-ends'), flags = array(Uint8Array, 'q-flags');
  const first = array(Float64Array, 'q-first-lines'), last = array(Float64Array, 'q-last-lines');
  const wanted = new Map([[first[ends.length >> 1], null], [first[ends.length - 1], null]]);

  const pieces = [bytes('q-text')];
  for (let k = 1; k < (meta.text.parts || 1); ++k) pieces.push(bytes('q-text-' + k));
  let stream = new Blob(pieces).stream();
  if (meta.text.encoding === 'gzip') stream = stream.pipeThrough(new DecompressionStream('gzip'));
  stream = stream.pipeThrough(new TextDecoderStream('latin1'));
  let gotoLines = new Float64Array(1 << 16), gotoPoints = new Float64Array(3 << 16), gotos = 0;
  let lineNumber = 0, continued = 0, held = '';
  const take = (l) => {
    ++lineNumber;
    if (wanted.has(lineNumber)) wanted.set(lineNumber, l);
    if (!l.startsWith('GOTO/')) return;
    if (/\$\s*$/.test(l)) ++continued;
    if (gotos === gotoLines.length) {
      const lines = new Float64Array(2 * gotos), points = new Float64Array(6 * gotos);
      lines.set(gotoLines); points.set(gotoPoints);
      gotoLines = lines; gotoPoints = points;
    }
    const v = l.slice(5).split(',');
    gotoLines[gotos] = lineNumber;
    gotoPoints.set([+v[0], +v[1], +v[2]], 3 * gotos);
    ++gotos;
  };
  for (const reader = stream.getReader(); ;) {
    const { value, done } = await reader.read();
    if (done) break;
    const lines = (held + value).split('\n');
    held = lines.pop();
    lines.forEach(take);
  }

  const apart = meta.flagBits.apart;
  const segmentDistance = (p, a, b) => {
    const d = [b[0] - a[0], b[1] - a[1], b[2] - a[2]], w = [p[0] - a[0], p[1] - a[1], p[2] - a[2]];
    const l2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const t = l2 > 0 ? Math.max(0, Math.min(1, (w[0] * d[0] + w[1] * d[1] + w[2] * d[2]) / l2)) : 0;
    return Math.hypot(w[0] - t * d[0], w[1] - t * d[1], w[2] - t * d[2]);
  };
  const vertex = (i) => [vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]];
  let g = 0, worst = 0, worstMove = -1, endsOff = 0, uncovered = 0, largest = 0;
  for (let m = 0; m < ends.length; ++m) {
    const s = m === 0 ? 0 : flags[m] & apart ? ends[m - 1] + 1 : ends[m - 1];
    while (g < gotos && gotoLines[g] < first[m]) { ++uncovered; ++g; }
    let lastPoint = null;
    for (; g < gotos && gotoLines[g] <= last[m]; ++g) {
      const p = [gotoPoints[3 * g], gotoPoints[3 * g + 1], gotoPoints[3 * g + 2]];
      let d = Infinity;
      for (let i = s; i < ends[m] || (i === s && i === ends[m]); ++i) d = Math.min(d, segmentDistance(p, vertex(i), vertex(Math.min(i + 1, ends[m]))));
      largest = Math.max(largest, Math.abs(p[0]), Math.abs(p[1]), Math.abs(p[2]));
      if (d > worst) { worst = d; worstMove = m; }
      lastPoint = p;
    }
    if (lastPoint && segmentDistance(lastPoint, vertex(ends[m]), vertex(ends[m])) > 1e-4) ++endsOff;
  }
  uncovered += gotos - g;
  return { moves: gotos, displayMoves: ends.length, tolerance: meta.tolerance, worst, worstMove, endsOff, uncovered, continued,
    largest, storedLines: lineNumber, totalLines: meta.text && meta.text.lines,
    middleLine: first[ends.length >> 1], lastLine: first[ends.length - 1],
    middleText: wanted.get(first[ends.length >> 1]), lastText: wanted.get(first[ends.length - 1]) };
}

const shows = (page, line, text) => page.waitForFunction((l, t) => {
  const info = document.getElementById('info').innerText;
  return info.includes('APT line ' + l) && info.includes(t);
}, { timeout: 20000 }, line, text).then(() => true, () => false);

/// `least`: the GOTOs the file has at least; `unpacked`: how the page holds its text.
export async function checkLarge(browser, htmlFile, name, least, unpacked) {
  const { page, problems } = await open(browser, htmlFile);
  const r = await page.evaluate(measureInPage);
  check(r.moves > least, name + ': over ' + least + ' GOTOs in the page\'s text (' + r.moves + ')');
  const meta = await page.evaluate(() => window.quorlanViewer.meta);
  check(meta.text.encoding === 'gzip' && (meta.text.textBytes > 32 * 2 ** 20) === (unpacked === 'by stretches'),
    name + ': a gzip text of ' + meta.text.textBytes + ' bytes, unpacked ' + unpacked);
  check(r.displayMoves <= 200000 && r.displayMoves < r.moves, name + ': drawn as ' + r.displayMoves + ' display moves');
  check(Number.isFinite(r.tolerance) && r.tolerance > 0, name + ': the page states its tolerance: ' + r.tolerance);
  const notice = await textOf(page, '#notice');
  const stated = /within ([\d.e-]+)/.exec(notice);
  check(stated && Math.abs(+stated[1] - r.tolerance) <= 0.01 * r.tolerance, name + ': the note over the picture states it: ' + notice);
  equal(r.continued, 0, name + ': no GOTO of the text is continued on the next line (each is read from its own)');
  equal(r.uncovered, 0, name + ': every GOTO belongs to a display move');
  // Single-precision vertices: a few units in the last place of the largest coordinate on top of the tolerance.
  const slack = 4 * Math.pow(2, -24) * r.largest;
  check(r.worst <= r.tolerance + slack, name + ': every GOTO lies within the tolerance of its display move (farthest ' +
    r.worst + ' at display move ' + (r.worstMove + 1) + ', tolerance ' + r.tolerance + ')');
  equal(r.endsOff, 0, name + ': every display move ends at its last GOTO');
  equal(r.storedLines, r.totalLines, name + ': the whole program text is in the page');
  // The text panel scrolls to the move's line and marks it (rows of a tall text scroll in proportion).
  const markedRow = (line) => page.waitForFunction((l) => {
    const e = document.querySelector('#text .row.current');
    return e && e.dataset.line === String(l) && !e.textContent.endsWith('...') && e.textContent;
  }, { timeout: 20000 }, line).then((h) => h.jsonValue(), () => null);
  await page.evaluate(() => window.quorlanViewer.select(window.quorlanViewer.moveCount >> 1));
  check(await shows(page, r.middleLine, r.middleText), name + ': the middle move shows its line\n' + await textOf(page, '#info'));
  let row = await markedRow(r.middleLine);
  check(row && row.endsWith(r.middleText), name + ': the program text shows the middle move\'s line, marked: ' + row);
  await page.keyboard.press('End');
  equal(await selected(page), r.displayMoves - 1, name + ': End goes to the last move');
  check(await shows(page, r.lastLine, r.lastText), name + ': the last move shows its line\n' + await textOf(page, '#info'));
  row = await markedRow(r.lastLine);
  check(row && row.endsWith(r.lastText), name + ': the program text shows the last move\'s line, marked: ' + row);
  // One feed for the whole raster: its moves are drawn in the one colour the key gives for it.
  await page.select('#colour-by', 'feed');
  await settle(page, 300);
  const key = await page.$$eval('#colour-key div:not(.head)', (rows) => rows.map((e) => e.firstChild.style.borderTopColor));
  const hex = '#' + key[0].match(/\d+/g).map((v) => (+v).toString(16).padStart(2, '0')).join('');
  check(key.length === 2 && await pixelsOf(page, hex) > 1000, name + ': coloured by its one feed rate, in the key\'s colour ' + hex);
  equal(problems, [], name + ': no script errors');
  await page.close();
}

/// More cycle points (each a display move with its hole) than the page can hold: the note names
/// the line from which the rest is one move, and that move shows its line.
export async function checkLastResort(browser, htmlFile, name) {
  const { page, problems } = await open(browser, htmlFile);
  const meta = await page.evaluate(() => window.quorlanViewer.meta);
  check(meta.lastResortLine > 0, name + ': the page data names the line from which every move is merged: ' + meta.lastResortLine);
  const notice = await textOf(page, '#notice');
  check(notice.includes('from line ' + meta.lastResortLine + ' on, every move is merged into one'), name + ': and so does the note: ' + notice);
  await page.keyboard.press('End');
  check(await shows(page, meta.lastResortLine, 'GOTO/'), name + ': the last move shows its first line\n' + await textOf(page, '#info'));
  equal(problems, [], name + ': no script errors');
  await page.close();
}
