// Texts from the file stay text: no script runs, no element is made from them.
import fs from 'node:fs';
import { open, settle } from '../lib/browser.mjs';
import { check, equal } from '../lib/report.mjs';

export async function checkHostile(browser, htmlFile) {
  const { page, problems } = await open(browser, htmlFile);
  await settle(page, 300);
  equal(problems, [], 'hostile texts: no dialog and no error');
  const scripts = await page.evaluate(() => document.scripts.length);
  const written = (fs.readFileSync(htmlFile, 'utf8').match(/<script[ >]/g) || []).length;
  equal(scripts, written, 'hostile texts: no script element beyond those the program writes');
  const rowsText = await page.$eval('#text-rows', (e) => e.innerText);
  check(rowsText.includes('PARTNO/</script><script>alert(2)</script>'), 'hostile texts: shown as they are in the program text');
  check(rowsText.includes('PPRINT/<!-- <script>alert(3)</script>'), 'hostile texts: a comment opener stays text');
  const legendText = await page.$eval('#legend', (e) => e.innerText);
  check(legendText.includes('</script><script>alert(2)</script>'), 'hostile texts: the part name in the legend is text');
  equal(await page.evaluate(() => window.quorlanViewer.moveCount), 3, 'hostile texts: its three moves are drawn');
  await page.close();
}
