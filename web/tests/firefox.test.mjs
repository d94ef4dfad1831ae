// The page in a second engine: Debian's firefox-esr, driven by
// puppeteer-core over WebDriver BiDi. The checks that need nothing of
// Chromium's: the table against the console, the schedules, figures as
// people write them, axe-core at 375 and 1280 pixels in both colour
// schemes, and a reload with the server stopped. They run in .ci/run
// (STUDYLOAN_PAGE_MATRIX=full), where a missing Firefox fails them; the
// quick loop leaves them out (a Firefox takes seconds to start).
//
// Environment: as the other browser tests, and FIREFOX (default
// /usr/bin/firefox-esr).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import {
  axeSource, chosenSets, consoleSchedule, consoleTables, fullMatrix, generator, languages, meantFigures, overlappedTexts,
  planScheduleProblems, planStates, program, rowOf, serveSite, showFigures, textsOutsideChart, typeWritten, withinLimits,
  writtenFigures,
} from './page-helpers.mjs';

const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
const missing = !existsSync(firefox) && !fullMatrix ? `${firefox} is missing (Debian package firefox-esr)` : false;
const full = fullMatrix ? false : 'in .ci/run';

let server;
let origin;
const problems = [];
before(async () => {
  server = createServer();
  origin = await serveSite(server);
});
after(async () => {
  server.close();
  assert.deepEqual(problems, [], 'console errors in Firefox');
});

// Firefox with the reader's languages and colour scheme.
async function launch(locale = 'en-US', scheme = 'light') {
  const { default: puppeteer } = await import('puppeteer-core');
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: firefox,
    headless: true,
    extraPrefsFirefox: {
      'intl.accept_languages': locale,
      'intl.locale.requested': locale,
      'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1,
    },
  });
}

// The page at `address` of `at` (the site's server unless given), loaded.
async function openIn(browser, query, width = 1280, at = origin) {
  const page = await browser.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`${query}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`${query}: ${error.message}`));
  await page.setViewport({ width, height: 900 });
  await page.goto(`${at}/index.html${query}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// Each set's table as the console's texts of its cells, through one page.
function tablesOf(page, sets) {
  return page.evaluate((figures) => figures.map(([rate, loan, payment]) => {
    for (const [name, text] of Object.entries({ rate, loan, payment })) {
      document.getElementById(name).value = text;
    }
    document.getElementById('payment').dispatchEvent(new Event('input', { bubbles: true }));
    return document.getElementById('results').hidden ? null
      : [...document.querySelectorAll('#table tbody tr')].map((row) =>
        [...row.querySelectorAll('td')].map((cell) => cell.dataset.value ?? cell.textContent));
  }), sets);
}

test('Firefox: the table is the console\'s, cell by cell', { skip: missing || full }, async () => {
  const sets = readFileSync(chosenSets, 'utf8').trim().split('\n').map((line) => line.split(' '));
  for (const mix of ['everyday', 'wide']) {
    sets.push(...execFileSync(generator, ['60', '7', mix]).toString().trim().split('\n')
      .map((line) => line.trim().split(/\s+/)).filter((set) => set.length === 3));
  }
  const taken = sets.filter(withinLimits);
  assert.ok(taken.length >= 10, `${taken.length} sets`);
  const browser = await launch();
  try {
    const page = await openIn(browser, '');
    assert.deepEqual(await tablesOf(page, taken), consoleTables(taken));
  } finally {
    await browser.close();
  }
});

test('Firefox: every row\'s schedule is the console\'s, for five sets', { skip: missing || full }, async () => {
  const sets = [['10', '10', '20'], ['0', '100', '1'], ['12', '1000', '100'], ['5', '100', '50'],
    ['4.5', '12000', '3000.5']];
  const browser = await launch();
  try {
    const page = await openIn(browser, '');
    for (const [rate, loan, payment] of sets) {
      await showFigures(page, { rate, loan, payment });
      const schedules = await page.evaluate((count) => Array.from({ length: count }, (_, index) => {
        document.querySelector(`#table tbody tr:nth-child(${index + 1}) button`).click();
        return [...document.querySelectorAll('#schedule tbody tr')].map((row) =>
          [...row.querySelectorAll('td')].map((cell) => cell.dataset.value ?? cell.textContent));
      }), 7);
      for (let years = 4; years <= 10; years += 1) {
        assert.deepEqual(schedules[rowOf(years) - 1], consoleSchedule(rate, loan, payment, years).years,
          `${rate} ${loan} ${payment} ${years}`);
      }
    }
  } finally {
    await browser.close();
  }
});

test('Firefox: a plan\'s table and schedule are the console\'s, and an extra payment is added by keyboard',
  { skip: missing || full }, async () => {
    const plan = ['--rise', '2', '--extra', '2=1000', '--extra', '9=50'];
    const records = (args) => execFileSync(program, ['--csv', ...plan, ...args]).toString().trim().split('\n')
      .slice(1).map((line) => line.split(','));
    const browser = await launch();
    try {
      const page = await openIn(browser, '?rate=5&loan=1000&payment=1200&years=4&rise=2&extra=2:1000,9:50');
      const shown = (selector) => page.$$eval(`${selector} tbody tr`, (rows) => rows.map((row) =>
        [...row.querySelectorAll('td')].map((cell) => cell.dataset.value ?? cell.textContent)));
      assert.deepEqual(await shown('#table'),
        records(['5', '1000', '1200']).map((row) => [row[3], row[4], row[5], row[6]]));
      assert.deepEqual(await shown('#schedule'), records(['--schedule', '4', '5', '1000', '1200'])
        .map(([year, phase, borrowed, paid, extra, debt]) => [year, phase, phase === 'study' ? borrowed : '',
          phase === 'repayment' ? paid : '', year === '6' ? extra : '', debt]));
      await page.focus('#add-extra');
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'extra-year-3');
      await page.keyboard.type('3');
      await page.keyboard.press('Tab');
      await page.keyboard.type('500');
      await page.waitForFunction(() => window.location.search.includes('extra=2:1000,9:50,3:500'));
    } finally {
      await browser.close();
    }
  });

test('Firefox: figures as people write them in their language', { skip: missing || full }, async () => {
  for (const locale of [...new Set(writtenFigures.map(([language]) => language))]) {
    const cases = writtenFigures.filter(([language]) => language === locale);
    const browser = await launch(locale);
    try {
      const shown = await typeWritten(await openIn(browser, ''), cases);
      const expected = consoleTables(cases.map(meantFigures));
      cases.forEach(([, field, typed, meant, note], index) => {
        const { rows, note: shownNote, error, search } = shown[index];
        assert.deepEqual({ rows, note: shownNote, error, address: new URLSearchParams(search).get(field) },
          { rows: expected[index], note, error: '', address: meant }, `${locale} ${JSON.stringify(typed)}`);
      });
    } finally {
      await browser.close();
    }
  }
});

test('Firefox: the chart\'s texts clear of each other, the line and its marks, in each language at 320 pixels',
  { skip: missing || full }, async () => {
    // A debt that keeps growing, stopped at 50 years; a large debt that
    // falls by a cent a year: both with the limit's note beside the
    // graduation's.
    for (const locale of ['en-US', 'de-DE', 'fr-FR', 'es-ES']) {
      const browser = await launch(locale);
      try {
        const page = await openIn(browser, '', 320);
        const half = locale === 'en-US' ? '0.5' : '0,5';
        for (const state of [{ rate: '30', loan: '1e9', payment: '1e9', clearIn: '1', years: 10 },
          { rate: half, loan: '1000000000', payment: '1', clearIn: '1', years: 10 }]) {
          await showFigures(page, state);
          const context = `${JSON.stringify(state)} in ${locale}`;
          assert.deepEqual(await textsOutsideChart(page), [], context);
          assert.deepEqual(await overlappedTexts(page), [], context);
        }
      } finally {
        await browser.close();
      }
    }
  });

test('Firefox: no accessibility violations at 375 and 1280 pixels, light and dark', { skip: missing || full },
  async () => {
    const states = [
      { rate: '10', loan: '10', payment: '20', clearIn: '10', years: 4 },
      { rate: '10', loan: '100', payment: '51.30', years: 4, start: '2026', planB: ['10', '12', '1'] },
      { rate: '5%', loan: '10', payment: '20' },
    ];
    for (const scheme of ['light', 'dark']) {
      const browser = await launch('en-US', scheme);
      try {
        for (const width of [375, 1280]) {
          const page = await openIn(browser, '', width);
          await page.evaluate(axeSource);
          for (const state of [null, ...states]) {
            if (state) {
              await showFigures(page, state);
            }
            const found = await page.evaluate(async () => (await window.axe.run(document, {
              resultTypes: ['violations'],
            })).violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' '))}`));
            assert.deepEqual(found, [], `${JSON.stringify(state)} at ${width} px, ${scheme}`);
          }
          await page.close();
        }
      } finally {
        await browser.close();
      }
    }
  });

test('Firefox: once loaded, the page opens and computes with the server stopped', { skip: missing || full },
  async () => {
    const own = createServer();
    const ownOrigin = await serveSite(own);
    const browser = await launch();
    try {
      const page = await openIn(browser, '?rate=10&loan=10&payment=20', 1280, ownOrigin);
      assert.equal(await page.evaluate(() => Promise.race([
        navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ?? new Promise((resolve) => {
          navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        })).then(() => 'controlled'),
        new Promise((resolve) => { setTimeout(() => resolve('no service worker became active'), 10000); }),
      ])), 'controlled');
      await new Promise((resolve) => { own.close(resolve); own.closeAllConnections(); });
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
      await showFigures(page, { rate: '10', loan: '10', payment: '25' });
      assert.deepEqual(await page.$$eval('#table tbody tr', (rows) => rows.length), 7);
      assert.equal(await page.$eval('#table tbody td:nth-child(2)', (cell) => cell.textContent), '51.05');
    } finally {
      await browser.close();
      own.close();
    }
  });

test('Firefox: a plan\'s schedule fits its box from 1024 to 1920 pixels, its totals under their columns, in each language',
  { skip: missing || full }, async () => {
    for (const [code, locale] of languages) {
      const browser = await launch(locale);
      try {
        for (const address of planStates) {
          const page = await openIn(browser, `${address}&lang=${code}`, 1024);
          assert.deepEqual(await planScheduleProblems(page, (width) => page.setViewport({ width, height: 900 }),
            `${address} in ${code}`), []);
          await page.close();
        }
      } finally {
        await browser.close();
      }
    }
  });
