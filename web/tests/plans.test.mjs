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
import { join } from 'node:path';
import { axeSource, browser, cells, onlyInFull, origin, program, site, useBrowser } from './page-helpers.mjs';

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

// The worked plan: rate 10, loan 10, payment 20 rising 2.5 %, extra
// payments of 10 in repayment year 2 and 5 in year 9, 4 study years. By
// hand: 20.00, then 20.50 and the extra 10, then 10.20 clears the debt in
// year 7 of the schedule, before the extra of repayment year 9.
const workedPlan = '?rate=10&loan=10&payment=20&years=4&rise=2.5&extra=2:10,9:5';

test('the worked plan: its totals are its columns\' sums, its extra payment read out, the chosen year apart',
  onlyInFull, async () => {
  const context = await browser.newContext({ locale: 'en-US', serviceWorkers: 'block' });
  const page = await open(context, workedPlan);
  const totals = await page.$$eval('#schedule tfoot tr:first-child td', (cells) => cells.map((cell) => cell.textContent));
  assert.deepEqual(totals, ['40.00', '50.70', '10.00', '']);
  // Year 6 (the second of repayment) paid 20.50 and 10 extra.
  await page.fill('#chart-year', '6');
  await page.dispatchEvent('#chart-year', 'input');
  const said = 'Year 6 (repayment): yearly payment 20.50 and an extra payment of 10.00, debt 9.27';
  assert.equal(await page.textContent('#chart-readout'), said);
  assert.equal(await page.getAttribute('#chart-year', 'aria-valuetext'), said);
  // The chosen year's mark is no ring like the legend's extra payment,
  // on screen and in print, and leaves the year's own ring to be seen.
  for (const media of ['screen', 'print']) {
    await page.emulateMedia({ media });
    const looks = await page.evaluate(() => {
      const style = (element) => {
        const { stroke, strokeDasharray, fill } = getComputedStyle(element);
        return `${element.tagName} ${stroke} ${strokeDasharray} ${fill}`;
      };
      return {
        legend: style(document.querySelector('#chart .legend .mark.extra')),
        chosen: style(document.querySelector('#chart .chosen')),
        mark: style(document.querySelector('#chart .mark.selected')),
      };
    });
    assert.notEqual(looks.chosen, looks.legend, media);
    assert.equal(looks.mark, looks.legend, media);
  }
  await context.close();
});

test('plan B starts as a copy of plan A, its rise and extra payments too, and then holds its own', onlyInFull,
  async () => {
  const context = await browser.newContext({ locale: 'en-US', serviceWorkers: 'block', bypassCSP: true });
  const page = await open(context, workedPlan);
  await page.click('#compare-button');
  await noViolations(page, 'plan B open with its rise and extra payments');
  assert.equal(await page.inputValue('#rise_b'), '2.5');
  assert.equal(await page.inputValue('#extra_b-year-2'), '9');
  assert.equal(await page.inputValue('#extra_b-amount-1'), '10');
  await page.waitForFunction(() => window.location.search.includes('rise_b=2.5&extra_b=2:10,9:5'));
  assert.equal(await page.textContent('#compare-summary'),
    'Plan B, 4 years of study: repaid in the same number of years, paying the same interest.');
  assert.match(await page.textContent('#compare-plans'), /Plan B: .*rises by 2\.5% a year\. Extra payments: 10 in year 2 of repayment and 5 in year 9 of repayment\./);
  // Plan B without its extra payments: a year later, 10 less paid in
  // extras but 1.22 more interest (the worked example's 21.92 against
  // the plan's 20.70).
  await page.click('#extra_b-rows li:first-child button');
  await page.click('#extra_b-rows li:first-child button');
  await page.fill('#rise_b', '');
  await page.waitForFunction(() => /1\.22 more interest/.test(document.getElementById('compare-summary').textContent));
  assert.equal(await page.inputValue('#rise'), '2.5');
  assert.equal(await page.$$eval('#extra-rows li', (items) => items.length), 2);
  await context.close();
});

test('an unfinished rise or extra payment keeps the tables, out of date; the address keeps what is typed',
  onlyInFull, async () => {
  const context = await browser.newContext({ locale: 'en-US', serviceWorkers: 'block' });
  const page = await open(context, workedPlan);
  for (const [selector, text] of [['#rise', '-'], ['#rise', '1e'], ['#extra-amount-2', '']]) {
    await page.fill(selector, text);
    await page.waitForFunction(() => document.getElementById('output').classList.contains('stale'));
    assert.equal(await page.isVisible('#results'), true, `${selector} ${text}`);
    assert.equal(await page.isVisible('#schedule'), true, `${selector} ${text}`);
    await page.goto(`${origin}/index.html${workedPlan}`);
    await page.waitForSelector('body[data-ready="true"]');
  }
  // An amount typed before its year stays in the address (the address's
  // amounts now written the reader's way).
  await page.click('#add-extra');
  await page.fill('#extra-amount-3', '7');
  await page.waitForFunction(() => window.location.search.includes('extra=2:10.00,9:5.00,:7'));
  await page.fill('#extra-year-3', '4');
  await page.waitForFunction(() => window.location.search.includes('extra=2:10,9:5,4:7'));
  await context.close();
});

test('an address\'s extra payments: at most a plan\'s rows, the rest refused at once, every extra= read',
  onlyInFull, async () => {
  const context = await browser.newContext({ locale: 'en-US', serviceWorkers: 'block' });
  // An address longer than the test's server takes: the page served by
  // the browser's own hand.
  await context.route('**/index.html?*', (route) => route.fulfill({ contentType: 'text/html',
    body: readFileSync(join(site, 'index.html')) }));
  const page = await open(context, `?rate=10&loan=10&payment=20&extra=${','.repeat(100000)}`);
  assert.equal(await page.$$eval('#extra-rows li', (items) => items.length), 50);
  assert.equal(await page.textContent('#extra-error'),
    'At most 50 extra payments, one for each year of repayment: this list has 100001');
  assert.equal(await page.isDisabled('#add-extra'), true);
  await page.goto(`${origin}/index.html?rate=10&loan=10&payment=20&extra=2%093:6`);
  await page.waitForSelector('body[data-ready="true"]');
  assert.match(await page.textContent("#extra-error"), /“2\u24093”/);
  await page.goto(`${origin}/index.html?rate=10&loan=10&payment=20&years=4&extra=2:10&extra=9:5`);
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await page.$$eval('#extra-rows input', (inputs) => inputs.map((input) => input.value)),
    ['2', '10', '9', '5']);
  await context.close();
});
