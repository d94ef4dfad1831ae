// The page's layout and reach: no cell cut on a phone, the chart's texts
// inside it, no accessibility violations in either colour scheme, and the
// page installable and working offline.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import {
  axeSource, browser, languages, openPage, overlappedTexts, planLayout, planScheduleProblems, planStates, problems,
  screenshots, serveSite, showFigures, site,
  textsOutsideChart, types,
  useBrowser, visit,
  onlyInFull,
} from './page-helpers.mjs';

useBrowser();

// Every cell, term, value and message that is cut: outside the viewport, or
// outside a box that clips it.
async function cutTexts(page) {
  return page.evaluate(() => {
    const cut = [];
    const width = document.documentElement.clientWidth;
    for (const node of document.querySelectorAll('main td, main th, main dt, main dd, main .error, main label')) {
      const box = node.getBoundingClientRect();
      const head = node.closest('thead');
      if (box.width <= 1 || (head && head.getBoundingClientRect().width <= 1)) {
        continue; // hidden, or kept for screen readers (a label, the headings)
      }
      let whole = box.left >= -0.5 && box.right <= width + 0.5 && node.scrollWidth <= node.clientWidth + 1;
      for (let outer = node.parentElement; outer && whole; outer = outer.parentElement) {
        if (getComputedStyle(outer).overflowX !== 'visible') {
          const clip = outer.getBoundingClientRect();
          whole = box.left >= clip.left - 0.5 && box.right <= clip.right + 0.5;
        }
      }
      if (!whole) {
        cut.push(node.textContent);
      }
    }
    return cut;
  });
}

// Figures for the layout checks: the worked example with its schedule and
// payments that clear; rows stopped at 50 years; rows that keep growing;
// the largest figures the page takes.
const layoutStates = [
  { rate: '10', loan: '10', payment: '20', clearIn: '10', years: 4 },
  { rate: '0', loan: '100', payment: '1', years: 6 },
  { rate: '12', loan: '1000', payment: '100', years: 10 },
  { rate: '30', loan: '1e9', payment: '1e9', clearIn: '1', years: 10 },
  { rate: '10', loan: '1e9', payment: '1e9', years: 10, start: '2200', planB: ['30', '1e9', '2e8'] },
];

test('no cell is cut at 320 and 375 pixels wide, and nothing scrolls sideways', onlyInFull, async () => {
  const page = await openPage('', 320);
  for (const width of [320, 375]) {
    await page.setViewportSize({ width, height: 900 });
    for (const state of layoutStates) {
      await showFigures(page, state);
      const context = `${JSON.stringify(state)} at ${width} px`;
      assert.deepEqual(await cutTexts(page), [], context);
      const overflow = await page.evaluate(() =>
        document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.equal(overflow, 0, `no sideways scrolling: ${context}`);
    }
    // The fields in one column, each as wide as the form.
    const fields = await page.$$eval('#figures input', (inputs) => inputs.filter((input) => input.offsetWidth > 0)
      .map((input) => ({ left: input.getBoundingClientRect().left, width: input.getBoundingClientRect().width,
        form: input.form.getBoundingClientRect().width })));
    assert.ok(fields.length >= 5, `${fields.length} fields shown at ${width} px`);
    for (const { left, width: fieldWidth, form } of fields) {
      assert.ok(Math.abs(left - fields[0].left) < 1 && fieldWidth > 0.8 * form,
        `a field ${fieldWidth} px wide at ${left} px in a form ${form} px wide, at ${width} px`);
    }
  }
  await page.close();
});

test('a plan\'s schedule fits its box from 1024 to 1920 pixels and its totals stand under their columns, printed too',
  onlyInFull, async () => {
  for (const [code, locale] of languages) {
    const page = await openPage('', 1024, { locale });
    for (const address of planStates) {
      await visit(page, `${address}&lang=${code}`);
      assert.deepEqual(await planScheduleProblems(page, (width) => page.setViewportSize({ width, height: 900 }),
        `${address} in ${code}`), []);
      // On paper: an A4 page's width within its margins.
      await page.setViewportSize({ width: 718, height: 900 });
      await page.emulateMedia({ media: 'print' });
      assert.equal((await planLayout(page)).misaligned, 0, `printed totals out of line: ${address} in ${code}`);
      await page.emulateMedia({ media: 'screen' });
    }
    await page.close();
  }
});

test('with a plan, the answer is in the first screen of a 375 by 667 phone in every language', onlyInFull,
  async () => {
  for (const [code, locale] of languages) {
    const page = await openPage('', 375, { locale, height: 667 });
    for (const address of [...planStates, `${planStates[0]}&clear_in=10`, `${planStates[1]}&clear_in=10`]) {
      await visit(page, `${address}&lang=${code}`);
      const [top, bottom] = (await planLayout(page)).answer;
      assert.ok(top >= 0 && bottom <= 667, `${address} in ${code}: the answer at ${top} to ${bottom}`);
    }
    await page.close();
  }
});

test('every text of the chart stays inside it and clear of the line, its marks and the other texts', onlyInFull, async () => {
  // In English at both widths; in German, French and Spanish, whose notes
  // and legend are longer, on a phone. First rate 30, 1e9 a year for 10 years:
  // 5.5e10 at graduation, growing to 2.8e16 in 50 years.
  for (const [locale, widths] of [['en-US', [320, 1280]], ['de-DE', [320]], ['fr-FR', [320]], ['es-ES', [320]]]) {
    const page = await openPage('', 320, { locale });
    for (const width of widths) {
      await page.setViewportSize({ width, height: 900 });
      // And a debt repaid in one year after 10 study years: the graduation's
      // label right at the edge; rows stopped at 50 years; rows that keep
      // growing; a large debt that falls by a cent a year.
      const half = locale === 'en-US' ? '0.5' : '0,5';
      for (const state of [layoutStates[3], { rate: '0', loan: '12.5', payment: '1', years: 5 }, layoutStates[0],
        { rate: '0', loan: '1e8', payment: '1e9', years: 10 }, layoutStates[1], layoutStates[2],
        { rate: half, loan: '1000000000', payment: '1', clearIn: '1', years: 10 }]) {
        await showFigures(page, state);
        const context = `${JSON.stringify(state)} in ${locale} at ${width} px`;
        assert.deepEqual(await textsOutsideChart(page), [], context);
        assert.deepEqual(await overlappedTexts(page), [], context);
        const ticks = await page.$$eval('#chart .tick.end', (texts) => texts.length);
        assert.ok(ticks >= 4 && ticks <= 6, `${ticks} debt ticks, ${context}`);
      }
    }
    await page.close();
  }
});

test('no accessibility violations (axe-core), in light and dark', onlyInFull, async () => {
  // The empty page, then: the worked example with a schedule open, a field
  // error, and rows stopped at 50 years beside rows that keep growing (rate
  // 10, loan 100, payment 51.30: 4 years give 510.51, whose interest 51.05
  // the payment covers but whose 50-year annuity, 51.49, it does not; 5
  // years give 671.56, whose interest is 67.16).
  const states = [
    { rate: '10', loan: '10', payment: '20', clearIn: '10', years: 4 },
    { rate: '10', loan: '100', payment: '51.30', years: 4 },
    { rate: '5%', loan: '10', payment: '20' },
    { rate: '10', loan: '10', payment: '20', years: 4, start: '2026', planB: ['10', '12', '1'] },
  ];
  // (The quick loop runs axe-core on the German page: languages.test.mjs.)
  const corners = [320, 375, 1280].flatMap((width) => ['light', 'dark'].map((scheme) => [width, scheme, states]));
  const page = await openPage('', 1280, { bypassCSP: true });
  const violations = async (context) => {
    const found = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] })).violations
      .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
    assert.deepEqual(found, [], context);
  };
  for (const [width, scheme, shown] of corners) {
    await page.setViewportSize({ width, height: 900 });
    await page.emulateMedia({ colorScheme: scheme });
    await visit(page, '');
    await page.evaluate(axeSource);
    if (shown.length === states.length) {
      await violations(`the empty page at ${width} px, ${scheme}`);
    }
    for (const state of shown) {
      await showFigures(page, state);
      await violations(`${JSON.stringify(state)} at ${width} px, ${scheme}`);
      if (screenshots && state === states[0]) {
        await page.screenshot({ path: join(screenshots, `page-${width}-${scheme}.png`), fullPage: true });
      }
    }
  }
  await page.close();
});

test('installable; once loaded it opens and computes with the server stopped, and a new version replaces its cache', onlyInFull, async () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.display, 'standalone');
  assert.ok(manifest.name && manifest.short_name && manifest.theme_color && manifest.start_url);
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512' && icon.type === 'image/png'));
  const news = readFileSync(join(process.cwd(), '..', 'NEWS.md'), 'utf8').match(/^## (\d[\d.]*) /m);
  const built = readFileSync(join(site, 'sw.js'), 'utf8').match(/'(studyloan-[^']*)'/)[1];
  assert.ok(built.startsWith(`studyloan-${news[1]}-`), built);
  // A server of its own, whose worker's cache can be renamed as a new build
  // renames it, stopped at the end.
  let cacheName = built;
  const own = createServer();
  const ownOrigin = await serveSite(own, (file) => types[extname(file)], (file, body) => (file.endsWith('sw.js')
    ? Buffer.from(body.toString().replace(built, cacheName)) : body));
  const stop = () => new Promise((resolve) => {
    own.closeAllConnections();
    own.close(() => resolve());
  });
  const context = await browser.newContext({ locale: 'en-US' });
  try {
    const page = await context.newPage();
    page.on('pageerror', (error) => problems.push(`offline: ${error.message}`));
    await page.goto(`${ownOrigin}/?rate=10&loan=10&payment=20`);
    await page.waitForSelector('body[data-ready="true"]');
    // The worker has cached the site once it controls the page (ten seconds
    // at most).
    assert.deepEqual(await page.evaluate(() => Promise.race([
      navigator.serviceWorker.ready
        .then(() => navigator.serviceWorker.controller ?? new Promise((resolve) => {
          navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        }))
        .then(() => caches.keys()),
      new Promise((resolve, reject) => {
        setTimeout(() => reject(new Error('no service worker became active')), 10000);
      }),
    ])), [built]);
    // A new version: its worker takes over, and once it has activated only
    // its own cache is left (the browser takes a few seconds over it).
    cacheName = 'studyloan-next';
    await page.evaluate(() => new Promise((resolve, reject) => {
      setTimeout(() => reject(new Error('the new worker did not take over')), 10000);
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        const worker = navigator.serviceWorker.controller;
        if (worker.state === 'activated') {
          resolve();
        }
        worker.addEventListener('statechange', () => {
          if (worker.state === 'activated') {
            resolve();
          }
        });
      });
      navigator.serviceWorker.getRegistration().then((registration) => registration.update());
    }));
    assert.deepEqual(await page.evaluate(() => caches.keys()), ['studyloan-next']);
    // Offline.
    await stop();
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
    await page.fill('#payment', '25');
    // 51.051 x 1.1 - 25 = 31.1561, x 1.1 - 25 = 9.27171, x 1.1 = 10.198881
    // paid last: 60.198881 in all.
    assert.equal(await page.textContent('#table tbody tr:nth-child(1) td:nth-child(4)'), '60.20');
  } finally {
    await context.close();
    if (own.listening) {
      await stop();
    }
  }
});


test('a server that sends the module with another type still gets the page working', onlyInFull, async () => {
  const own = createServer();
  const ownOrigin = await serveSite(own,
    (file) => (file.endsWith('.wasm') ? 'application/octet-stream' : types[extname(file)]));
  const page = await browser.newPage({ serviceWorkers: 'block' });
  try {
    await page.goto(`${ownOrigin}/?rate=10&loan=10&payment=20`);
    await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
    assert.equal(await page.textContent('#table tbody tr:nth-child(1) td:nth-child(4)'), '61.92');
  } finally {
    await page.close();
    own.closeAllConnections();
    own.close();
  }
});

