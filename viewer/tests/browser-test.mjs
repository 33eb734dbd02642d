// Opens pages written by quorlan-preview in headless Chromium and checks
// them against the files they were made from: the number of moves drawn
// (counted here from the APT text), a clicked move's APT line, statement and
// INC record (against quorlan's -LINEMAP and incdump), stepping by keys,
// hiding rapids, picking a line of the program text, and that texts from the
// file stay text. Run by run-browser-test.sh, which makes the files.
//   node browser-test.mjs WORK_DIR INCDUMP [SCREENSHOT.png]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [work, incdump, screenshotOut] = process.argv.slice(2);
let passed = 0, failed = 0;
function check(condition, what) {
  if (condition) { ++passed; return; }
  ++failed;
  console.error('FAILED: ' + what);
}
function equal(actual, expected, what) {
  check(JSON.stringify(actual) === JSON.stringify(expected),
    what + ': got ' + JSON.stringify(actual) + ', expected ' + JSON.stringify(expected));
}

// ---- what the files say, read here without the program's help ----------------

/// The statements of an APT text: continuation lines joined, comments removed.
function statements(apt) {
  const lines = apt.split('\n').map((l) => l.replace(/\r$/, ''));
  if (lines.at(-1) === '') lines.pop();
  const out = [];
  let current = null;
  lines.forEach((raw, i) => {
    let t = raw;
    const comment = t.indexOf('$$');
    if (comment >= 0) t = t.slice(0, comment);
    t = t.trimEnd();
    const continues = t.endsWith('$');
    if (continues) t = t.slice(0, -1);
    if (current) current.text += t;
    else current = { line: i + 1, text: t };
    if (!continues) {
      if (current.text.trim()) out.push(current);
      current = null;
    }
  });
  return { statements: out, lines };
}

/// The moves a backplot draws: one per GOTO (an arc's from the line of its
/// CIRCLE/), and one more for the hole under each GOTO while a CYCLE/ with a
/// FEDTO depth is on (unless RAPID came first).
function expectedMoves(apt) {
  const moves = [];
  let cycleDepth = false, rapidNext = false, circleLine = 0;
  for (const s of statements(apt).statements) {
    const t = s.text.trim().toUpperCase();
    const word = t.split('/')[0];
    if (word === 'CYCLE') cycleDepth = !/^CYCLE\/\s*OFF/.test(t) && t.includes('FEDTO');
    if (word === 'RAPID') rapidNext = true;
    if (word === 'CIRCLE') circleLine = s.line;
    if (word === 'GOTO') {
      const cyclePoint = cycleDepth && !rapidNext;
      moves.push({ line: circleLine || s.line, kind: cyclePoint ? 'cycle point' : rapidNext ? 'rapid' : 'move' });
      if (cyclePoint) moves.push({ line: s.line, kind: 'hole' });
      rapidNext = false;
      circleLine = 0;
    }
  }
  return moves;
}

function lineMap(file) {
  const rows = fs.readFileSync(file, 'latin1').split('\r\n').filter((l) => l && !l.startsWith('#'));
  return rows.map((l) => {
    const [first, last, offset, number, type, name] = l.split('\t');
    return { first: +first, last: +last, offset: +offset, number: +number, type: +type, name };
  });
}

function recordAt(rows, line) { return rows.find((r) => r.first <= line && line <= r.last); }

// ---- the page ---------------------------------------------------------------------

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--window-size=1400,850'],
  defaultViewport: { width: 1400, height: 850 },
});

async function open(file) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('dialog', async (d) => { problems.push('dialog: ' + d.message()); await d.dismiss(); });
  await page.goto('file://' + path.resolve(file), { waitUntil: 'load' });
  await page.waitForFunction(() => window.quorlanViewer !== undefined, { timeout: 20000 });
  return { page, problems };
}

const info = (page) => page.$eval('#info', (e) => e.innerText);
const selected = (page) => page.evaluate(() => window.quorlanViewer.selected());

async function clickMove(page, m) {
  const p = await page.evaluate((k) => window.quorlanViewer.screenPointOfMove(k), m);
  await page.mouse.click(p.x, p.y);
}

/// What the page must show for move m, from the APT text, the map and incdump.
function expectedInfo(name, m, expected, apt, rows, incFile) {
  const e = expected[m];
  const wanted = ['APT line ' + e.line, apt.lines[e.line - 1]];
  if (rows) {
    const r = recordAt(rows, e.line);
    check(r !== undefined, name + ': the line map has a row for line ' + e.line);
    if (r) {
      wanted.push('INC record ' + r.number + ' at byte ' + r.offset + ', type ' + r.type + ' (' + r.name + ')');
      const dumped = execFileSync(incdump, ['--offset', String(r.offset), incFile], { encoding: 'latin1' })
        .split('\n').filter((l) => l && !l.startsWith('#'));
      check(dumped[0].startsWith(r.name + ' ') &&
        dumped[0].includes('# @' + r.offset + ' record ' + r.number + ', type ' + r.type),
        name + ': incdump --offset ' + r.offset + ' shows a ' + r.name + ' there: ' + dumped[0]);
    }
  }
  return wanted;
}

async function checkPart(name, stem, clickAt) {
  const aptText = fs.readFileSync(path.join(work, stem + '.apt'), 'latin1');
  const apt = statements(aptText);
  const expected = expectedMoves(aptText);
  const rows = lineMap(path.join(work, stem + '.apt.linemap'));
  const incFile = path.join(work, stem + '.inc');
  const { page, problems } = await open(path.join(work, stem + '.html'));

  const count = await page.evaluate(() => window.quorlanViewer.moveCount);
  equal(count, expected.length, name + ': moves drawn against the GOTOs and holes of the APT file');
  const lines = await page.evaluate((n) => Array.from({ length: n }, (_, m) => window.quorlanViewer.lineOfMove(m)), count);
  equal(lines, expected.map((e) => e.line), name + ': the APT line of every move');

  // Top view by its key, then a click on a move.
  await page.keyboard.press('1');
  await clickMove(page, clickAt);
  equal(await selected(page), clickAt, name + ': the clicked move is selected');
  let shown = await info(page);
  for (const text of expectedInfo(name, clickAt, expected, apt, rows, incFile))
    check(shown.includes(text), name + ': after the click the panel shows "' + text + '"\n' + shown);
  check((await page.$eval('#text .row.current', (e) => e.dataset.line)) === String(expected[clickAt].line),
    name + ': the program text marks the clicked move\'s line');

  // Stepping by keys.
  await page.keyboard.press('ArrowRight');
  equal(await selected(page), clickAt + 1, name + ': the right arrow steps to the next move');
  shown = await info(page);
  for (const text of expectedInfo(name, clickAt + 1, expected, apt, rows, incFile))
    check(shown.includes(text), name + ': after stepping the panel shows "' + text + '"');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  equal(await selected(page), clickAt - 1, name + ': the left arrow steps back');
  await page.keyboard.press('End');
  equal(await selected(page), count - 1, name + ': End goes to the last move');
  check((await page.$eval('#step-text', (e) => e.textContent)) === 'move ' + count + ' of ' + count,
    name + ': the step line counts the moves');
  await page.keyboard.press('Home');
  equal(await selected(page), 0, name + ': Home goes to the first move');

  // Rapids hidden by R: a click on a rapid selects nothing new.
  const rapid = expected.findIndex((e, i) => e.kind === 'rapid' && i > 0);
  await page.keyboard.press('r');
  check(!(await page.$eval('#show-rapids', (e) => e.checked)), name + ': R hides the rapids');
  await clickMove(page, rapid);
  check((await selected(page)) !== rapid, name + ': a hidden rapid cannot be clicked');
  await page.keyboard.press('r');
  await clickMove(page, rapid);
  equal(await selected(page), rapid, name + ': shown again, it can');

  // A line of the program text marks its move.
  const target = expected.findIndex((e, i) => i > clickAt && e.kind === 'move');
  await page.evaluate((line) => {
    const box = document.getElementById('text');
    box.scrollTop = Math.max(0, (line - 5) * 16);
  }, expected[target].line);
  // The rows are drawn again after the scroll event: wait until they are.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.waitForSelector('#text .row[data-line="' + expected[target].line + '"]');
  await page.click('#text .row[data-line="' + expected[target].line + '"]');
  equal(await selected(page), target, name + ': clicking line ' + expected[target].line + ' marks its move');

  equal(problems, [], name + ': no script errors');
  return page;
}

try {
  const example = await checkPart('example part', 'part', 6);
  await example.keyboard.press('4');
  await clickMove(example, 6);
  if (screenshotOut) await example.screenshot({ path: screenshotOut });
  await example.screenshot({ path: path.join(work, 'part-viewer.png') });
  await checkPart('two set-ups', 'two', 4);
  await checkPart('two set-ups at -WIDTH 40', 'two-narrow', 4);

  // A drill point of the example shows its hole's depth: FEDTO -12 below Z 0.
  const drill = expectedMoves(fs.readFileSync(path.join(work, 'part.apt'), 'latin1')).findIndex((e) => e.kind === 'cycle point');
  await example.evaluate((m) => window.quorlanViewer.select(m), drill);
  const drillInfo = await info(example);
  check(drillInfo.includes('hole depth 12 mm, bottom at (10, 10, -12)'), 'a cycle point shows its hole\'s depth\n' + drillInfo);
  check(drillInfo.includes('INC record 25 at byte 1330, type 82 (CyclePoint)'), 'a cycle point shows its record');

  // Texts from the file stay text.
  const { page, problems } = await open(path.join(work, 'hostile.html'));
  await new Promise((r) => setTimeout(r, 300));
  equal(problems, [], 'hostile texts: no dialog and no error');
  const scripts = await page.evaluate(() => document.scripts.length);
  const written = (fs.readFileSync(path.join(work, 'hostile.html'), 'utf8').match(/<script[ >]/g) || []).length;
  equal(scripts, written, 'hostile texts: no script element beyond those the program writes');
  const rowsText = await page.$eval('#text-rows', (e) => e.innerText);
  check(rowsText.includes('PARTNO/</script><script>alert(2)</script>'), 'hostile texts: shown as they are in the program text');
  check(rowsText.includes('PPRINT/<!-- <script>alert(3)</script>'), 'hostile texts: a comment opener stays text');
  const legendText = await page.$eval('#legend', (e) => e.innerText);
  check(legendText.includes('</script><script>alert(2)</script>'), 'hostile texts: the part name in the legend is text');
  equal(await page.evaluate(() => window.quorlanViewer.moveCount), 3, 'hostile texts: its three moves are drawn');
} finally {
  await browser.close();
}

console.log(passed + ' passed, ' + failed + ' failed');
process.exit(failed === 0 ? 0 : 1);
