// The selection stays drawn whatever the view does: the orange mark's pixels
// are counted on the screen after zooming at the cursor, panning, orbiting,
// fit all and zoom to the move, also far from the origin; zooming keeps the
// point under the cursor; fit all shows every move; the boxes go to a move
// and to a line; the controls carry their names on the page.
import { clickMove, drag, moveScreenPoint, open, pixelsOf, rectOf, selected, settle, textOf, wheelAt } from '../lib/browser.mjs';
import { check, equal, near } from '../lib/report.mjs';

const MARK = '#ff6a00';

async function typeInto(page, selector, value) {
  await page.click(selector, { clickCount: 3 });
  await page.type(selector, value);
  await page.keyboard.press('Enter');
  await settle(page, 50);
}

async function markShown(page, name, what, least = 15) {
  const n = await pixelsOf(page, MARK);
  check(n >= least, name + ': the selected move is drawn ' + what + ' (' + n + ' orange pixels)');
  return n;
}

async function inView(page, p) {
  const r = await rectOf(page, '#view canvas');
  return p.x > r.x + 10 && p.x < r.x + r.width - 10 && p.y > r.y + 10 && p.y < r.y + r.height - 10;
}

/// `m`: a move to select and follow; `line`: a program line and the move it belongs to.
export async function checkView(browser, file, name, m, line, lineMove) {
  const { page, problems } = await open(browser, file);
  const count = await page.evaluate(() => window.quorlanViewer.moveCount);

  await typeInto(page, '#goto-move', String(m + 1));
  equal(await selected(page), m, name + ': "go to move ' + (m + 1) + '" selects it');
  await settle(page);
  await markShown(page, name, 'in the first view');

  // Orbit (left button) in the first view.
  const canvas = await rectOf(page, '#view canvas');
  await drag(page, canvas.x + canvas.width / 2, canvas.y + canvas.height / 2, 70, -40, 'left');
  if (check(await inView(page, await moveScreenPoint(page, m)), name + ': after orbiting the move is still in the view')) {
    await markShown(page, name, 'after orbiting');
  }

  // Zoom in at the move's start: the point under the cursor stays where it is, every other point
  // moves away from it in proportion, and the move is drawn.
  const start = await moveScreenPoint(page, m, 'start'), end = await moveScreenPoint(page, m, 'end');
  const cursor = { x: Math.round(start.x), y: Math.round(start.y) };
  for (let k = 0; k < 3; ++k) await wheelAt(page, cursor.x, cursor.y, -300);
  const start2 = await moveScreenPoint(page, m, 'start'), end2 = await moveScreenPoint(page, m, 'end');
  const factor = Math.hypot(end2.x - cursor.x, end2.y - cursor.y) / Math.hypot(end.x - cursor.x, end.y - cursor.y);
  check(factor > 4, name + ': the wheel zooms in (' + factor.toFixed(2) + ' times)');
  near(Math.hypot(start2.x - cursor.x - factor * (start.x - cursor.x), start2.y - cursor.y - factor * (start.y - cursor.y)), 0, 1.5,
    name + ': zooming keeps the point under the cursor in its place');
  await markShown(page, name, 'after zooming in at it');

  // Pan (right button): the move follows the pointer, drawn.
  await drag(page, cursor.x, cursor.y, -140, 90, 'right');
  const panned = await moveScreenPoint(page, m, 'start');
  near(Math.hypot(panned.x - (start2.x - 140), panned.y - (start2.y + 90)), 0, 1.5, name + ': panning moves the picture with the pointer');
  await markShown(page, name, 'after panning');

  // Zoom out far, at a corner: the move is small but still drawn.
  for (let k = 0; k < 3; ++k) await wheelAt(page, canvas.x + 60, canvas.y + canvas.height - 60, 600);
  if (await inView(page, await moveScreenPoint(page, m))) await markShown(page, name, 'after zooming out', 3);

  // Fit all: every move's end in the free part of the view, below the toolbar.
  await page.click('#fit-all');
  await settle(page);
  const toolbar = await rectOf(page, '#toolbar');
  const ends = await page.evaluate((n) => Array.from({ length: n }, (_, k) => window.quorlanViewer.screenPointOfMove(k, 'end')), count);
  const outside = ends.filter((p) => !(p.x >= canvas.x && p.x <= canvas.x + canvas.width && p.y >= toolbar.y + toolbar.height &&
    p.y <= canvas.y + canvas.height));
  equal(outside.length, 0, name + ': "Fit all" shows every move, below the toolbar');
  const xs = ends.map((p) => p.x), ys = ends.map((p) => p.y);
  check(Math.max(...xs) - Math.min(...xs) > canvas.width * 0.5 || Math.max(...ys) - Math.min(...ys) > (canvas.height - toolbar.height) * 0.5,
    name + ': "Fit all" fills the view');
  await markShown(page, name, 'after "Fit all"');

  // Zoom to the move: it fills a good part of the view.
  await page.keyboard.press('z');
  await settle(page);
  const a = await moveScreenPoint(page, m, 'start'), b = await moveScreenPoint(page, m, 'end');
  const span = Math.max(Math.abs(b.x - a.x), Math.abs(b.y - a.y));
  check(span > 0.2 * Math.min(canvas.width, canvas.height), name + ': "Zoom to move" (key Z) brings the move close (' + Math.round(span) + ' pixels)');
  await markShown(page, name, 'after "Zoom to move"', 60);

  // Go to a line.
  await typeInto(page, '#goto-line', String(line));
  equal(await selected(page), lineMove, name + ': "go to line ' + line + '" selects its move');
  await typeInto(page, '#goto-move', String(count + 5));
  check(await page.$eval('#goto-move', (e) => e.classList.contains('bad')), name + ': a move number past the end is marked');
  equal(await selected(page), lineMove, name + ': and selects nothing else');

  // The controls are named on the page itself.
  const labels = await page.$$eval('#toolbar button', (bs) => bs.map((b) => b.textContent.trim()));
  for (const wanted of ['Top', 'Front', 'Side', 'Iso', 'Fit all', 'Zoom to move', 'Previous', 'Next', 'Play', 'Measure'])
    check(labels.some((l) => l.includes(wanted)), name + ': a button named "' + wanted + '"');
  const keys = await textOf(page, '#keys');
  for (const wanted of ['step', 'views', 'fit all', 'zoom to move', 'zooms at the cursor', 'play/pause', 'measure', 'rapids'])
    check(keys.includes(wanted), name + ': the keys line names "' + wanted + '"');
  equal(problems, [], name + ': no script errors');
  await page.close();
}

export { MARK, clickMove };
