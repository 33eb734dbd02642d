// The README's picture of the page: the example part coloured by feed rate,
// paused in playback with the path drawn up to the current move and the
// cutter at its tip, the machine state beside it, and a measurement.
import { clickMove, open, settle } from '../lib/browser.mjs';

export async function takeScreenshot(browser, htmlFile, out, move, measureFrom, measureTo) {
  const { page } = await open(browser, htmlFile);
  await page.keyboard.press('4');
  await page.select('#colour-by', 'feed');
  await page.click('#up-to-move');
  await page.click('#show-cutter');
  await page.evaluate((m) => window.quorlanViewer.select(m), move);
  await page.click('#measure');
  await clickMove(page, measureFrom, 'end');
  await clickMove(page, measureTo, 'end');
  await settle(page, 300);
  await page.screenshot({ path: out });
  await page.close();
}
