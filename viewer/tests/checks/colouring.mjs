// Colourings: by operation (each tool path in a colour of the key), by feed
// rate (the slowest and the fastest feed at the two ends of the scale), and
// back by tool; the colours are looked up in the screenshot at the moves.
import { expectedMoves, readApt } from '../lib/apt.mjs';
import { moveScreenPoint, open, pixelsNear, screenshot, settle } from '../lib/browser.mjs';
import { check, equal } from '../lib/report.mjs';

const keyRows = (page) => page.$$eval('#colour-key div:not(.head)', (rows) => rows.map((r) => ({
  text: r.textContent, colour: r.firstChild && r.firstChild.style ? r.firstChild.style.borderTopColor : null })));
const hexOf = (css) => css.startsWith('#') ? css : '#' + css.match(/\d+/g).slice(0, 3).map((v) => (+v).toString(16).padStart(2, '0')).join('');

async function colouredAt(page, image, m, css) {
  const p = await moveScreenPoint(page, m);
  return (await pixelsNear(page, hexOf(css), p, 2, 24, image)) > 0;
}

/// `operations`: [{name, move}] a move of each named tool path, in order.
export async function checkOperationColours(browser, htmlFile, name, operations) {
  const { page, problems } = await open(browser, htmlFile);
  await page.keyboard.press('4');  // from the side: the tool paths' loops lie one above the other
  await page.select('#colour-by', 'operation');
  await settle(page);
  const rows = await keyRows(page);
  const image = await screenshot(page);
  const used = [];
  for (const op of operations) {
    const row = rows.find((r) => r.text.includes(op.name));
    if (!check(row !== undefined, name + ': the key names tool path ' + op.name + ': ' + JSON.stringify(rows))) continue;
    check(await colouredAt(page, image, op.move, row.colour), name + ': move ' + (op.move + 1) + ' of ' + op.name + ' is drawn in its key colour');
    used.push(row.colour);
  }
  equal(new Set(used).size, operations.length, name + ': each tool path has a colour of its own');
  equal(problems, [], name + ': no script errors');
  await page.close();
}

export async function checkFeedColours(browser, aptFile, htmlFile, name) {
  const expected = expectedMoves(readApt(aptFile));
  const { page, problems } = await open(browser, htmlFile);
  await page.keyboard.press('1');
  await page.select('#colour-by', 'feed');
  await settle(page);
  const rows = (await keyRows(page)).filter((r) => /mm\/min$/.test(r.text));
  const cutting = expected.map((e, m) => ({ e, m })).filter(({ e }) => e.kind === 'move' || e.kind === 'arc' || e.kind === 'hole');
  const feeds = cutting.map(({ e }) => e.feed);
  const low = Math.min(...feeds), high = Math.max(...feeds);
  check(rows.length >= 2 && rows[0].text === low + ' mm/min' && rows.at(-1).text === high + ' mm/min',
    name + ': the key runs from the slowest feed, ' + low + ', to the fastest, ' + high + ': ' + JSON.stringify(rows.map((r) => r.text)));
  const image = await screenshot(page);
  // A level move of some length (seen from above, a line) at each end of the scale.
  const along = ({ e }) => e.kind !== 'hole' && e.from && e.to[2] === e.from[2] && e.length > 10;
  const slow = cutting.find((c) => c.e.feed === Math.min(...cutting.filter(along).map((k) => k.e.feed)) && along(c));
  const fast = cutting.find((c) => c.e.feed === high && along(c));
  if (rows.length >= 2) {
    const position = (f) => (Math.log(f / low) / Math.log(high / low));
    check(await colouredAt(page, image, fast.m, rows.at(-1).colour), name + ': the fastest feed\'s move is drawn in the key\'s last colour');
    if (position(slow.e.feed) < 0.05) {
      check(await colouredAt(page, image, slow.m, rows[0].colour), name + ': the slowest feed\'s move in the first');
    } else {
      check(!(await colouredAt(page, image, slow.m, rows.at(-1).colour)), name + ': a slower feed\'s move is not in the fastest feed\'s colour');
    }
  }
  await page.select('#colour-by', 'tool');
  await settle(page);
  const meta = await page.evaluate(() => window.quorlanViewer.meta);
  const back = await screenshot(page);
  const tool = meta.tools.find((t) => t.number === expected[fast.m].tool);
  check(await colouredAt(page, back, fast.m, tool.colour), name + ': back by tool, the move is in its tool\'s colour');
  equal(problems, [], name + ': no script errors');
  await page.close();
}
