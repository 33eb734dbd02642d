// Measuring on the example part: two clicks on move ends give their
// distance and its parts, as the APT coordinates give them, and the
// measurement is drawn; Esc ends it and clicks select moves again.
import { expectedMoves, readApt } from '../lib/apt.mjs';
import { clickMove, moveScreenPoint, open, pixelsNear, selected, settle, textOf } from '../lib/browser.mjs';
import { check, equal } from '../lib/report.mjs';

const number = (v) => (+v.toFixed(4)).toString();
const point = (p) => '(' + p.map(number).join(', ') + ')';

export async function checkMeasure(browser, aptFile, htmlFile, name, a, b) {
  const expected = expectedMoves(readApt(aptFile));
  const { page, problems } = await open(browser, htmlFile);
  await page.keyboard.press('4');
  await page.keyboard.press('Home');
  const before = await selected(page);
  await page.click('#measure');
  equal(await textOf(page, '#measure-text'), 'measure: click the first point', name + ': Measure asks for the first point');
  await clickMove(page, a, 'end');
  check((await textOf(page, '#measure-text')).includes('from ' + point(expected[a].to)),
    name + ': the first click takes the end of move ' + (a + 1) + ': ' + await textOf(page, '#measure-text'));
  await clickMove(page, b, 'end');
  const p = expected[a].to, q = expected[b].to;
  const d = q.map((v, k) => v - p[k]);
  const wanted = 'distance ' + number(Math.hypot(...d)) + ' mm (dx ' + number(d[0]) + ', dy ' + number(d[1]) + ', dz ' + number(d[2]) + ')';
  check((await textOf(page, '#measure-text')).startsWith(wanted), name + ': two clicks measure "' + wanted + '": ' + await textOf(page, '#measure-text'));
  equal(await selected(page), before, name + ': measuring selects no move');
  await settle(page);
  const pa = await moveScreenPoint(page, a, 'end'), pb = await moveScreenPoint(page, b, 'end');
  const middle = { x: (pa.x + pb.x) / 2, y: (pa.y + pb.y) / 2 };
  check(await pixelsNear(page, '#111111', middle, 3, 60) > 2, name + ': the measurement is drawn between the points');
  await page.keyboard.press('Escape');
  equal(await textOf(page, '#measure-text'), '', name + ': Esc ends measuring');
  await clickMove(page, b);
  equal(await selected(page), b, name + ': then a click selects a move again');
  equal(problems, [], name + ': no script errors');
  await page.close();
}
