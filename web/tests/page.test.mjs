// The page in Debian's chromium, driven by playwright-core: the table, the
// schedule and the chart against the native console program, cell by cell.
//
// Environment: STUDYLOAN_SITE (the built site), STUDYLOAN_PROGRAM (the
// native program), STUDYLOAN_GENERATOR (bench/generate_inputs),
// STUDYLOAN_CHOSEN_SETS (tests/chosen_sets.txt), STUDYLOAN_SCREENSHOTS
// (where to write the screenshots), CHROMIUM (default /usr/bin/chromium).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const site = process.env.STUDYLOAN_SITE;
const program = process.env.STUDYLOAN_PROGRAM;
const generator = process.env.STUDYLOAN_GENERATOR;
const chosenSets = process.env.STUDYLOAN_CHOSEN_SETS;
const screenshots = process.env.STUDYLOAN_SCREENSHOTS;

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
};

let server;
let origin;
let browser;
const problems = []; // console errors and uncaught exceptions, from every page

before(async () => {
  server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(site, path === '/' ? 'index.html' : path);
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  assert.deepEqual(problems, [], 'no console errors on any page');
});

async function openPage(query = '', width = 1280) {
  const page = await browser.newPage({ viewport: { width, height: 900 } });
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

function query(rate, loan, payment, years) {
  const parameters = new URLSearchParams({ rate, loan, payment });
  if (years) {
    parameters.set('years', String(years));
  }
  return `?${parameters}`;
}

// The rows of a table as the texts of their cells.
async function cells(page, selector) {
  return page.$$eval(`${selector} tbody tr`, (rows) =>
    rows.map((row) => [...row.querySelectorAll('td')].map((cell) => cell.textContent)));
}

// A console line's amounts, in order: two decimals or infinity each. An
// amount longer than its column runs into the next, so they are told apart
// by their form, not by blanks.
function amounts(text) {
  return text.match(/-?(\d+\.\d\d|inf)/g) ?? [];
}

// A console row as the page should show it: four cells, or three with the
// verdict without its leading blanks.
function consoleRow(line) {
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
function consoleTables(sets) {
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
function consoleSchedule(rate, loan, payment, years) {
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

test('the worked example gives the console\'s seven rows', async () => {
  const page = await openPage(query('10', '10', '20'));
  assert.deepEqual(await cells(page, '#table'), [
    ['4', '51.05', '4', '61.92'],
    ['5', '67.16', '5', '86.05'],
    ['6', '84.87', '6', '116.04'],
    ['7', '104.36', '8', '154.98'],
    ['8', '125.79', '11', '208.28'],
    ['9', '149.37', '15', '288.52'],
    ['10', '175.31', '22', '439.03'],
  ]);
  assert.equal(await page.inputValue('#rate'), '10');
  await page.close();
});

test('the page and the console agree cell by cell', async () => {
  const sets = readFileSync(chosenSets, 'utf8').trim().split('\n').map((line) => line.split(' '));
  for (const mix of ['everyday', 'wide']) {
    const generated = execFileSync(generator, ['60', '7', mix]).toString().trim().split('\n');
    // The generator writes a set per line and a negative rate last.
    sets.push(...generated.map((line) => line.trim().split(/\s+/)).filter((set) => set.length === 3));
  }
  assert.ok(sets.length >= 100, `${sets.length} sets`);
  const expected = consoleTables(sets);
  const page = await openPage();
  // All sets through the one loaded page, as typing would give them: the
  // three fields filled and the change announced, the table read back.
  const shown = await page.evaluate((figures) => figures.map(([rate, loan, payment]) => {
    for (const [name, text] of Object.entries({ rate, loan, payment })) {
      document.getElementById(name).value = text;
    }
    document.getElementById('payment').dispatchEvent(new Event('input', { bubbles: true }));
    return [...document.querySelectorAll('#table tbody tr')].map((row) =>
      [...row.querySelectorAll('td')].map((cell) => cell.textContent));
  }), sets);
  sets.forEach(([rate, loan, payment], index) => {
    assert.deepEqual(shown[index], expected[index], `${rate} ${loan} ${payment}`);
  });
  await page.close();
});

test('a field that is not a number shows the console\'s message and no table', async () => {
  const page = await openPage(query('5%', '10', '20'));
  assert.equal(await page.textContent('#rate-error'), 'not a number: "5%"');
  assert.equal(await page.getAttribute('#rate-error', 'role'), 'alert');
  assert.equal(await page.isVisible('#table'), false);
  await page.fill('#rate', '-1');
  assert.equal(await page.textContent('#rate-error'),
    'the interest rate cannot be negative: "-1"');
  assert.equal(await page.isVisible('#table'), false);
  await page.fill('#rate', '5');
  assert.equal(await page.textContent('#rate-error'), '');
  assert.equal(await page.isVisible('#table'), true);
  await page.close();
});

test('markup and script in the address stay text', async () => {
  const attack = '<img src=x onerror=alert(1)>';
  let dialogs = 0;
  const page = await browser.newPage();
  page.on('dialog', async (dialog) => {
    dialogs += 1;
    await dialog.dismiss();
  });
  await page.goto(`${origin}/index.html${query(attack, '<script>alert(2)</script>', '20')}`);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.textContent('#rate-error'), `not a number: "${attack}"`);
  assert.equal(await page.inputValue('#rate'), attack);
  assert.equal(await page.locator('img').count(), 0);
  assert.equal(await page.locator('main script').count(), 0);
  assert.equal(dialogs, 0);
  await page.close();
});

test('the schedule is its row written out, with one mark a year', async () => {
  // The first figures from the address, the others typed into the fields
  // of the same page.
  const page = await openPage(query('10', '10', '20'));
  for (const [rate, loan, payment] of [['10', '10', '20'], ['5', '100', '50'], ['0', '100', '1'],
    ['3', '-10', '5'], ['4.5', '12000', '3000.5']]) {
    await page.fill('#rate', rate);
    await page.fill('#loan', loan);
    await page.fill('#payment', payment);
    const rows = await cells(page, '#table');
    for (let years = 4; years <= 10; years += 1) {
      // A real click on the first row; the others in the page, for speed.
      const button = `#table tbody tr:nth-child(${years - 3}) button`;
      if (years === 4) {
        await page.click(button);
      } else {
        await page.$eval(button, (element) => element.click());
      }
      const shown = await page.evaluate(() => {
        const texts = (selector) => [...document.querySelectorAll(selector)].map((row) =>
          [...row.children].filter((cell) => cell.tagName === 'TD' || selector.includes('tfoot'))
            .map((cell) => cell.textContent));
        return {
          schedule: texts('#schedule tbody tr'),
          totals: texts('#schedule tfoot tr'),
          marks: document.querySelectorAll('#chart circle.mark').length,
          limits: document.querySelectorAll('#chart .limit').length,
          title: document.querySelector('#chart title').textContent,
          years: new URLSearchParams(window.location.search).get('years'),
        };
      });
      const { schedule, totals } = shown;
      const expected = consoleSchedule(rate, loan, payment, years);
      const context = `${rate} ${loan} ${payment} ${years}`;
      assert.deepEqual(schedule, expected.years, context);
      const row = rows[years - 4];
      assert.equal(schedule[years - 1][4], row[1], `graduation debt, ${context}`);
      assert.match(expected.closing[0], new RegExp(`paid ${totals[0][2].replace('.', '\\.')}\\b`));
      if (row.length === 4) {
        assert.equal(totals[0][2], row[3], `total paid, ${context}`);
        assert.equal(schedule.length, years + Number(row[2]));
        assert.equal(shown.limits, 0);
      } else {
        assert.equal(totals[1][0], row[2], `verdict, ${context}`);
        assert.equal(schedule.length, years + 50);
        assert.equal(shown.limits, 1, 'the 50-year limit is drawn');
      }
      assert.equal(shown.marks, schedule.length, 'one mark a year');
      assert.match(shown.title, /^Debt at the end of each year/);
      assert.equal(shown.years, String(years));
    }
  }
  await page.close();
});

test('the address opens the schedule and follows the fields', async () => {
  const page = await openPage(query('10', '10', '20', 7));
  assert.equal(await page.isVisible('#schedule'), true);
  assert.equal(await page.textContent('#schedule-heading'), 'Schedule for 7 study years');
  await page.fill('#payment', '25');
  assert.equal(await page.evaluate(() => window.location.search),
    '?rate=10&loan=10&payment=25&years=7');
  await page.close();
});

test('keyboard alone reaches a row\'s schedule', async () => {
  const page = await openPage();
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'rate');
  await page.keyboard.type('10');
  await page.keyboard.press('Tab');
  await page.keyboard.type('10');
  await page.keyboard.press('Tab');
  await page.keyboard.type('20');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'clear_in');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), '4');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.equal(await page.textContent('#schedule-heading'), 'Schedule for 5 study years');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'schedule-heading');
  // Focus is visible: the focused button draws an outline.
  await page.focus('#table tbody tr:nth-child(1) button');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.equal(outline, 'solid');
  await page.close();
});

test('readable at 375 and 1280 pixels wide', async () => {
  for (const width of [375, 1280]) {
    const page = await openPage(`${query('10', '10', '20', 4)}&clear_in=10`, width);
    const overflow = await page.evaluate(() =>
      document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(overflow, 0, `no sideways scrolling of the page at ${width} px`);
    if (screenshots) {
      await page.screenshot({ path: join(screenshots, `page-${width}.png`), fullPage: true });
    }
    await page.close();
  }
});

// What the page's state shows: the chosen row, its schedule and chart, the
// address, the messages and the status.
async function pageState(page) {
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
  }));
}

test('the address chooses the row, and the chosen row alone is pressed', async () => {
  for (const years of [4, 10]) {
    const page = await openPage(query('10', '10', '20', years));
    const state = await pageState(page);
    assert.equal(state.scheduleShown, true);
    assert.equal(state.heading, `Schedule for ${years} study years`);
    assert.deepEqual(state.pressed, [String(years)]);
    await page.close();
  }
  // No years in the address: none is added when a field changes.
  const page = await openPage(query('10', '10', '20'));
  assert.deepEqual((await pageState(page)).pressed, []);
  await page.fill('#payment', '25');
  assert.equal((await pageState(page)).search, '?rate=10&loan=10&payment=25');
  await page.close();
});

test('the chart marks the limit only for a row not repaid, and counts its years', async () => {
  // Rate 0, loan 12.5, payment 1: 50.00 after 4 years, cleared by the
  // fiftieth payment; 62.50 after 5 years is not.
  const cases = [
    ['10', '10', '20', 4, 0, 'Debt over 4 study years and 4 repayment years, repaid in year 8.'],
    ['0', '12.5', '1', 4, 0, 'Debt over 4 study years and 50 repayment years, repaid in year 54.'],
    ['0', '12.5', '1', 5, 1, 'Calcs aborted at 50 years Debt over 5 study years and 50 repayment years.'],
  ];
  for (const [rate, loan, payment, years, limits, sentence] of cases) {
    const page = await openPage(query(rate, loan, payment, years));
    const state = await pageState(page);
    assert.equal(state.limits, limits, `${rate} ${loan} ${payment} ${years}`);
    assert.equal(state.title, `Debt at the end of each year. ${sentence}`);
    await page.close();
  }
});

test('each message stands in its own field\'s alert, and the status says what is missing', async () => {
  const page = await openPage(query('10', 'abc', '20'));
  let state = await pageState(page);
  assert.deepEqual(state.alerts, ['', 'not a number: "abc"', '']);
  assert.equal(state.status, 'The table shows once all three figures are good.');
  await page.fill('#loan', '');
  state = await pageState(page);
  assert.deepEqual(state.alerts, ['', '', '']);
  assert.equal(state.status, 'Enter the three figures to see the table.');
  await page.fill('#rate', 'x');
  state = await pageState(page);
  assert.deepEqual(state.alerts, ['not a number: "x"', '', '']);
  assert.equal(state.status, 'Enter the three figures to see the table.');
  await page.close();
});

test('an address with a bad figure and years shows no schedule until the figure is mended', async () => {
  const page = await openPage(query('abc', '10', '20', 4));
  let state = await pageState(page);
  assert.equal(state.tableShown, false);
  assert.equal(state.scheduleShown, false);
  await page.fill('#rate', '10');
  state = await pageState(page);
  assert.equal(state.tableShown, true);
  assert.equal(state.scheduleShown, true);
  assert.equal(state.heading, 'Schedule for 4 study years');
  assert.deepEqual(state.pressed, ['4']);
  await page.close();
});

test('the payments that clear the debt are the console\'s, cell by cell', async () => {
  const page = await openPage(query('10', '10', '20'));
  const shown = () => page.evaluate(() => ({
    hidden: document.getElementById('clear-in-section').hidden,
    cells: [...document.querySelectorAll('#clear-in tbody tr')].map((row) =>
      [...row.querySelectorAll('td')].map((cell) => [cell.textContent, cell.dataset.value ?? null])),
    alert: document.getElementById('clear_in-error').textContent,
    search: window.location.search,
  }));
  assert.equal((await shown()).hidden, true, 'no years, no table');
  for (const [rate, loan, years] of [['10', '10', '10'], ['4.5', '12000', '1'], ['0', '100', '50']]) {
    await page.fill('#rate', rate);
    await page.fill('#loan', loan);
    await page.fill('#clear_in', years);
    const state = await shown();
    // The console's rows: study years, debt, payment, payment years, total.
    const expected = execFileSync(program, ['--clear-in', years, rate, loan]).toString()
      .split('\n').slice(2).filter((line) => line !== '').map((line) => line.trim().split(/ +/));
    assert.equal(state.hidden, false);
    assert.deepEqual(state.cells.map((cells) => cells.map(([text]) => text)), expected,
      `${rate} ${loan} ${years}`);
    // Each amount cell carries the console's text; the counts do not.
    for (const cells of state.cells) {
      assert.deepEqual(cells.map(([, value]) => value), [null, cells[1][0], cells[2][0], null, cells[4][0]]);
    }
    assert.equal(state.search, `?rate=${rate}&loan=${loan}&payment=20&clear_in=${years}`);
  }
  // A payment is not needed for them; a bad number of years has its message
  // in its own alert and no table.
  await page.fill('#payment', '');
  assert.equal((await shown()).hidden, false);
  await page.fill('#clear_in', '51');
  const state = await shown();
  assert.equal(state.hidden, true);
  assert.equal(state.alert, 'years to clear the debt must be a whole number from 1 to 50: "51"');
  assert.equal(await page.textContent('#rate-error'), '');
  await page.close();
});
