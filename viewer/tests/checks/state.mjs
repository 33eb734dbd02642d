// The machine state at a move, against the APT text: the tool with its
// CUTTER/ statement, the feed, the spindle, the coolant and the cutter
// compensation at every move; the time and the path length so far up to the
// first hole cycle (the preview's own model of the cycle's motions decides
// them after it).
import { expectedMoves, readApt } from '../lib/apt.mjs';
import { open } from '../lib/browser.mjs';
import { check, equal } from '../lib/report.mjs';

const number = (v) => (+v.toFixed(4)).toString();
const seconds = (text) => { const [h, m, s] = text.split(':').map(Number); return 3600 * h + 60 * m + s; };

export async function checkMachineState(browser, aptFile, htmlFile, name) {
  const expected = expectedMoves(readApt(aptFile));
  const { page, problems } = await open(browser, htmlFile);
  const firstCycle = expected.findIndex((e) => e.kind === 'cycle point');
  const wrong = [], times = [], lengths = [];
  for (let m = 0; m < expected.length; ++m) {
    await page.evaluate((k) => window.quorlanViewer.select(k), m);
    const rows = Object.fromEntries(await page.$$eval('#state .row', (rs) =>
      rs.map((r) => [r.className.replace('row ', ''), r.lastChild.textContent])));
    const e = expected[m];
    times.push(seconds(rows.time || 'NaN'));
    lengths.push(parseFloat(rows.length));
    const want = {
      tool: 'T' + e.tool + ': ' + e.cutter,
      feed: e.kind === 'rapid' || e.kind === 'cycle point' ? 'rapid' : number(e.feed) + ' mm/min',
      spindle: number(Math.abs(e.spindle)) + ' rpm ' + (e.spindle > 0 ? 'clockwise' : 'counter-clockwise'),
      coolant: e.coolant,
      cutcom: 'not stated',
    };
    for (const [key, value] of Object.entries(want)) {
      if (!(rows[key] || '').startsWith(value)) wrong.push('move ' + (m + 1) + ' ' + key + ': "' + rows[key] + '", expected "' + value + '"');
    }
    if (m < firstCycle) {
      if (!(Math.abs(seconds(rows.time || 'NaN') - 60 * e.timeSoFar) <= 0.06)) {
        wrong.push('move ' + (m + 1) + ' time so far: ' + rows.time + ', expected ' + (60 * e.timeSoFar).toFixed(2) + ' s');
      }
      if (!(Math.abs(parseFloat(rows.length) - e.lengthSoFar) <= 1e-3)) {
        wrong.push('move ' + (m + 1) + ' path so far: ' + rows.length + ', expected ' + e.lengthSoFar.toFixed(4) + ' mm');
      }
    }
  }
  equal(wrong, [], name + ': the machine state at every move, as the APT text gives it');
  // Time and length grow with the moves, and the last move's time is the legend's estimate.
  check(times.every((t, k) => k === 0 || t >= times[k - 1]) && lengths.every((l, k) => k === 0 || l >= lengths[k - 1]),
    name + ': time and path length never fall from move to move: ' + times.join(' ') + ' / ' + lengths.join(' '));
  await page.keyboard.press('End');
  const last = Object.fromEntries(await page.$$eval('#state .row', (rs) => rs.map((r) => [r.className.replace('row ', ''), r.lastChild.textContent])));
  const legend = await page.$eval('#legend', (e) => e.innerText);
  const estimate = /Estimated time (\d+:\d\d:\d\d)/.exec(legend);
  check(estimate && Math.abs(seconds(last.time || 'NaN') - seconds(estimate[1])) <= 0.5,
    name + ': the last move\'s time is the legend\'s estimate: ' + last.time + ' against ' + (estimate && estimate[1]));
  equal(problems, [], name + ': no script errors');
  await page.close();
}
