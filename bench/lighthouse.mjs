// Lighthouse on the built site, served as a real host serves it
// (bench/serve-site.mjs: compressed, with cache headers), in Debian's
// chromium: the mobile and the desktop preset, each run RUNS times on the
// address of the worked example with its schedule open; prints each
// category's score and the page's metrics, medians of the runs.
//
//   node bench/lighthouse.mjs SITE [RUNS]    (after scripts/build-web.sh SITE
//                                             and npm ci in bench/)
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { serveSite } from './serve-site.mjs';

const require = createRequire(new URL('./package.json', import.meta.url));
const load = (name) => import(pathToFileURL(require.resolve(name)).href);
const { default: lighthouse } = await load('lighthouse');
const chromeLauncher = await load('chrome-launcher');
const { default: desktopConfig } = await load('lighthouse/core/config/desktop-config.js');

const [site, runsText] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/lighthouse.mjs SITE [RUNS]');
  process.exit(2);
}
const runs = Number(runsText ?? 3);
const { server, origin } = await serveSite(site);
const address = `${origin}/?rate=10&loan=10&payment=20&years=4`;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const metrics = {
  'first-contentful-paint': 'FCP ms',
  'largest-contentful-paint': 'LCP ms',
  'total-blocking-time': 'TBT ms',
  'cumulative-layout-shift': 'CLS',
  'speed-index': 'Speed Index ms',
};

for (const [preset, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
  const results = [];
  for (let run = 0; run < runs; run += 1) {
    // A fresh browser each run: nothing cached, no service worker yet.
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
      chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
    const { lhr } = await lighthouse(address, {
      port: chrome.port,
      output: 'json',
      logLevel: 'error',
      onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'],
    }, config);
    await chrome.kill();
    results.push(lhr);
  }
  const line = [preset];
  for (const id of ['performance', 'accessibility', 'best-practices', 'seo']) {
    line.push(`${id} ${median(results.map((lhr) => Math.round(lhr.categories[id].score * 100)))}`);
  }
  for (const [id, name] of Object.entries(metrics)) {
    const value = median(results.map((lhr) => lhr.audits[id].numericValue));
    line.push(`${name} ${id === 'cumulative-layout-shift' ? value.toFixed(4) : Math.round(value)}`);
  }
  console.log(line.join(', ').replace(', ', ': '));
  // Whatever kept a score below 100, from the last run.
  for (const id of ['accessibility', 'best-practices', 'seo']) {
    const last = results[results.length - 1];
    for (const reference of last.categories[id].auditRefs) {
      const audit = last.audits[reference.id];
      if (reference.weight > 0 && audit.score !== null && audit.score < 1) {
        console.log(`  ${id}: ${audit.id}: ${audit.title}`);
      }
    }
  }
}
server.close();
