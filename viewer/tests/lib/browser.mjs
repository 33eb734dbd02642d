// Headless Chromium (Debian's, with SwiftShader for WebGL) through
// puppeteer-core, and what the tests do with a page: open it, click and step,
// look at its pixels.
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { decodePng, countColour } from './png.mjs';

export const WIDTH = 1400, HEIGHT = 850;

export function launch() {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--window-size=' + WIDTH + ',' + HEIGHT],
    defaultViewport: { width: WIDTH, height: HEIGHT },
    protocolTimeout: 300000,
  });
}

export async function open(browser, file) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('dialog', async (d) => { problems.push('dialog: ' + d.message()); await d.dismiss(); });
  await page.goto('file://' + path.resolve(file), { waitUntil: 'load', timeout: 120000 });
  await page.waitForFunction(() => window.quorlanViewer !== undefined || document.getElementById('info').className === 'failed',
    { timeout: 120000 });
  await settle(page);
  return { page, problems };
}

/// Waits until the page has drawn what it was asked to: `ms` (the view draws its full level 200 ms
/// after it rests; small pages have one level), then two frames.
export async function settle(page, ms = 0) {
  await new Promise((r) => setTimeout(r, ms));
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

export const viewer = (page, expression, ...args) => page.evaluate(expression, ...args);
export const selected = (page) => page.evaluate(() => window.quorlanViewer.selected());
export const textOf = (page, selector) => page.$eval(selector, (e) => e.innerText);

export async function moveScreenPoint(page, m, at) {
  return page.evaluate((k, where) => window.quorlanViewer.screenPointOfMove(k, where), m, at);
}

export async function clickMove(page, m, at) {
  const p = await moveScreenPoint(page, m, at);
  await page.mouse.click(p.x, p.y);
  return p;
}

/// Clicks program line `line` in the text panel, scrolled into sight first.
export async function clickLine(page, line) {
  await page.evaluate((l) => { document.getElementById('text').scrollTop = Math.max(0, (l - 5) * 16); }, line);
  await page.waitForSelector('#text .row[data-line="' + line + '"]');
  const box = await page.evaluate((l) => {
    const r = document.querySelector('#text .row[data-line="' + l + '"]').getBoundingClientRect();
    return { x: r.left + 60, y: r.top + r.height / 2 };
  }, line);
  await page.mouse.click(box.x, box.y);
}

export async function wheelAt(page, x, y, deltaY) {
  await page.mouse.move(x, y);
  await page.mouse.wheel({ deltaY });
  await settle(page);
}

/// Drags with a button ('left' orbits, 'right' pans) from (x, y) by (dx, dy), in steps.
export async function drag(page, x, y, dx, dy, button, steps = 8) {
  await page.mouse.move(x, y);
  await page.mouse.down({ button });
  for (let k = 1; k <= steps; ++k) await page.mouse.move(x + dx * k / steps, y + dy * k / steps);
  await page.mouse.up({ button });
  await settle(page);
}

export async function rectOf(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

/// The picture's area, and the boxes over it (toolbar, colour key, scale, notes) that are not the drawing.
export async function drawingArea(page) {
  const area = await rectOf(page, '#view canvas');
  const covers = [];
  for (const s of ['#toolbar', '#colour-key', '#scale', '#notice']) covers.push(await rectOf(page, s));
  // The axis triad in the bottom right corner.
  covers.push({ x: area.x + area.width - 110, y: area.y + area.height - 110, width: 110, height: 110 });
  return { area, covers };
}

export async function screenshot(page) {
  return decodePng(Buffer.from(await page.screenshot({ encoding: 'base64' }), 'base64'));
}

/// Pixels of a colour in the drawing (not in the panels or the boxes over it).
export async function pixelsOf(page, hex, tolerance = 40, image) {
  const { area, covers } = await drawingArea(page);
  return countColour(image || await screenshot(page), hex, tolerance, area, covers);
}

/// Pixels of a colour within `radius` of a point.
export async function pixelsNear(page, hex, point, radius, tolerance = 40, image) {
  return countColour(image || await screenshot(page), hex, tolerance,
    { x: point.x - radius, y: point.y - radius, width: 2 * radius + 1, height: 2 * radius + 1 });
}
