// The page's answers where people look: the chosen row under the fields in
// a phone's first screen, no number or word broken across lines, the chart
// beside the schedule, the downloads byte for byte the console's CSV,
// printing, the link copied, and the example.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import {
  browser, consoleClearing, consoleTables, openPage, origin, program, rowOf, showFigures, summary,
  useBrowser,
  onlyInFull,
} from './page-helpers.mjs';

useBrowser();

// The worked example with its schedule and payments that clear; rows
// stopped at 50 years; rows that keep growing; amounts of a million a
// year; the largest figures the page takes; the last two beside a plan B.
const states = [
  { rate: '10', loan: '10', payment: '20', clearIn: '10', years: 4 },
  { rate: '0', loan: '100', payment: '1', years: 6 },
  { rate: '12', loan: '1000', payment: '100', clearIn: '10', years: 10 },
  { rate: '10', loan: '1000000', payment: '2000000', clearIn: '10', years: 4, planB: ['10', '1000000', '2500000'] },
  { rate: '30', loan: '1e9', payment: '1e9', clearIn: '1', years: 10, start: '2200', planB: ['0', '1e9', '1e9'] },
];

// Types the figures one field after another, as a person would.
async function typeFigures(page, { rate, loan, payment, clearIn = '' }) {
  for (const [name, text] of [['rate', rate], ['loan', loan], ['payment', payment], ['clear_in', clearIn]]) {
    await page.fill(`#${name}`, text);
  }
}

test('at 375 by 667 pixels the answer is in the first screen once the figures are typed', onlyInFull, async () => {
  const page = await openPage('', 375, { height: 667 });
  for (const state of states.slice(0, 4)) {
    await typeFigures(page, state);
    const context = JSON.stringify(state);
    // The first row's answer, as the console gives it.
    const [first] = consoleTables([[state.rate, state.loan, state.payment]])[0];
    const line = await page.evaluate(() => {
      const shown = document.getElementById('result-line');
      const box = shown.getBoundingClientRect();
      return { text: shown.textContent, top: box.top, bottom: box.bottom, scrolled: window.scrollY };
    });
    assert.equal(line.scrolled, 0, context);
    assert.ok(line.top >= 0 && line.bottom <= 667, `${context}: the answer at ${line.top} to ${line.bottom}`);
    const [years, , paymentYears, total] = first;
    const grouped = (text) => Number(text).toLocaleString('en-US', { minimumFractionDigits: 2 });
    if (total === undefined) {
      // A verdict: the console's "Calcs aborted at 50 years" or "The debt
      // keeps on growing."
      assert.match(line.text, paymentYears.startsWith('Calcs aborted')
        ? /^4 years of study: not repaid in 50 years, [\d,]+\.\d\d still owed\./
        : /^4 years of study: never repaid, as the debt keeps growing\./, context);
    } else {
      assert.ok(line.text.startsWith(`${years} years of study: repaid in ${paymentYears} years, ${grouped(total)} paid.`),
        `${context}: ${line.text}`);
    }
    if (state.clearIn) {
      const [clearing] = consoleClearing(state.clearIn, state.rate, state.loan);
      assert.ok(line.text.endsWith(` A yearly payment of ${grouped(clearing[2])} would repay the loan`
        + ` within ${state.clearIn} years.`),
        `${context}: ${line.text}`);
    }
    // The seven rows, amounts up to a million a year, fit a phone's screen.
    const height = await page.$eval('#table tbody', (body) => body.getBoundingClientRect().height);
    assert.ok(height <= 667, `${context}: the rows take ${height} px`);
  }
  await page.close();
});

// Every number and word in the page's answers that the browser broke
// across lines: a run of letters or digits, with the marks inside numbers,
// whose characters do not all stand on one line.
async function brokenWords(page) {
  return page.evaluate(() => {
    const broken = [];
    const selector = 'main td, main th, main dd, main dt, #result-line, main label, .limits, #chart-readout, main h2';
    for (const node of document.querySelectorAll(selector)) {
      if (node.getBoundingClientRect().width === 0) {
        continue;
      }
      const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT);
      for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        for (const match of text.data.matchAll(/[\p{L}\p{N}]+(?:[,.'’\u00a0\u202f-][\p{L}\p{N}]+)*/gu)) {
          const range = document.createRange();
          range.setStart(text, match.index);
          range.setEnd(text, match.index + match[0].length);
          const tops = new Set([...range.getClientRects()].filter((box) => box.width > 0)
            .map((box) => Math.round(box.top)));
          if (tops.size > 1) {
            broken.push(match[0]);
          }
        }
      }
    }
    return broken;
  });
}

test('no number and no word breaks across lines from 320 pixels; a box wider than its place shows it scrolls', onlyInFull, async () => {
  const page = await openPage('', 320);
  for (const width of [320, 375, 768, 1280]) {
    await page.setViewportSize({ width, height: 900 });
    for (const state of states) {
      await showFigures(page, state);
      const context = `${JSON.stringify(state)} at ${width} px`;
      assert.deepEqual(await brokenWords(page), [], context);
      // Where a table is wider than its box, the box has its shadows and
      // the keyboard reaches it.
      const hidden = await page.$$eval('.scroll', (boxes) => boxes
        .filter((box) => box.scrollWidth > box.clientWidth
          && !(box.classList.contains('scrolls') && box.getAttribute('tabindex') === '0'))
        .map((box) => box.dataset.labelledby));
      assert.deepEqual(hidden, [], context);
    }
  }
  await page.close();
});

test('at 1280 pixels the chart takes at least half the width beside the schedule', onlyInFull, async () => {
  const page = await openPage('', 1280);
  for (const state of [states[0], states[4]]) {
    await showFigures(page, state);
    const [chart, whole] = await page.evaluate(() => [document.getElementById('chart').getBoundingClientRect().width,
      document.querySelector('.schedule-layout').getBoundingClientRect().width]);
    assert.ok(chart >= whole / 2 - 0.5, `${JSON.stringify(state)}: the chart ${chart} of ${whole} px`);
  }
  await page.close();
});

// The download behind a link, as its file name and its bytes.
async function download(page, selector) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  const path = await file.path();
  return { name: file.suggestedFilename(), bytes: readFileSync(path).toString() };
}

test('each download is byte for byte what the console writes as CSV, under a name that says what it holds', onlyInFull, async () => {
  const context = await browser.newContext({ locale: 'de-DE', acceptDownloads: true, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector('body[data-ready="true"]');
  // Typed the German way: 1.000,5 is a thousand and a half.
  const cases = [
    { typed: ['10', '10', '20', '10'], plain: ['10', '10', '20', '10'], years: 4 },
    { typed: ['2,5', '1.000,5', '1.234', '7'], plain: ['2.5', '1000.5', '1234', '7'], years: 7 },
    { typed: ['30', '1e9', '1e9', '1'], plain: ['30', '1000000000', '1000000000', '1'], years: 10 },
  ];
  for (const { typed, plain, years } of cases) {
    const [rate, loan, payment, clearIn] = typed;
    await showFigures(page, { rate, loan, payment, clearIn, years });
    const [r, l, p, c] = plain;
    const expected = {
      '#download-table': [`studyloan-table-rate-${r}-loan-${l}-payment-${p}.csv`, ['--csv', r, l, p]],
      '#download-schedule': [`studyloan-schedule-${years}-study-years-rate-${r}-loan-${l}-payment-${p}.csv`,
        ['--csv', '--schedule', String(years), r, l, p]],
      '#download-clearing': [`studyloan-clear-within-${c}-years-rate-${r}-loan-${l}.csv`,
        ['--csv', '--clear-in', c, r, l]],
    };
    for (const [selector, [name, args]] of Object.entries(expected)) {
      const got = await download(page, selector);
      assert.equal(got.name, name);
      assert.equal(got.bytes, execFileSync(program, args).toString(), `${selector} for ${typed}`);
    }
  }
  await context.close();
});

test('printing the worked example with its schedule takes at most two A4 pages, without the controls', onlyInFull, async () => {
  const page = await openPage('?rate=10&loan=10&payment=20&clear_in=10&years=4', 1280);
  await page.emulateMedia({ media: 'print' });
  const shown = await page.evaluate(() => Object.fromEntries(['#figures', '#language', '#copy-link', '#chart-year',
    '#table button', '#download-table', 'footer', '#print-figures', '#chart', '#schedule', '#summary-list', '#clear-in']
    .map((selector) => [selector, document.querySelector(selector).checkVisibility()])));
  assert.deepEqual(shown, {
    '#figures': false,
    '#language': false,
    '#copy-link': false,
    '#chart-year': false,
    '#table button': true, // its length of study, as plain text
    '#download-table': false,
    footer: false,
    '#print-figures': true,
    '#chart': true,
    '#schedule': true,
    '#summary-list': true,
    '#clear-in': true,
  });
  assert.equal(await page.textContent('#print-figures'),
    'Interest rate 10% a year; 10 borrowed each year of study; a yearly payment of 20 after graduation;'
    + ' the debt at graduation to be repaid within 10 years.');
  const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
  const pages = pdf.match(/\/Type\s*\/Page\b/g).length;
  assert.ok(pages <= 2, `${pages} pages`);
  // A long schedule's total is printed once, after its last year, not as
  // a footer repeated on each page as if the schedule ended there.
  assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#schedule tfoot')).display),
    'table-row-group');
  await page.close();
});

test('a comparison with calendar years prints whole within an A4 page\'s width on two pages, in every language',
  onlyInFull, async () => {
    // The worked example against a payment of 25, from 2026. A4 less the
    // print margins is about 718 CSS pixels wide.
    const query = '?rate=10&loan=10&payment=20&clear_in=10&start=2026&years=4&rate_b=10&loan_b=10&payment_b=25';
    for (const locale of ['en-US', 'de-DE', 'fr-FR', 'es-ES']) {
      const page = await openPage(query, 718, { locale });
      await page.emulateMedia({ media: 'print' });
      const wide = await page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        return [...document.querySelectorAll('main table')].filter((table) => table.checkVisibility())
          .map((table) => [table.id, Math.round(table.getBoundingClientRect().right)])
          .filter(([, right]) => right > width);
      });
      assert.deepEqual(wide, [], `tables wider than the page in ${locale}`);
      assert.equal(await page.evaluate(() => document.getElementById('compare').checkVisibility()), true, locale);
      const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
      const pages = pdf.match(/\/Type\s*\/Page\b/g).length;
      assert.ok(pages <= 2, `${pages} pages in ${locale}`);
      await page.close();
    }
  });

test('the link is copied, and the page says so politely', onlyInFull, async () => {
  const context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'], serviceWorkers: 'block' });
  const page = await context.newPage();
  const address = `${origin}/index.html?rate=10&loan=10&payment=20&years=${4}`;
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.getAttribute('#copy-status', 'role'), 'status');
  await page.click('#copy-link');
  await page.waitForFunction(() => document.getElementById('copy-status').textContent !== '');
  assert.equal(await page.textContent('#copy-status'), 'Link copied.');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), address);
  await context.close();
});

test('the empty page offers an example, which fills in the worked example with its schedule', onlyInFull, async () => {
  const page = await openPage('', 375);
  assert.ok(await page.isVisible('#example-link'));
  await page.click('#example-link');
  assert.deepEqual(await page.evaluate(() => ['rate', 'loan', 'payment'].map((name) => document.getElementById(name).value)),
    ['10', '10', '20']);
  assert.equal(await page.textContent('#schedule-heading'), 'Schedule for 4 years of study');
  assert.equal(new URL(page.url()).search, '?rate=10&loan=10&payment=20&years=4');
  assert.equal(await page.isVisible('#example-link'), false);
  assert.equal(await page.textContent(`#table tbody tr:nth-child(${rowOf(4)}) td:nth-child(4)`), '61.92');
  await page.close();
});

test('with the first year of study, the schedule and the chart count calendar years, and the summary says when it ends', onlyInFull, async () => {
  // The worked example from 2026: 4 study years, 4 of payments, the last
  // in 2033.
  const page = await openPage('?rate=10&loan=10&payment=20&years=4&start=2026', 375);
  assert.deepEqual(await page.$$eval('#schedule tbody td:first-child', (cells) => cells.map((cell) => cell.textContent)),
    ['2026', '2027', '2028', '2029', '2030', '2031', '2032', '2033']);
  assert.equal(await page.$eval('#chart .tick.middle', (label) => label.textContent), '2026');
  assert.match(await page.textContent('#chart-readout'), /^2026 \(study\): borrowed 10\.00/);
  assert.equal(await page.textContent('#result-line'),
    '4 years of study: repaid in 4 years, 61.92 paid, debt-free at the end of 2033.');
  assert.equal((await summary(page))['Year of the last payment'], '2033');
  // Rate 0, 100 a year, 1 paid: the 50 years of payments end in 2026 + 4 +
  // 50 - 1.
  await page.fill('#loan', '100');
  await page.fill('#payment', '1');
  assert.equal((await summary(page))['Year the 50 years of repayment end'], '2079');
  assert.equal(new URL(page.url()).searchParams.get('start'), '2026');
  // A year the page does not take: its message, and years counted from 1.
  await page.fill('#start', '1899');
  assert.equal(await page.textContent('#start-error'), 'The first year of study must be a whole number from 1900 to 2200: “1899”');
  assert.equal(await page.$eval('#schedule tbody td:first-child', (cell) => cell.textContent), '1');
  await page.close();
});

// Whole cents of an amount's text, and back: "-1.72" and -172n.
const centsOf = (text) => BigInt(text.replace('.', ''));
const amountOf = (cents) => {
  const size = cents < 0n ? -cents : cents;
  return `${cents < 0n ? '-' : ''}${size / 100n}.${String(size % 100n).padStart(2, '0')}`;
};

test('two plans side by side: each the console\'s, their differences to the cent, the comparison in the address', onlyInFull, async () => {
  const page = await openPage('', 375);
  await typeFigures(page, { rate: '10', loan: '10', payment: '20' });
  assert.equal(await page.isVisible('#plan-b'), false);
  await page.click('#compare-button');
  assert.equal(await page.getAttribute('#compare-button', 'aria-expanded'), 'true');
  assert.deepEqual(await page.evaluate(() => ['rate_b', 'loan_b', 'payment_b']
    .map((name) => document.getElementById(name).value)), ['10', '10', '20']);
  // Plan B borrows 12 and pays 25: its interest differs from its total by
  // the 2 more borrowed each study year.
  for (const [loanB, paymentB] of [['10', '25'], ['12', '25'], ['10', '1']]) {
    await page.fill('#loan_b', loanB);
    await page.fill('#payment_b', paymentB);
    const context = `plan B ${loanB} ${paymentB}`;
    const a = consoleTables([['10', '10', '20']])[0];
    const b = consoleTables([['10', loanB, paymentB]])[0];
    // Every figure carries the calculator's text; the words do not.
    const shown = await page.$$eval('#compare tbody tr', (rows) => rows.map((row) => [...row.querySelectorAll('td')]
      .map((cell, index) => (index === 0 || cell.classList.contains('verdict') || cell.classList.contains('empty')
        ? cell.textContent : cell.dataset.value ?? 'no data-value'))));
    const expected = a.map((rowA, index) => {
      const rowB = b[index];
      const years = rowA[0];
      const plan = (row) => (row.length === 4 ? [row[2], row[3]] : ['Not repaid']);
      if (rowA.length !== 4 || rowB.length !== 4) {
        return [years, ...plan(rowA), ...plan(rowB), ''];
      }
      const totalLess = centsOf(rowB[3]) - centsOf(rowA[3]);
      const borrowedMore = BigInt(years) * (centsOf(`${loanB}.00`) - centsOf('10.00'));
      return [years, ...plan(rowA), ...plan(rowB), String(Number(rowB[2]) - Number(rowA[2])), amountOf(totalLess),
        amountOf(totalLess - borrowedMore)];
    });
    assert.deepEqual(shown, expected, context);
    const search = new URL(page.url()).searchParams;
    assert.deepEqual(['rate_b', 'loan_b', 'payment_b'].map((name) => search.get(name)), ['10', loanB, paymentB]);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(overflow, 0, `no sideways scrolling: ${context}`);
  }
  // The worked example paying 25: 3 years, 60.198881, against 4 years and
  // 61.9237691.
  await page.fill('#loan_b', '10');
  await page.fill('#payment_b', '25');
  assert.equal(await page.textContent('#compare-summary'),
    'Plan B, 4 years of study: repaid 1 year sooner, paying 1.72 less interest.');
  // A link shares the comparison.
  const shared = await openPage(new URL(page.url()).search, 1280);
  assert.equal(await shared.isVisible('#plan-b'), true);
  assert.equal(await shared.textContent('#compare-summary'), await page.textContent('#compare-summary'));
  await shared.close();
  // Stopping drops plan B from the page and the address.
  await page.click('#compare-button');
  assert.equal(await page.isVisible('#compare-section'), false);
  assert.equal(new URL(page.url()).searchParams.get('rate_b'), null);
  await page.close();
});
