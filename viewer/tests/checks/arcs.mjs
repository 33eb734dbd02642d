// Arcs of a CL dialect with 6-value CIRCLE/ and LOAD/TOOL, one file
// counter-clockwise and one clockwise: the tangency of the arcs that follow
// a straight move decides the reading (the dialect's words would say
// clockwise for both), so each previews with the extents of its right
// reading; the CIRCLE/ line selects its arc, and the panel and the picture
// show the arc's centre and radius.
import { readApt, statements } from '../lib/apt.mjs';
import { clickLine, moveScreenPoint, open, pixelsNear, selected, settle, textOf } from '../lib/browser.mjs';
import { check, equal, near } from '../lib/report.mjs';
import { MARK } from './view.mjs';

// Both files: a stadium from X 0 to 50, Y 0 to 20, whose half circles bulge to X -10 and 60
// read the right way (and stay inside read the wrong way), at Z 0, -1 and -2, from Z 5.
const RIGHT_EXTENTS = [-10, 0, -2, 60, 20, 5];

export async function checkArcDialect(browser, aptFile, htmlFile, name, reading) {
  const { page, problems } = await open(browser, htmlFile);
  const meta = await page.evaluate(() => window.quorlanViewer.meta);
  const arcs = meta.arcs || {};
  equal(arcs.reading, reading, name + ': the arcs are read ' + reading);
  check(arcs.forced === false, name + ': by the file, not by --arcs');
  check(typeof arcs.evidence === 'string' && arcs.evidence.includes('6 of 6'),
    name + ': the evidence counts the 6 arcs after a straight move, all tangent: ' + arcs.evidence);
  const legend = await textOf(page, '#legend');
  check(legend.includes('arcs ' + reading) && legend.includes('6 of 6 arcs tangent'), name + ': the legend states the reading and its evidence\n' + legend);
  const extents = meta.extents || [];
  check(extents.length === 6 && extents.every((v, k) => Math.abs(v - RIGHT_EXTENTS[k]) < 1e-6),
    name + ': the extents are those of the ' + reading + ' reading: ' + JSON.stringify(extents));
  // The page's own vertices, read from its data element: none outside the extents, and the
  // half circles reach them.
  const reach = await page.evaluate(() => {
    const text = atob(document.getElementById('q-vertices').textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    const v = new Float32Array(bytes.buffer);
    let lo = Infinity, hi = -Infinity;
    for (let i = 0; i < v.length; i += 3) { lo = Math.min(lo, v[i]); hi = Math.max(hi, v[i]); }
    return [lo, hi];
  });
  near(reach[0], -10, 0.01, name + ': the drawn half circles reach X -10');
  near(reach[1], 60, 0.01, name + ': and X 60');

  // The first CIRCLE/ line selects its arc; the panel shows centre and radius.
  const apt = statements(readApt(aptFile));
  const circle = apt.statements.find((s) => s.text.startsWith('CIRCLE/'));
  await clickLine(page, circle.line);
  const m = await selected(page);
  const info = await textOf(page, '#info');
  const isArc = check(info.includes(': arc') && info.includes('APT line ' + circle.line), name + ': the CIRCLE/ line selects its arc\n' + info);
  check(info.includes('arc centre (50, 10, 0), radius 10 mm'), name + ': the panel shows the arc\'s centre and radius\n' + info);
  // The centre is drawn: orange pixels at the middle of the half circle's ends, 10 mm from the arc.
  await page.keyboard.press('1');
  await settle(page);
  const a = await moveScreenPoint(page, m, 'start'), b = await moveScreenPoint(page, m, 'end');
  const centre = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  const n = isArc ? await pixelsNear(page, MARK, centre, 4) : 0;
  check(n >= 6, name + ': the arc\'s centre is marked in the picture (' + n + ' orange pixels)');
  equal(problems, [], name + ': no script errors');
  await page.close();
}
