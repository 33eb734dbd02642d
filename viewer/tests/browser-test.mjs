// Opens pages written by quorlan-preview in headless Chromium and checks what
// they show against the files they were made from (read here without the
// program's help): moves and lines, clicks and steps, the selection's pixels
// after zoom and pan, arcs of both CIRCLE/ conventions, the machine state,
// playback with the cutter, measuring, colourings, hidden tools, a file of
// over a million moves, and that texts from the file stay text.
// Run by run-browser-test.sh, which makes the files.
//   node browser-test.mjs WORK_DIR INCDUMP [SCREENSHOT.png]
import path from 'node:path';
import { launch } from './lib/browser.mjs';
import { results } from './lib/report.mjs';
import { checkPart } from './checks/part.mjs';
import { checkView } from './checks/view.mjs';
import { checkArcDialect } from './checks/arcs.mjs';
import { checkMachineState } from './checks/state.mjs';
import { checkPlayback } from './checks/playback.mjs';
import { checkMeasure } from './checks/measure.mjs';
import { checkFeedColours, checkOperationColours } from './checks/colouring.mjs';
import { checkHiding } from './checks/hiding.mjs';
import { checkLarge, checkLastResort } from './checks/large.mjs';
import { checkHostile } from './checks/hostile.mjs';
import { takeScreenshot } from './checks/screenshot.mjs';

const [work, incdump, screenshotOut] = process.argv.slice(2);
const started = Date.now();
const file = (name) => path.join(work, name);
const browser = await launch();
const timings = [];
async function section(name, run) {
  const t = Date.now();
  await run();
  timings.push(name + ' ' + ((Date.now() - t) / 1000).toFixed(1) + ' s');
}

try {
  await section('example part', async () => {
    const page = await checkPart(browser, work, incdump, 'example part', 'part', 6);
    await page.close();
  });
  await section('two set-ups', async () => {
    await (await checkPart(browser, work, incdump, 'two set-ups', 'two', 4)).close();
    await (await checkPart(browser, work, incdump, 'two set-ups at -WIDTH 40', 'two-narrow', 4)).close();
  });
  await section('view', async () => {
    await checkView(browser, file('part.html'), 'example part', 7, 25, 4);
    await checkView(browser, file('far-from-origin.html'), 'far from the origin', 4, 15, 5);
    await checkView(browser, file('arcs-counter-clockwise.html'), 'counter-clockwise arcs', 3, 17, 5);
  });
  await section('arc dialects', async () => {
    await checkArcDialect(browser, file('arcs-counter-clockwise.apt'), file('arcs-counter-clockwise.html'),
      '6-value CIRCLE/, counter-clockwise', 'counter-clockwise');
    await checkArcDialect(browser, file('arcs-clockwise.apt'), file('arcs-clockwise.html'), '6-value CIRCLE/, clockwise', 'clockwise');
  });
  await section('machine state', () => checkMachineState(browser, file('part.apt'), file('part.html'), 'example part'));
  await section('playback', () => checkPlayback(browser, file('part.apt'), file('part.html'), 'example part'));
  await section('measuring', () => checkMeasure(browser, file('part.apt'), file('part.html'), 'example part', 3, 23));
  await section('colouring', async () => {
    await checkOperationColours(browser, file('arcs-counter-clockwise.html'), 'tool paths ROUGH and FINISH',
      [{ name: 'ROUGH', move: 2 }, { name: 'FINISH', move: 12 }]);
    await checkFeedColours(browser, file('part.apt'), file('part.html'), 'example part');
  });
  await section('hiding tools', () => checkHiding(browser, file('part.apt'), file('part.html'), 'example part', 2, 3));
  await section('units not stated', async () => {
    const { open, textOf } = await import('./lib/browser.mjs');
    const { check } = await import('./lib/report.mjs');
    const { page } = await open(browser, file('no-units.html'));
    const scale = await textOf(page, '#scale-text'), notice = await textOf(page, '#notice');
    check(scale.includes('units not stated') && !/\bundefined\b|\bnull\b/.test(scale), 'no UNITS/: the scale says "units not stated": ' + scale);
    check(notice.includes('units not stated'), 'no UNITS/: and so does the note over the picture: ' + notice);
    await page.close();
  });
  await section('large files', async () => {
    await checkLarge(browser, file('medium.html'), 'generated raster, 4 MB of INC', 200000, 'whole');
    await checkLarge(browser, file('large.html'), 'generated raster, 20 MB of INC', 1000000, 'by stretches');
    await checkLastResort(browser, file('holes.html'), '110,000 drill points');
  });
  await section('hostile texts', () => checkHostile(browser, file('hostile.html')));
  if (screenshotOut) await takeScreenshot(browser, file('part.html'), screenshotOut, 24, 12, 16);
  await takeScreenshot(browser, file('part.html'), file('part-viewer.png'), 24, 12, 16);
} finally {
  await browser.close();
}

const { passed, failed } = results();
console.log(passed + ' passed, ' + failed + ' failed in ' + ((Date.now() - started) / 1000).toFixed(1) + ' s (' + timings.join(', ') + ')');
process.exit(failed === 0 ? 0 : 1);
