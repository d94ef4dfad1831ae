// What the browser tests share: the built site served, Debian's chromium
// driven by playwright-core (launched when first needed), pages opened in contexts of their own, and the
// console program's answers to compare with.
//
// Environment: STUDYLOAN_SITE (the built site), STUDYLOAN_PROGRAM (the
// native program), STUDYLOAN_GENERATOR (bench/generate_inputs),
// STUDYLOAN_CHOSEN_SETS (tests/chosen_sets.txt), STUDYLOAN_SCREENSHOTS
// (where to write the screenshots), STUDYLOAN_PAGE_MATRIX (full: the long
// run of .ci/run), CHROMIUM (default /usr/bin/chromium).
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { createRequire } from 'node:module';
import { types } from '../../bench/serve-site.mjs';
import { parseLimits } from '../answer.js';
import { descriptionText, instantiateCalculator, limitsText } from '../calculator.js';
import { parseDescription } from '../contract.js';

export const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// The long run of .ci/run: every check, in Chromium and Firefox. The quick
// loop runs two in Chromium: the page against the console on the sets
// chosen by hand, and the German page.
export const fullMatrix = process.env.STUDYLOAN_PAGE_MATRIX === 'full';
// A test that only the long run takes.
export const onlyInFull = fullMatrix ? {} : { skip: 'in the long run (STUDYLOAN_PAGE_MATRIX=full)' };

export const site = process.env.STUDYLOAN_SITE;
export const program = process.env.STUDYLOAN_PROGRAM;
export const generator = process.env.STUDYLOAN_GENERATOR;
export const chosenSets = process.env.STUDYLOAN_CHOSEN_SETS;
export const screenshots = process.env.STUDYLOAN_SCREENSHOTS;

// The calculator's limits, from the site's own module: the table's lengths
// of study, the years of payments, the page's highest rate and amount.
const calculator = await instantiateCalculator(await WebAssembly.compile(readFileSync(join(site, 'studyloan.wasm'))));
export const limits = parseLimits(limitsText(calculator), parseDescription(descriptionText(calculator)));

// The row of a length of study in the table, counted from 1.
export const rowOf = (years) => years - limits.firstStudyYears + 1;

// The types a host sends the site's files with.
export { types };

let server;
export let origin;
export let browser;
export const problems = []; // console errors and uncaught exceptions, from every page

// A static server of the built site; resolves to its origin. `typeOf`
// overrides the type a file is sent with, `bodyOf` its bytes.
export async function serveSite(listener, typeOf = (file) => types[extname(file)],
  bodyOf = (file, body) => body) {
  listener.on('request', (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(site, path === '/' ? 'index.html' : path);
    try {
      const body = bodyOf(file, readFileSync(file));
      response.writeHead(200, { 'content-type': typeOf(file) ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => listener.listen(0, '127.0.0.1', resolve));
  return `http://127.0.0.1:${listener.address().port}`;
}

// Each test file's browser and server, and the check that no page of it
// had a console error.
export function useBrowser() {
before(async () => {
  server = createServer();
  origin = await serveSite(server);
  if (fullMatrix) {
    await launched();
  }
});

after(async () => {
  await browser?.close();
  server?.close();
  assert.deepEqual(problems, [], 'no console errors on any page');
});
}

// The file's browser, launched when a test first needs it: in the quick
// loop a file whose tests all wait for the long run starts none (nor loads
// playwright-core).
let launching = null;
function launched() {
  launching ??= import('playwright-core').then(({ chromium }) => chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  })).then((started) => {
    browser = started;
    return started;
  });
  return launching;
}

// A page of the site in a context of its own, in English unless told
// otherwise; its service worker kept out except where a test asks for it.
export async function openPage(query = '', width = 1280, options = {}) {
  const {
    height = 900, scheme = 'light', locale = 'en-US', reducedMotion = 'no-preference',
    bypassCSP = false,
  } = options;
  const page = await (await launched()).newPage({
    viewport: { width, height }, colorScheme: scheme, locale, reducedMotion, bypassCSP,
    serviceWorkers: 'block',
  });
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push(`${query}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`${query}: ${error.message}`));
  // The browser asks for the favicon after the page itself: each page is
  // kept until it has come, so that it is seen to load.
  const favicon = page.waitForResponse((response) => response.url().endsWith('/favicon.svg'));
  await page.goto(`${origin}/index.html${query}`);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal((await favicon).status(), 200, 'the favicon loads');
  return page;
}

let shared = null;
// One page for the tests that need nothing special of it (1280 pixels
// wide, no animation): each starts it afresh at its address, a new
// document in the same tab. Closed with the browser.
export async function sharedPage(address = '') {
  if (shared === null) {
    shared = await openPage(address, 1280, { reducedMotion: 'reduce' });
  } else {
    await shared.setViewportSize({ width: 1280, height: 900 });
    await visit(shared, address);
  }
  return shared;
}

// Another address in an open page.
export async function visit(page, address) {
  await page.goto(`${origin}/index.html${address}`);
  await page.waitForSelector('body[data-ready="true"]');
}

// Figures typed into an open page, as typing gives them, and the row of
// `years` chosen when it is not 0; plan B ([rate, loan, payment]) compared
// when given.
export async function showFigures(page, {
  rate = '', loan = '', payment = '', clearIn = '', start = '', planB = null, years = 0,
}) {
  const [rateB, loanB, paymentB] = planB ?? ['', '', ''];
  await page.evaluate(({ figures, row, comparing }) => {
    if (document.getElementById('plan-b').hidden === comparing) {
      document.getElementById('compare-button').click();
    }
    for (const [name, text] of Object.entries(figures)) {
      document.getElementById(name).value = text;
    }
    document.getElementById('rate').dispatchEvent(new Event('input', { bubbles: true }));
    if (row) {
      document.querySelector(`#table tbody tr:nth-child(${row}) button`).click();
    }
  }, {
    figures: { rate, loan, payment, clear_in: clearIn, start, rate_b: rateB, loan_b: loanB, payment_b: paymentB },
    row: years ? rowOf(years) : 0,
    comparing: planB !== null,
  });
}

export function query(rate, loan, payment, years) {
  const parameters = new URLSearchParams({ rate, loan, payment });
  if (years) {
    parameters.set('years', String(years));
  }
  return `?${parameters}`;
}

// The rows of a table as the console's texts of their cells: a cell's
// data-value where it has one, else its text.
export async function cells(page, selector) {
  return page.$$eval(`${selector} tbody tr`, (rows) =>
    rows.map((row) => [...row.querySelectorAll('td')].map((cell) => cell.dataset.value ?? cell.textContent)));
}

// An amount as an English page groups it: 1234567.89 -> 1,234,567.89.
export function grouped(text) {
  const [whole, cents] = text.split('.');
  return `${whole.replace(/\B(?=(\d{3})+$)/g, ',')}.${cents}`;
}

// Whether the page takes these figures: within the calculator's limits.
export function withinLimits([rate, loan, payment]) {
  const [r, l, p] = [rate, loan, payment].map(Number);
  return r >= 0 && r <= limits.maxRate && l >= 0 && l <= limits.maxAmount && p >= 0 && p <= limits.maxAmount;
}

// A console line's amounts, in order: two decimals or infinity each. An
// amount longer than its column runs into the next, so they are told apart
// by their form, not by blanks.
export function amounts(text) {
  return text.match(/-?(\d+\.\d\d|inf)/g) ?? [];
}

// A console row as the page should show it: four cells, or three with the
// verdict without its leading blanks.
export function consoleRow(line) {
  const years = line.slice(0, 6).trim(); // its field is never outgrown
  const [debt] = amounts(line.slice(6));
  // The payment years' field of 15 follows the debt's field of 20, or the
  // debt itself where it is longer.
  const end = 6 + line.slice(6).indexOf(debt) + debt.length;
  const rest = line.slice(end);
  if (/^ {7}[A-Z]/.test(rest)) { // a verdict, after its seven blanks
    return [years, debt, rest.trim()];
  }
  return [years, debt, rest.slice(0, 15).trim(), rest.slice(15).trim()];
}

// The console dialogue's tables for all the sets, from one run.
export function consoleTables(sets) {
  const input = `${sets.map((set) => set.join(' ')).join('\n')}\n-1\n`;
  const lines = execFileSync(program, { input }).toString().split('\n');
  const tables = [];
  lines.forEach((line, index) => {
    if (line.startsWith('-----')) {
      tables.push(lines.slice(index + 1, index + 8).map(consoleRow));
    }
  });
  return tables;
}

// The console's schedule: one [year, phase, borrowed, paid, debt] a year,
// and its closing lines.
export function consoleSchedule(rate, loan, payment, years) {
  const lines = execFileSync(program, ['--schedule', String(years), rate, loan, payment])
    .toString().split('\n').slice(2).filter((line) => line !== '');
  const yearLines = lines.filter((line) => /^ *\d+ {2}(study|repayment)/.test(line));
  return {
    years: yearLines.map((line) => {
      const [year, phase] = line.trim().split(/ +/);
      const [amount, debt] = amounts(line.slice(16));
      return phase === 'study' ? [year, phase, amount, '', debt] : [year, phase, '', amount, debt];
    }),
    closing: lines.slice(yearLines.length),
  };
}

// The console's payments that clear each row within `years`.
export function consoleClearing(years, rate, loan) {
  return execFileSync(program, ['--clear-in', String(years), rate, loan]).toString()
    .split('\n').slice(2).filter((line) => line !== '').map((line) => line.trim().split(/ +/));
}

// The summary's terms and the console's texts of its values.
export async function summary(page) {
  return page.$$eval('#summary-list dt', (terms) => Object.fromEntries(terms.map((term) => {
    const value = term.nextElementSibling;
    return [term.textContent, value.dataset.value ?? value.textContent];
  })));
}

// What the page's state shows: the chosen row, its schedule and chart, the
// address, the messages and the status.
export async function pageState(page) {
  return page.evaluate(() => ({
    search: window.location.search,
    scheduleShown: !document.getElementById('schedule-section').hidden,
    heading: document.getElementById('schedule-heading').textContent,
    pressed: [...document.querySelectorAll('#table tbody button')]
      .filter((button) => button.getAttribute('aria-pressed') === 'true')
      .map((button) => button.textContent),
    limits: document.querySelectorAll('#chart .limit').length,
    title: document.querySelector('#chart title')?.textContent ?? '',
    alerts: ['rate', 'loan', 'payment'].map((name) => document.getElementById(`${name}-error`).textContent),
    status: document.getElementById('status').textContent,
    tableShown: !document.getElementById('results').hidden,
    stale: document.getElementById('output').classList.contains('stale'),
    answerStale: document.getElementById('result-line').classList.contains('stale'),
    firstDebt: document.querySelector('#table tbody td:nth-child(2)')?.textContent ?? '',
  }));
}

// Figures as people write them: [language, field, typed, the number meant,
// the note beside the field]. The other two figures are 10 and 20 (the
// rate 10 where the loan is typed, the loan 10 where the rate is).
export const writtenFigures = [
  ['de-DE', 'loan', '1.000', '1000', 'gelesen als 1.000,00'],
  ['de-DE', 'loan', '1.000,50', '1000.5', ''],
  ['de-DE', 'rate', '10,5', '10.5', ''],
  ['de-DE', 'rate', '10,5 %', '10.5', ''],
  ['de-DE', 'loan', '500 €', '500', ''],
  ['de-DE', 'loan', '1e3', '1000', ''],
  ['en-US', 'loan', '1,000', '1000', ''],
  ['en-US', 'loan', '€1,000.50', '1000.5', ''],
  ['en-US', 'rate', '10%', '10', ''],
  ['en-US', 'loan', '1.5', '1.5', ''],
  ['fr-FR', 'loan', '1 000', '1000', ''],
  ['fr-FR', 'loan', '1\u00a0000', '1000', ''],
  ['fr-FR', 'loan', '1\u202f000,25', '1000.25', ''],
  ['de-CH', 'loan', '1\'000', '1000', ''],
  ['de-CH', 'loan', '1\u2019000.5', '1000.5', ''],
  ['hi-IN', 'loan', '1,00,000', '100000', ''],
  ['hi-IN', 'loan', '12,34,567.5', '1234567.5', ''],
  // Marks that are not the reader's, read and noted.
  ['en-US', 'loan', '1.000,5', '1000.5', 'read as 1,000.50'],
  ['hi-IN', 'loan', '123,456', '123456', 'read as 1,23,456.00'],
];

// The figures a row of writtenFigures means, as rate, loan and payment.
export function meantFigures([, field, , meant]) {
  return field === 'rate' ? [meant, '10', '20'] : ['10', meant, '20'];
}

// Rows of writtenFigures typed into an open page (Chromium's or
// Firefox's), one after the other, each with the other two figures, as
// typing would give them; what the page shows for each: the table as the
// console's texts, the field's note and message, and the address.
export function typeWritten(page, figures) {
  return page.evaluate((rows) => rows.map(([, field, typed]) => {
    const texts = { rate: '10', loan: '10', payment: '20', [field]: typed };
    for (const [name, text] of Object.entries(texts)) {
      document.getElementById(name).value = text;
    }
    document.getElementById('rate').dispatchEvent(new Event('input', { bubbles: true }));
    return {
      rows: [...document.querySelectorAll('#table tbody tr')].map((row) =>
        [...row.querySelectorAll('td')].map((cell) => cell.dataset.value ?? cell.textContent)),
      note: document.getElementById(`${field}-note`).textContent,
      error: document.getElementById(`${field}-error`).textContent,
      search: window.location.search,
    };
  }), figures);
}

// Texts no reading takes, or beyond a limit: [language, field, typed,
// message].
export const refusedFigures = [
  ['de-DE', 'loan', '1,0,0', 'Keine Zahl: „1,0,0“ (schreiben Sie sie als 1.234,56 oder 1234.56)'],
  ['de-DE', 'loan', '2e9', 'Der Kreditbetrag je Studienjahr darf höchstens 1.000.000.000 betragen: „2e9“'],
  ['fr-FR', 'loan', '1 0000',
    'Ce n’est pas un nombre\u00a0: «\u00a01 0000\u00a0» (écrivez-le sous la forme 1\u202f234,56 ou 1234.56)'],
  ['en-US', 'loan', '€€5', 'Not a number: “€€5” (write it like 1,234.56 or 1234.56)'],
];

// The chart's texts that something else drawn covers: another text, a
// mark, or the line of the debt (followed a pixel at a time).
export async function overlappedTexts(page) {
  return page.evaluate(() => {
    const svg = document.getElementById('chart');
    const matrix = svg.getScreenCTM();
    const texts = [...svg.querySelectorAll('text')].map((text) => ({ text: text.textContent, box: text.getBoundingClientRect() }));
    const marks = [...svg.querySelectorAll('circle.mark')].map((mark) => mark.getBoundingClientRect());
    const points = svg.querySelector('polyline').getAttribute('points').split(' ')
      .map((point) => new DOMPoint(...point.split(',').map(Number)).matrixTransform(matrix));
    const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const inside = (x, y, box) => x > box.left && x < box.right && y > box.top && y < box.bottom;
    const covered = [];
    texts.forEach(({ text, box }, index) => {
      const others = texts.filter((_, other) => other !== index).filter((other) => meet(box, other.box));
      const onMarks = marks.filter((mark) => meet(box, mark));
      const onLine = points.slice(1).some((end, at) => {
        const start = points[at];
        const length = Math.hypot(end.x - start.x, end.y - start.y);
        for (let step = 0; step <= length; step += 1) {
          const t = length === 0 ? 0 : step / length;
          if (inside(start.x + t * (end.x - start.x), start.y + t * (end.y - start.y), box)) {
            return true;
          }
        }
        return false;
      });
      if (others.length > 0 || onMarks.length > 0 || onLine) {
        covered.push(`${text}: ${others.map((other) => other.text).join(', ')}${onMarks.length ? ' marks' : ''}`
          + `${onLine ? ' line' : ''}`);
      }
    });
    return covered;
  });
}

// The chart's texts that reach outside it.
export async function textsOutsideChart(page) {
  return page.evaluate(() => {
    const chart = document.getElementById('chart').getBoundingClientRect();
    return [...document.querySelectorAll('#chart text')].filter((text) => {
      const box = text.getBoundingClientRect();
      return box.left < chart.left - 0.5 || box.right > chart.right + 0.5
        || box.top < chart.top - 0.5 || box.bottom > chart.bottom + 0.5;
    }).map((text) => text.textContent);
  });
}

// The worked plan, and one of the largest figures the page takes with
// extra payments (17-digit debts aside, which scroll in their box): each
// schedule with its extra payments' column.
export const planStates = [
  '?rate=10&loan=10&payment=20&years=4&rise=2.5&extra=2:10,9:5',
  '?rate=5&loan=1000&payment=1200&years=10&start=2026&rise=2&extra=2:1000,9:50',
  '?rate=5&loan=100000&payment=150000&years=10&start=2026&rise=2.5&extra=1:100000,3:250000.5',
];
export const languages = [['en', 'en-US'], ['de', 'de-DE'], ['fr', 'fr-FR'], ['es', 'es-ES']];

// The part of each box of the schedule's that it cuts, the schedule's
// total cells out of line with their columns, and the answer line's place.
export async function planLayout(page) {
  return page.evaluate(() => {
    const box = document.querySelector('#schedule').closest('.scroll');
    // Each cell's box and the side its figure keeps to.
    const placed = (cell) => ({ box: cell.getBoundingClientRect(), side: getComputedStyle(cell).textAlign });
    const columns = [...document.querySelectorAll('#schedule tbody tr:last-child td')].map(placed);
    // The totals' cells, after the heading that spans the first two
    // columns, under the columns they sum, their figures to the same
    // side; the interest paid at the right, under the debt.
    const totals = [...document.querySelectorAll('#schedule tfoot tr:first-child td')].map(placed);
    const interest = [...document.querySelectorAll('#schedule tfoot tr:last-child td')].map(placed);
    const misaligned = totals.filter(({ box, side }, index) => Math.abs(box.left - columns[index + 2].box.left) > 1
      || Math.abs(box.right - columns[index + 2].box.right) > 1 || side !== columns[index + 2].side).length
      + interest.filter(({ side }) => side !== 'right').length;
    const line = document.getElementById('result-line').getBoundingClientRect();
    return { cut: box.scrollWidth - box.clientWidth, misaligned, answer: [line.top, line.bottom] };
  });
}

// What is wrong with a plan's schedule from 1024 to 1920 pixels wide: the
// widths where its box cuts it or its totals stand out of line, as texts.
// `resize(width)` sets the page's width in its engine's way.
export async function planScheduleProblems(page, resize, context) {
  const found = [];
  for (const width of [1024, 1280, 1600, 1920]) {
    await resize(width);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const { cut, misaligned } = await planLayout(page);
    if (cut !== 0 || misaligned !== 0) {
      found.push(`${context} at ${width} px: cut by ${cut} px, ${misaligned} totals out of line`);
    }
  }
  return found;
}
