// Playback on the example part: Play advances the current move by itself
// and Pause stops it; the path is drawn up to the current move (no pixel of a
// later tool), with the cutter at its tip, as large on the screen as its
// CUTTER/ diameter; at the end the whole path is there.
import { expectedMoves, readApt } from '../lib/apt.mjs';
import { moveScreenPoint, open, pixelsOf, screenshot, selected, settle } from '../lib/browser.mjs';
import { rgbOf, shows } from '../lib/png.mjs';
import { check, equal, near } from '../lib/report.mjs';

const CUTTER_STROKE = '#007a7a';
const checked = (page, id) => page.$eval('#' + id, (e) => e.checked);

/// The width and height of the pixels of a colour within `radius` of a point.
function spanOf(image, hex, point, radius) {
  const colour = rgbOf(hex);
  let x0 = Infinity, x1 = -Infinity, y0 = Infinity, y1 = -Infinity;
  for (let y = Math.round(point.y - radius); y <= point.y + radius; ++y) {
    for (let x = Math.round(point.x - radius); x <= point.x + radius; ++x) {
      if (!shows(image.pixels, 4 * (y * image.width + x), colour, 40)) continue;
      x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
    }
  }
  return { width: x1 - x0 + 1, height: y1 - y0 + 1 };
}

export async function checkPlayback(browser, aptFile, htmlFile, name) {
  const expected = expectedMoves(readApt(aptFile));
  const { page, problems } = await open(browser, htmlFile);
  const meta = await page.evaluate(() => window.quorlanViewer.meta);
  const colourOf = (tool) => meta.tools.find((t) => t.number === tool).colour;
  const lastTool = expected.at(-1).tool;
  await page.keyboard.press('1');
  await page.select('#speed', '5');
  await page.keyboard.press('Home');
  await page.click('#play');
  check(await page.evaluate(() => window.quorlanViewer.playing()), name + ': Play plays');
  equal(await page.$eval('#play', (e) => e.textContent), 'Pause', name + ': the button then says Pause');
  check(await checked(page, 'up-to-move') && await checked(page, 'show-cutter'), name + ': playing draws the path up to the move, with the cutter');
  await new Promise((r) => setTimeout(r, 700));
  await page.click('#play');
  const stopped = await selected(page);
  check(stopped >= 2 && stopped <= 7, name + ': at 5 moves a second, 0.7 s advance the move by about 3 (' + stopped + ')');
  await new Promise((r) => setTimeout(r, 400));
  equal(await selected(page), stopped, name + ': Pause stops it');

  // Paused at the first tool's last cutting move: nothing of the last tool is drawn yet, the first
  // tool's moves are.
  const tool = expected[stopped].tool;
  const current = expected.findLastIndex((e) => e.tool === tool && (e.kind === 'move' || e.kind === 'arc'));
  await page.evaluate((m) => window.quorlanViewer.select(m), current);
  await settle(page);
  const image = await screenshot(page);
  equal(await pixelsOf(page, colourOf(lastTool), 40, image), 0, name + ': the moves after the current one are not drawn');
  check(await pixelsOf(page, colourOf(tool), 40, image) > 200, name + ': the moves up to it are');
  // The cutter at the move's end, seen from above: a circle of its CUTTER/ diameter.
  const diameter = Number(expected[current].cutter.split('/')[1].split(',')[0]);
  const along = expected.findIndex((e) => e.kind === 'move' && e.from && e.to[2] === e.from[2]);
  const a = await moveScreenPoint(page, along, 'start'), b = await moveScreenPoint(page, along, 'end');
  const e = expected[along];
  const pixelsPerUnit = Math.hypot(b.x - a.x, b.y - a.y) / Math.hypot(e.to[0] - e.from[0], e.to[1] - e.from[1]);
  const tip = await moveScreenPoint(page, current, 'end');
  const span = spanOf(image, CUTTER_STROKE, tip, diameter * pixelsPerUnit);
  near(span.width, diameter * pixelsPerUnit, 4, name + ': the cutter is drawn at the tip, ' + diameter + ' wide (pixels across)');
  near(span.height, diameter * pixelsPerUnit, 4, name + ': and as high (pixels down)');

  // To the end at the highest speed: playing stops at the last move, with everything drawn.
  await page.select('#speed', '10000');
  await page.keyboard.press(' ');
  await page.waitForFunction(() => !window.quorlanViewer.playing(), { timeout: 10000 });
  equal(await selected(page), expected.length - 1, name + ': playing ends at the last move');
  await settle(page);
  check(await pixelsOf(page, colourOf(lastTool)) > 20, name + ': the last tool\'s moves are drawn by then');
  // The whole path again, from the first move.
  await page.keyboard.press('Home');
  await page.click('#up-to-move');
  await settle(page);
  check(!(await checked(page, 'up-to-move')) && await pixelsOf(page, colourOf(lastTool)) > 20,
    name + ': without "path up to the move" the whole path is drawn');
  equal(problems, [], name + ': no script errors');
  await page.close();
}
