// A plan on the page: a payment that rises each year and extra payments,
// against the console program for the same plan, cell by cell and byte by
// byte; extra payments added and removed with the keyboard; the address,
// the chart's marks, the messages and axe-core. In the long run
// (STUDYLOAN_PAGE_MATRIX=full, as .ci/run has it); the quick loop checks
// the plans' logic under Node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { axeSource, browser, cells, onlyInFull, origin, program, useBrowser } from './page-helpers.mjs';

useBrowser();

const plan = ['--rise', '2', '--extra', '2=1000', '--extra', '9=50'];
const address = '?rate=5&loan=1000&payment=1200&years=4&rise=2&extra=2:1000,9:50';
// The console's CSV for the plan: its records' fields.
const consoleCsv = (args) => execFileSync(program, ['--csv', ...plan, ...args]).toString();
const records = (text) => text.trim().split('\n').slice(1).map((line) => line.split(','));

async function open(context, query) {
  const page = await context.newPage();
  await page.goto(`${origin}/index.html${query}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

async function download(page, selector) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return readFileSync(await file.path()).toString();
}

async function noViolations(page, context) {
  await page.evaluate(axeSource);
  const found = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] }))
    .violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`));
  assert.deepEqual(found, [], context);
}

test('a plan\'s rows, schedule, savings and downloads are the console\'s for the same plan', onlyInFull, async () => {
  const context = await browser.newContext({ locale: 'en-US', acceptDownloads: true, serviceWorkers: 'block',
    bypassCSP: true });
  const page = await open(context, address);
  const rows = records(consoleCsv(['5', '1000', '1200']));
  assert.deepEqual(await cells(page, '#table'), rows.map((row) => [row[3], row[4], row[5], row[6]]));
  // The schedule: the console's year by year, each extra payment in its
  // column where the plan has one (repayment years 2 and 9: years 6 and
  // 13 of the schedule, which ends in year 7).
  assert.equal(await page.isVisible('#schedule-extra'), true);
  const schedule = records(consoleCsv(['--schedule', '4', '5', '1000', '1200']));
  assert.deepEqual(await cells(page, '#schedule'), schedule.map(([year, phase, borrowed, paid, extra, debt]) => [
    year, phase, phase === 'study' ? borrowed : '', phase === 'repayment' ? paid : '', year === '6' ? extra : '',
    debt]));
  assert.equal(await page.$$eval('#chart .mark.extra[data-index]', (marks) => marks.length), 1);
  assert.match(await page.textContent('#chart .legend'), /extra payment/);
  // What it saves against 1200 every year: the console's for 4 years.
  const [, , , , , , , , , , , yearsSaved, interestSaved] = rows[0];
  const summary = await page.$$eval('#summary-list dt', (terms) => Object.fromEntries(terms.map((term) => [
    term.textContent, term.nextElementSibling.dataset.value ?? term.nextElementSibling.textContent])));
  // The plan has a rise and extra payments: it is measured against the
  // same plan without either.
  const base = 'compared with the same plan without the rise and the extra payments';
  assert.equal(summary[`Time to repay, ${base}`], yearsSaved);
  assert.equal(summary[`Interest, ${base}`], interestSaved);
  assert.match(await page.textContent('#result-line'),
    new RegExp(`Repaid ${yearsSaved} years? sooner than under the same plan without the rise and the extra payments\\. `
      + `The plan saves ${interestSaved} in interest\\.`));
  assert.match(await page.textContent('#not-made'), /^1 extra payment, in year 9 of repayment, is not made/);
  assert.equal(await download(page, '#download-table'), consoleCsv(['5', '1000', '1200']));
  assert.equal(await download(page, '#download-schedule'), consoleCsv(['--schedule', '4', '5', '1000', '1200']));
  assert.match(await page.textContent('#print-figures'),
    /The yearly payment rises by 2% a year\. Extra payments: 1,000 in year 2 of repayment and 50 in year 9 of repayment\./);
  for (const width of [320, 1280]) {
    await page.setViewportSize({ width, height: 900 });
    await noViolations(page, `the plan at ${width} px`);
  }
  await context.close();
});

test('extra payments are added, typed and removed with the keyboard, and the address keeps them', onlyInFull,
  async () => {
  const context = await browser.newContext({ locale: 'en-US', serviceWorkers: 'block' });
  const page = await open(context, address);
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
  await page.focus('#add-extra');
  await page.keyboard.press('Enter');
  assert.equal(await focused(), 'extra-year-3');
  await page.keyboard.type('3');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'extra-amount-3');
  await page.keyboard.type('500');
  await page.waitForFunction(() => window.location.search.includes('extra=2:1000,9:50,3:500'));
  assert.equal(await page.textContent('label[for="extra-amount-3"]'), 'Extra payment 3: amount');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Remove extra payment 3');
  await page.keyboard.press('Enter');
  assert.equal(await page.$$eval('#extra-rows li', (items) => items.length), 2);
  assert.equal(await focused(), 'extra-year-2');
  await page.waitForFunction(() => window.location.search.includes('extra=2:1000,9:50&'));
  // Removing the first moves the second up, under its new number.
  await page.click('#extra-rows li:first-child button');
  assert.equal(await focused(), 'extra-year-1');
  assert.equal(await page.inputValue('#extra-year-1'), '9');
  await page.click('#extra-rows li:first-child button');
  assert.equal(await focused(), 'add-extra');
  await page.waitForFunction(() => !window.location.search.includes('extra='));
  assert.equal(await page.isVisible('#schedule-extra'), false);
  await context.close();
});

test('in German: the plan\'s figures the reader\'s way, its messages in the language, no table while one is wrong',
  onlyInFull, async () => {
  const context = await browser.newContext({ locale: 'de-DE', serviceWorkers: 'block' });
  const page = await open(context, '?rate=5&loan=1000&payment=1200&years=4&lang=de');
  await page.fill('#rise', '2,5');
  await page.click('#add-extra');
  await page.keyboard.type('2');
  await page.keyboard.press('Tab');
  await page.keyboard.type('1.000,5');
  await page.waitForFunction(() => window.location.search.includes('extra=2:1000.5'));
  assert.match(await page.evaluate(() => window.location.search), /rise=2\.5/);
  // 1200 rising 2.5 %: 1230 in the second year of repayment, beside the
  // extra payment.
  assert.deepEqual((await cells(page, '#schedule'))[5].slice(3, 5), ['1230.00', '1000.50']);
  await page.fill('#extra-year-1', '0');
  await page.waitForFunction(() => document.getElementById('extra-error').textContent !== '');
  assert.equal(await page.textContent('#extra-error'),
    'Das Tilgungsjahr einer Sondertilgung muss eine ganze Zahl von 1 bis 50 sein: „0“');
  assert.equal(await page.isHidden('#results'), true);
  await context.close();
});
