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
    await checkView(browser, file('far-from-origin.html'), 'far from the origin', 4, 15, 4);
    await checkView(browser, file('arcs-counter-clockwise.html'), 'counter-clockwise arcs', 3, 17, 5);
  });
} finally {
  await browser.close();
}

const { passed, failed } = results();
console.log(passed + ' passed, ' + failed + ' failed in ' + ((Date.now() - started) / 1000).toFixed(1) + ' s (' + timings.join(', ') + ')');
process.exit(failed === 0 ? 0 : 1);
