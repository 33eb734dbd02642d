// A part converted from INC: every move of the APT file is drawn with its
// line; a click and the keys select a move, whose panel shows its line,
// statement and INC record (against quorlan -LINEMAP and incdump); steps skip
// hidden moves; scrolling the text selects nothing; the panels keep their
// height; selecting never draws the toolpath again.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { expectedMoves, lineMap, readApt, recordAt, statements } from '../lib/apt.mjs';
import { clickLine, clickMove, open, selected, settle, textOf } from '../lib/browser.mjs';
import { check, equal } from '../lib/report.mjs';

/// What the panel must show for move m, from the APT text, the map and incdump.
function expectedInfo(name, move, apt, rows, incFile, incdump) {
  const wanted = ['APT line ' + move.line, apt.lines[move.line - 1]];
  if (!rows) return wanted;
  const r = recordAt(rows, move.gotoLine || move.line);
  check(r !== undefined, name + ': the line map has a row for line ' + move.line);
  if (!r) return wanted;
  wanted.push('INC record ' + r.number + ' at byte ' + r.offset + ', type ' + r.type + ' (' + r.name + ')');
  const dumped = execFileSync(incdump, ['--offset', String(r.offset), incFile], { encoding: 'latin1' })
    .split('\n').filter((l) => l && !l.startsWith('#'));
  check(dumped[0].startsWith(r.name + ' ') && dumped[0].includes('# @' + r.offset + ' record ' + r.number + ', type ' + r.type),
    name + ': incdump --offset ' + r.offset + ' shows a ' + r.name + ' there: ' + dumped[0]);
  return wanted;
}

const drawn = (page) => page.evaluate(() => { const c = window.quorlanViewer.drawCounts(); return c.full + c.coarse; });

export async function checkPart(browser, work, incdump, name, stem, clickAt) {
  const aptText = readApt(path.join(work, stem + '.apt'));
  const apt = statements(aptText);
  const expected = expectedMoves(aptText);
  const rows = lineMap(path.join(work, stem + '.apt.linemap'));
  const incFile = path.join(work, stem + '.inc');
  const { page, problems } = await open(browser, path.join(work, stem + '.html'));

  const count = await page.evaluate(() => window.quorlanViewer.moveCount);
  equal(count, expected.length, name + ': moves drawn against the GOTOs and holes of the APT file');
  const lines = await page.evaluate((n) => Array.from({ length: n }, (_, m) => window.quorlanViewer.lineOfMove(m)), count);
  equal(lines, expected.map((e) => e.line), name + ': the APT line of every move (an arc\'s is its CIRCLE/ line)');
  const legend = await textOf(page, '#legend');
  const counted = /Moves: ([\d,]+)/.exec(legend);
  check(counted && +counted[1].replace(/,/g, '') === count && +(await page.$eval('#step', (e) => e.max)) === count - 1,
    name + ': the legend and the slider count the same ' + count + ' moves\n' + legend);

  // Top view by its key, then a click on a move: the picture is not drawn again.
  await page.keyboard.press('1');
  await settle(page, 300);  // the view's full level, drawn once it rests
  const drawnBefore = await drawn(page);
  await clickMove(page, clickAt);
  equal(await selected(page), clickAt, name + ': the clicked move is selected');
  let shown = await textOf(page, '#info');
  for (const text of expectedInfo(name, expected[clickAt], apt, rows, incFile, incdump))
    check(shown.includes(text), name + ': after the click the panel shows "' + text + '"\n' + shown);
  check((await page.$eval('#text .row.current', (e) => e.dataset.line)) === String(expected[clickAt].line),
    name + ': the program text marks the clicked move\'s line');

  // Stepping by keys.
  await page.keyboard.press('ArrowRight');
  equal(await selected(page), clickAt + 1, name + ': the right arrow steps to the next move');
  shown = await textOf(page, '#info');
  for (const text of expectedInfo(name, expected[clickAt + 1], apt, rows, incFile, incdump))
    check(shown.includes(text), name + ': after stepping the panel shows "' + text + '"');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  equal(await selected(page), clickAt - 1, name + ': the left arrow steps back');
  await page.keyboard.press('End');
  equal(await selected(page), count - 1, name + ': End goes to the last move');
  equal(await textOf(page, '#step-text'), 'move ' + count + ' of ' + count, name + ': the step line counts the moves');

  // Through every move: the panels keep their height and place.
  await page.keyboard.press('Home');
  equal(await selected(page), 0, name + ': Home goes to the first move');
  const layouts = new Set();
  for (let m = 0; m < count; ++m) {
    layouts.add(await page.evaluate(() => ['info', 'state', 'text'].map((id) =>
      Math.round(document.getElementById(id).getBoundingClientRect().top) + '/' +
      Math.round(document.getElementById(id).getBoundingClientRect().height)).join(' ')));
    await page.keyboard.press('ArrowRight');
  }
  equal(layouts.size, 1, name + ': the panels keep their height and place over all ' + count + ' moves ' + [...layouts].join(', '));
  await settle(page);
  equal(await drawn(page), drawnBefore, name + ': clicking and stepping never draw the toolpath again');

  // Rapids hidden by R: a click on a rapid selects nothing new, and the steps pass over them.
  const rapid = expected.findIndex((e, i) => e.kind === 'rapid' && i > 0);
  await page.keyboard.press('r');
  check(!(await page.$eval('#show-rapids', (e) => e.checked)), name + ': R hides the rapids');
  await settle(page);
  await clickMove(page, rapid);
  check((await selected(page)) !== rapid, name + ': a hidden rapid cannot be clicked');
  await page.keyboard.press('Home');
  const visited = [await selected(page)];
  for (let k = 0; k < count; ++k) {
    await page.keyboard.press('ArrowRight');
    const m = await selected(page);
    if (m === visited.at(-1)) break;
    visited.push(m);
  }
  // Cycle points are reached at rapid, so they are hidden with the rapids (their holes are not).
  const shownMoves = expected.map((e, m) => m).filter((m) => expected[m].kind !== 'rapid' && expected[m].kind !== 'cycle point');
  equal(visited, shownMoves, name + ': with the rapids hidden, Home and the steps visit the other moves only');
  await page.keyboard.press('r');
  await settle(page);
  await clickMove(page, rapid);
  equal(await selected(page), rapid, name + ': shown again, it can');

  // Scrolling the text selects nothing; a click on a line selects its move.
  await page.evaluate(() => { const box = document.getElementById('text'); box.scrollTop = box.scrollHeight; });
  await settle(page, 100);
  equal(await selected(page), rapid, name + ': scrolling the text leaves the selection as it was');
  const target = expected.findIndex((e, i) => i > clickAt && e.kind === 'move');
  await clickLine(page, expected[target].line);
  equal(await selected(page), target, name + ': clicking line ' + expected[target].line + ' selects its move');

  equal(problems, [], name + ': no script errors');
  return page;
}
