// Times the interactive page at the display budget in headless Chromium with
// software GL (SwiftShader, no GPU): a step (right arrow), a click on a move,
// a frame while orbiting, the full picture once the view rests, and a
// playback frame. Each time runs from the input event to the second animation
// frame after it, so the frame that shows the change has been drawn.
//   node bench/preview_page_interaction.mjs PAGE.html [REPEATS]
import { launch, moveScreenPoint, open, rectOf } from '../viewer/tests/lib/browser.mjs';

const [file, repeatsText] = process.argv.slice(2);
const repeats = +(repeatsText || 30);
const browser = await launch();
const median = (v) => { const s = [...v].sort((a, b) => a - b); return s.length ? s[s.length >> 1] : NaN; };
const report = (name, values) => console.log(name.padEnd(28) + ('median ' + median(values).toFixed(1) + ' ms').padEnd(20) +
  ('max ' + Math.max(...values).toFixed(1) + ' ms').padEnd(16) + 'n ' + values.length);

try {
  const started = Date.now();
  const { page } = await open(browser, file);
  const opened = Date.now() - started;
  const info = await page.evaluate(() => ({ moves: window.quorlanViewer.moveCount, meta: window.quorlanViewer.meta,
    segments: window.quorlanViewer.segmentCounts() }));
  console.log('page: ' + file + ', ' + info.moves + ' display moves for ' + info.meta.inputMoves + ' moves, ' +
    info.segments.full + ' segments (' + info.segments.coarse + ' while the view moves), opened in ' + opened + ' ms');

  // Each input event of these types gets its time to the second frame after it.
  await page.evaluate(() => {
    window.benchTimes = [];
    for (const type of ['keydown', 'pointerup', 'pointermove']) {
      window.addEventListener(type, (event) => {
        const start = event.timeStamp;
        requestAnimationFrame(() => requestAnimationFrame(() => window.benchTimes.push({ type, ms: performance.now() - start })));
      }, true);
    }
  });
  const take = async (type) => {
    await page.waitForFunction((t) => window.benchTimes.some((b) => b.type === t), { timeout: 60000 }, type);
    return page.evaluate((t) => {
      const found = window.benchTimes.filter((b) => b.type === t).map((b) => b.ms);
      window.benchTimes = window.benchTimes.filter((b) => b.type !== t);
      return found;
    }, type);
  };
  const rest = () => new Promise((r) => setTimeout(r, 600));
  const draws = () => page.evaluate(() => window.quorlanViewer.drawCounts());

  await rest();
  const before = await draws();
  const steps = [];
  await page.evaluate(() => window.quorlanViewer.select(0));
  for (let k = 0; k < repeats; ++k) {
    await page.keyboard.press('ArrowRight');
    steps.push(...await take('keydown'));
  }
  const clicks = [];
  for (let k = 0; k < repeats; ++k) {
    const m = Math.floor((k + 0.5) / repeats * info.moves);
    const p = await moveScreenPoint(page, m);
    await page.mouse.click(p.x, p.y);
    clicks.push(...(await take('pointerup')));
  }
  const after = await draws();
  report('step (right arrow)', steps);
  report('click on a move', clicks);
  console.log('pictures drawn while stepping and clicking: ' + (after.full + after.coarse - before.full - before.coarse));

  // Orbit: drags of the left button, each pointer move a frame of the coarse level.
  const view = await rectOf(page, '#view canvas');
  const orbit = [], rested = [];
  for (let k = 0; k < Math.max(3, repeats / 10); ++k) {
    const x = view.x + view.width / 2, y = view.y + view.height / 2 + 60;
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let s = 1; s <= 10; ++s) {
      await page.mouse.move(x + s * 8, y + s * 3);
      orbit.push(...await take('pointermove'));
    }
    const fullBefore = (await draws()).full;
    const t = Date.now();
    await page.mouse.up();
    await page.waitForFunction((n) => window.quorlanViewer.drawCounts().full > n, { timeout: 60000 }, fullBefore);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    rested.push(Date.now() - t);
    await rest();
  }
  // A click at once after the view changed, so the picking index is made again in the click.
  const fresh = [];
  for (let k = 0; k < Math.max(3, repeats / 5); ++k) {
    await page.mouse.move(view.x + view.width / 2, view.y + view.height / 2);
    await page.mouse.wheel({ deltaY: k % 2 ? 40 : -40 });
    const p = await moveScreenPoint(page, Math.floor((k + 0.5) / repeats * info.moves));
    await page.mouse.click(p.x, p.y);
    fresh.push(...(await take('pointerup')));
    await rest();
  }
  report('orbit frame (coarse level)', orbit);
  report('full picture after rest', rested);
  report('click just after a zoom', fresh);
  console.log('  (the full level is drawn 200 ms after the last change of the view)');

  // Playback: frames while the path is added to the picture move by move.
  await page.evaluate(() => window.quorlanViewer.select(0));
  await page.select('#speed', '2500');
  const frames = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    document.getElementById('play').click();
    const tick = (now) => {
      times.push(now - last);
      last = now;
      if (times.length < 60 && window.quorlanViewer.playing()) requestAnimationFrame(tick);
      else { document.getElementById('play').click(); resolve(times.slice(2)); }
    };
    requestAnimationFrame(tick);
  }));
  report('playback frame (2500/s)', frames);
} finally {
  await browser.close();
}
