// Times the web page in Debian's chromium: from the start of the page's
// load to its first table (the address holding the figures and a study
// length, so the schedule of 10 study years is computed too), and from a
// changed field to the new table, both as the page's own work and to the
// frame after it is painted. Medians over repeated runs.
//
//   node bench/web.mjs SITE [RUNS]     (after scripts/build-web.sh SITE and
//                                       npm ci in web/)
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join } from 'node:path';
import { types } from './serve-site.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const [site, runsText] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web.mjs SITE [RUNS]');
  process.exit(2);
}
const runs = Number(runsText ?? 30);
const server = createServer((request, response) => {
  const file = join(site, new URL(request.url, 'http://x').pathname);
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'content-type': types[extname(file)] });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const loads = [];
const updates = [];
const changes = [];
for (let run = 0; run < runs; run += 1) {
  // No service worker: each run loads the site as a first visit does.
  const page = await browser.newPage({ serviceWorkers: 'block' });
  await page.goto(`${origin}/index.html?rate=10&loan=10&payment=20&years=10`);
  await page.waitForSelector('body[data-ready="true"]');
  loads.push(await page.evaluate(() =>
    performance.getEntriesByName('studyloan-first-table')[0].startTime));
  const [update, change] = await page.evaluate((payment) => new Promise((resolve) => {
    const field = document.getElementById('payment');
    const start = performance.now();
    field.value = payment;
    field.dispatchEvent(new Event('input', { bubbles: true }));
    const computed = performance.now() - start;
    requestAnimationFrame(() => requestAnimationFrame(() =>
      resolve([computed, performance.now() - start])));
  }), String(21 + run));
  updates.push(update);
  changes.push(change);
  await page.close();
}
await browser.close();
server.close();
console.log(`${runs} runs, medians (min to max):`);
console.log(`  load to the first table:        ${median(loads).toFixed(1)} ms (${Math.min(...loads).toFixed(1)} to ${Math.max(...loads).toFixed(1)})`);
console.log(`  changed field to the new table and schedule in the page: ${median(updates).toFixed(1)} ms (${Math.min(...updates).toFixed(1)} to ${Math.max(...updates).toFixed(1)})`);
console.log(`  changed field to the frame after the new table is painted: ${median(changes).toFixed(1)} ms (${Math.min(...changes).toFixed(1)} to ${Math.max(...changes).toFixed(1)})`);
