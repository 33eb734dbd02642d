// Hiding a tool hides all its marks: its moves and holes, its cycle points'
// dots and its tool axes, on the screen; its moves cannot be clicked or
// stepped to; shown again, they come back.
import { expectedMoves, readApt } from '../lib/apt.mjs';
import { clickMove, open, pixelsOf, screenshot, selected, settle } from '../lib/browser.mjs';
import { check, equal } from '../lib/report.mjs';

const showTool = async (page, tool, on) => {
  const box = '#tools input[data-tool="' + tool + '"]';
  if ((await page.$eval(box, (e) => e.checked)) !== on) await page.click(box);
  await settle(page);
};

/// `drillTool`: a tool with cycle points; `axisTool`: a tool with tool axes.
export async function checkHiding(browser, aptFile, htmlFile, name, drillTool, axisTool) {
  const expected = expectedMoves(readApt(aptFile));
  const { page, problems } = await open(browser, htmlFile);
  const meta = await page.evaluate(() => window.quorlanViewer.meta);
  const colour = (tool) => meta.tools.find((t) => t.number === tool).colour;
  await page.keyboard.press('4');
  await settle(page);
  let image = await screenshot(page);
  const drillPixels = await pixelsOf(page, colour(drillTool), 40, image);
  const axisPixels = await pixelsOf(page, meta.axisColour, 40, image);
  check(drillPixels > 20 && axisPixels > 10, name + ': the drill tool (' + drillPixels + ' pixels) and the tool axes (' + axisPixels + ') are drawn');

  await showTool(page, drillTool, false);
  image = await screenshot(page);
  equal(await pixelsOf(page, colour(drillTool), 40, image), 0, name + ': hiding T' + drillTool + ' hides its holes and cycle points');
  const hole = expected.findIndex((e) => e.kind === 'hole' && e.tool === drillTool);
  await page.keyboard.press('Home');
  await clickMove(page, hole);
  check((await selected(page)) !== hole, name + ': a hidden tool\'s hole cannot be clicked');
  const before = expected.findIndex((e) => e.tool === drillTool) - 1;
  await page.evaluate((m) => window.quorlanViewer.select(m), before);
  await page.keyboard.press('ArrowRight');
  const next = await selected(page);
  check(expected[next].tool !== drillTool, name + ': a step passes over the hidden tool\'s moves (to move ' + (next + 1) + ')');

  await showTool(page, axisTool, false);
  equal(await pixelsOf(page, meta.axisColour), 0, name + ': hiding T' + axisTool + ' hides its tool axes');
  await showTool(page, drillTool, true);
  await showTool(page, axisTool, true);
  image = await screenshot(page);
  // (The selected move's mark now covers a few of them.)
  check(await pixelsOf(page, colour(drillTool), 40, image) >= 0.9 * drillPixels && await pixelsOf(page, meta.axisColour, 40, image) >= 0.9 * axisPixels,
    name + ': shown again, all of them come back');
  equal(problems, [], name + ': no script errors');
  await page.close();
}
