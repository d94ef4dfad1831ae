// The page in Debian's chromium: its tables, summary, schedule and chart
// against the native console program, cell by cell; the address, the
// fields and their messages; keyboard use.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import {
  browser, cells, chosenSets, fullMatrix, consoleClearing, consoleSchedule, consoleTables, generator, grouped,
  limits, openPage, origin, pageState, rowOf, sharedPage, showFigures, visit, program, query, summary, useBrowser, withinLimits,
  onlyInFull,
} from './page-helpers.mjs';

useBrowser();

// What a refused figure's message says is accepted, in English.
const example = ' (write it like 1,234.56 or 1234.56)';

test('the worked example gives the console\'s seven rows, its summary, and no layout shift', onlyInFull,
  async () => {
  const page = await sharedPage(query('10', '10', '20'));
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
  // No row chosen: the first row's summary, 61.9237691 paid for 40.
  assert.equal(await page.textContent('#summary-heading'), '4 years of study in brief');
  assert.deepEqual(await summary(page),
    { 'Years of repayment': '4', 'Total paid': '61.92', 'Interest paid': '21.92' });
  assert.equal(await page.getAttribute('#status', 'aria-live'), 'polite');
  const shift = await page.evaluate(() => new Promise((resolve) => {
    let total = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        total += entry.hadRecentInput ? 0 : entry.value;
      }
    }).observe({ type: 'layout-shift', buffered: true });
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(total)));
  }));
  assert.ok(shift < 0.01, `layout shift ${shift}`);
});

test('the page and the console agree cell by cell, and the page refuses figures beyond its limits', async () => {
  const sets = readFileSync(chosenSets, 'utf8').trim().split('\n').map((line) => line.split(' '));
  // The sets chosen by hand in the quick loop; 60 of each generated mix
  // besides in the long run.
  for (const mix of fullMatrix ? ['everyday', 'wide'] : []) {
    const generated = execFileSync(generator, ['60', '7', mix]).toString().trim().split('\n');
    // The generator writes a set per line and a negative rate last.
    sets.push(...generated.map((line) => line.trim().split(/\s+/)).filter((set) => set.length === 3));
  }
  assert.ok(sets.length >= (fullMatrix ? 100 : 20), `${sets.length} sets`);
  const expected = consoleTables(sets);
  const page = await sharedPage();
  // All sets through the one loaded page, as typing would give them: the
  // three fields filled and the change announced, the table read back.
  const shown = await page.evaluate((figures) => figures.map(([rate, loan, payment]) => {
    for (const [name, text] of Object.entries({ rate, loan, payment })) {
      document.getElementById(name).value = text;
    }
    document.getElementById('payment').dispatchEvent(new Event('input', { bubbles: true }));
    return {
      rows: [...document.querySelectorAll('#table tbody tr')].map((row) =>
        [...row.querySelectorAll('td')].map((cell) => [cell.textContent, cell.dataset.value ?? null])),
      tableShown: !document.getElementById('results').hidden,
      errors: ['rate', 'loan', 'payment'].map((name) => document.getElementById(`${name}-error`).textContent),
    };
  }), sets);
  let compared = 0;
  sets.forEach((set, index) => {
    const context = set.join(' ');
    const answer = shown[index];
    if (!withinLimits(set)) {
      assert.equal(answer.tableShown, false, context);
      assert.ok(answer.errors.some((error) => /cannot be negative|must be at most|out of range/.test(error)),
        `${context}: ${answer.errors}`);
      return;
    }
    compared += 1;
    assert.equal(answer.tableShown, true, context);
    // The console's texts; the text shown is the amount grouped, and a cell
    // carries data-value exactly where the two differ.
    assert.deepEqual(answer.rows.map((row) => row.map(([text, value]) => value ?? text)), expected[index], context);
    answer.rows.forEach((row) => row.forEach(([text, value]) => {
      assert.notEqual(text, value, `${context}: data-value only where the text differs`);
      if (value !== null && /^\d+\.\d\d$/.test(value)) {
        assert.equal(text, grouped(value), context);
      }
    }));
  });
  assert.ok(compared >= (fullMatrix ? 100 : 10), `${compared} sets compared`);
});

test('amounts are grouped the way the browser\'s language groups them', onlyInFull, async () => {
  const page = await openPage(query('5', '123456.78', '20000'), 1280, { locale: 'de-DE' });
  // 123456.78 x 1.05 = 129629.619 after the first study year; four years
  // 558,709.85 by the console.
  const [row] = await page.$$eval('#table tbody tr', (rows) =>
    rows.map((line) => [...line.querySelectorAll('td')].map((cell) => [cell.textContent, cell.dataset.value])));
  const console4 = consoleTables([['5', '123456.78', '20000']])[0][0];
  assert.equal(row[1][1], console4[1]);
  assert.equal(row[1][0], console4[1].replace('.', ',').replace(/\B(?=(\d{3})+,)/g, '.'));
  await page.close();
});

test('markup and script in the address stay text', onlyInFull, async () => {
  const attack = '<img src=x onerror=alert(1)>';
  let dialogs = 0;
  const page = await browser.newPage({ serviceWorkers: 'block' });
  page.on('dialog', async (dialog) => {
    dialogs += 1;
    await dialog.dismiss();
  });
  await page.goto(`${origin}/index.html${query(attack, '<script>alert(2)</script>', '20')}`);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.textContent('#rate-error'), `Not a number: “${attack}”${example}`);
  assert.equal(await page.inputValue('#rate'), attack);
  assert.equal(await page.locator('img').count(), 0);
  assert.equal(await page.locator('main script').count(), 0);
  assert.equal(dialogs, 0);
  await page.close();
});

test('the schedule is its row written out, with one mark a year, and the summary is its closing', onlyInFull, async () => {
  // The first figures from the address, the others typed into the fields
  // of the same page. 12 1000 100: every row keeps growing.
  const page = await sharedPage(query('10', '10', '20'));
  const sets = [['10', '10', '20'], ['0', '100', '1'], ['12', '1000', '100'], ['5', '100', '50'],
    ['4.5', '12000', '3000.5']];
  for (const [rate, loan, payment] of sets) {
    await page.fill('#rate', rate);
    await page.fill('#loan', loan);
    await page.fill('#payment', payment);
    const rows = await cells(page, '#table');
    const clearing = consoleClearing(50, rate, loan);
    // A real click on the first row; all seven in the page, for speed.
    await page.click('#table tbody tr:nth-child(1) button');
    const everyRow = await page.evaluate((count) => Array.from({ length: count }, (_, index) => {
      document.querySelector(`#table tbody tr:nth-child(${index + 1}) button`).click();
      const texts = (selector) => [...document.querySelectorAll(selector)].map((row) =>
        [...row.children].filter((cell) => cell.tagName === 'TD' || selector.includes('tfoot'))
          .map((cell) => cell.dataset.value ?? cell.textContent));
      return {
        schedule: texts('#schedule tbody tr'),
        totals: texts('#schedule tfoot tr'),
        marks: document.querySelectorAll('#chart circle.mark[data-index]').length,
        limits: document.querySelectorAll('#chart .limit').length,
        title: document.querySelector('#chart title').textContent,
        years: new URLSearchParams(window.location.search).get('years'),
        brief: Object.fromEntries([...document.querySelectorAll('#summary-list dt')].map((term) =>
          [term.textContent, term.nextElementSibling.dataset.value ?? term.nextElementSibling.textContent])),
      };
    }), rows.length);
    for (let years = limits.firstStudyYears; years <= limits.lastStudyYears; years += 1) {
      const shown = everyRow[rowOf(years) - 1];
      const { schedule, totals } = shown;
      const expected = consoleSchedule(rate, loan, payment, years);
      const context = `${rate} ${loan} ${payment} ${years}`;
      assert.deepEqual(schedule, expected.years, context);
      const row = rows[rowOf(years) - 1];
      assert.equal(schedule[years - 1][4], row[1], `graduation debt, ${context}`);
      assert.match(expected.closing[0], new RegExp(`paid ${totals[0][2].replace('.', '\\.')}\\b`));
      const { brief } = shown;
      if (row.length === 4) {
        assert.equal(totals[0][2], row[3], `total paid, ${context}`);
        assert.equal(schedule.length, years + Number(row[2]));
        assert.equal(shown.limits, 0);
        // "Total borrowed B, paid P, interest I"
        const [, paid, interest] = expected.closing[0].match(/paid (\S+), interest (\S+)$/);
        assert.deepEqual(brief, { 'Years of repayment': row[2], 'Total paid': paid, 'Interest paid': interest },
          context);
      } else {
        assert.equal(totals[1][0], row[2], `verdict, ${context}`);
        assert.equal(schedule.length, years + limits.maxPaymentYears);
        assert.equal(shown.limits, 1, 'the 50-year limit');
        assert.equal(brief['Debt left after 50 years of repayment'], schedule[schedule.length - 1][4], context);
        assert.equal(brief['Yearly payment that would repay the debt at graduation within 50 years'],
          clearing[rowOf(years) - 1][2], context);
      }
      assert.equal(shown.marks, schedule.length, 'one mark a year');
      assert.match(shown.title, /^Debt at the end of each year/);
      assert.equal(shown.years, String(years));
    }
  }
});

test('the address opens the schedule and follows the fields', onlyInFull, async () => {
  const page = await sharedPage(query('10', '10', '20', 7));
  assert.equal(await page.isVisible('#schedule'), true);
  assert.equal(await page.textContent('#schedule-heading'), 'Schedule for 7 years of study');
  await page.fill('#payment', '25');
  assert.equal(await page.evaluate(() => window.location.search),
    '?rate=10&loan=10&payment=25&years=7');
});

test('keyboard alone reaches a row\'s summary and schedule, and each year of the chart', onlyInFull, async () => {
  const page = await sharedPage();
  // The language picker first, at the top; then the figures.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'language');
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
  assert.equal(await page.evaluate(() => document.activeElement.id), 'start');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'rise');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'add-extra');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'compare-button');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'copy-link');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), '4');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.equal(await page.textContent('#schedule-heading'), 'Schedule for 5 years of study');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'summary-heading');
  // The chart's years by the arrow keys: year 6, the first of repayment
  // (67.1561 x 1.1 - 20 = 53.87171).
  await page.focus('#chart-year');
  for (let year = 1; year < 6; year += 1) {
    await page.keyboard.press('ArrowRight');
  }
  assert.equal(await page.textContent('#chart-readout'), 'Year 6 (repayment): yearly payment 20.00, debt 53.87');
  assert.equal(await page.getAttribute('#chart-year', 'aria-valuetext'),
    'Year 6 (repayment): yearly payment 20.00, debt 53.87');
  assert.equal(await page.$$eval('#schedule tbody tr.selected td', (row) => row[0].textContent), '6');
  assert.equal(await page.$$eval('#chart .mark.selected', (marks) => marks.map((mark) => mark.dataset.index).join()), '5');
  // A tap on the chart chooses the year nearest it: the last one.
  // A tap on the chart chooses the year nearest it: the last one, whose
  // payment is what is left of 86.05 after four of 20.
  const box = await page.locator('#chart').boundingBox();
  await page.locator('#chart').click({ position: { x: box.width - 3, y: box.height / 2 } });
  assert.equal(await page.textContent('#chart-readout'), 'Year 10 (repayment): yearly payment 6.05, debt 0.00');
  // Focus is visible: the focused button draws an outline.
  await page.focus('#table tbody tr:nth-child(1) button');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.equal(outline, 'solid');
});

test('choosing a row brings its summary into view', onlyInFull, async () => {
  const page = await openPage(query('10', '10', '20'), 1280, { height: 800, reducedMotion: 'reduce' });
  await page.click('#table tbody tr:nth-child(4) button');
  const top = await page.evaluate(() => document.getElementById('summary-heading').getBoundingClientRect().top);
  assert.ok(top > -1 && top < 100, `the summary's heading at ${top} px`);
  assert.equal(await page.textContent('#summary-heading'), '7 years of study in brief');
  await page.close();
});

test('the address chooses the row, and the chosen row alone is pressed', onlyInFull, async () => {
  const page = await sharedPage();
  for (const years of [4, 10]) {
    await visit(page, query('10', '10', '20', years));
    const state = await pageState(page);
    assert.equal(state.scheduleShown, true);
    assert.equal(state.heading, `Schedule for ${years} years of study`);
    assert.deepEqual(state.pressed, [String(years)]);
  }
  // No years in the address: none is added when a field changes.
  await visit(page, query('10', '10', '20'));
  assert.deepEqual((await pageState(page)).pressed, []);
  await page.fill('#payment', '25');
  assert.equal((await pageState(page)).search, '?rate=10&loan=10&payment=25');
});

test('the chart marks the limit only for a row not repaid, and says the outcome', onlyInFull, async () => {
  // Rate 0, loan 12.5, payment 1: 50.00 after 4 years, cleared by the
  // fiftieth payment; 62.50 after 5 years is not, 12.50 is left.
  const cases = [
    ['10', '10', '20', 4, 0, 'Debt at the end of each year over 4 years of study and 4 years of repayment: '
      + 'at its highest, 51.05, in year 4; repaid in year 8, 61.92 paid in all.'],
    ['0', '12.5', '1', 4, 0, 'Debt at the end of each year over 4 years of study and 50 years of repayment: '
      + 'at its highest, 50.00, in year 4; repaid in year 54, 50.00 paid in all.'],
    ['0', '12.5', '1', 5, 1, 'Debt at the end of each year over 5 years of study and 50 years of repayment: '
      + 'at its highest, 62.50, in year 5; not repaid, 12.50 still owed at the end.'],
  ];
  const page = await sharedPage();
  for (const [rate, loan, payment, years, limits, sentence] of cases) {
    await visit(page, query(rate, loan, payment, years));
    const state = await pageState(page);
    assert.equal(state.limits, limits, `${rate} ${loan} ${payment} ${years}`);
    assert.equal(state.title, sentence);
    if (limits) {
      assert.equal(await page.textContent('#chart .limit-note'), '50-year limit: 12.50 owed');
    }
  }
});

test('each message stands in its own field\'s alert, and the status says what is missing', onlyInFull, async () => {
  const page = await sharedPage(query('10', 'abc', '20'));
  let state = await pageState(page);
  assert.deepEqual(state.alerts, ['', `Not a number: “abc”${example}`, '']);
  assert.equal(state.status, 'The table appears once all three figures are valid.');
  await page.fill('#loan', '');
  state = await pageState(page);
  assert.deepEqual(state.alerts, ['', '', '']);
  assert.equal(state.status, 'Enter the three figures to see the table.');
  await page.fill('#rate', 'x');
  state = await pageState(page);
  assert.deepEqual(state.alerts, [`Not a number: “x”${example}`, '', '']);
  assert.equal(state.status, 'Enter the three figures to see the table.');
});

test('bad figures get their message and no table; an unfinished one keeps the last table, out of date', onlyInFull, async () => {
  // Typed into the fields ...
  const typed = [
    [['5', '-10', '20'], 1, 'The amount borrowed cannot be negative: “-10”'],
    [['5', '10', '-20'], 2, 'The yearly payment cannot be negative: “-20”'],
    [['31', '10', '20'], 0, 'The interest rate must be at most 30: “31”'],
    [['5', '1e300', '20'], 1, 'The amount borrowed must be at most 1,000,000,000: “1e300”'],
    [['5', '10', '1e308'], 2, 'The yearly payment must be at most 1,000,000,000: “1e308”'],
  ];
  // ... or in the address, where control characters can come too.
  const addressed = [
    ['?rate=5%001&loan=10&payment=20', 0, 'Control characters are not allowed: “5\\x001”'],
    ['?rate=5&loan=10%09&payment=20', 1, 'Control characters are not allowed: “10\\x09”'],
    // A text field drops line breaks; the page still sees them.
    ['?rate=5&loan=10&payment=2%0A0', 2, 'Control characters are not allowed: “2\\x0a0”'],
  ];
  const page = await sharedPage();
  const expectRefused = async (field, message, context) => {
    const state = await pageState(page);
    const alerts = ['', '', ''];
    alerts[field] = message;
    assert.deepEqual(state.alerts, alerts, context);
    assert.equal(state.tableShown, false, context);
  };
  for (const [[rate, loan, payment], field, message] of typed) {
    await showFigures(page, { rate, loan, payment });
    await expectRefused(field, message, `${rate} ${loan} ${payment}`);
  }
  for (const [address, field, message] of addressed) {
    await visit(page, address);
    await expectRefused(field, message, address);
  }
  // The years of the address as strictly as a field: no schedule.
  for (const years of ['0x4', '04']) {
    await visit(page, `${query('10', '10', '20')}&years=${encodeURIComponent(years)}`);
    const state = await pageState(page);
    assert.equal(state.tableShown, true);
    assert.equal(state.scheduleShown, false, years);
    assert.deepEqual(state.pressed, [], years);
  }
  // A control character typed into a field.
  await visit(page, query('10', '10', '20', 4));
  await page.fill('#payment', '2\u00070');
  let state = await pageState(page);
  assert.equal(state.alerts[2], 'Control characters are not allowed: “2\\x070”');
  assert.equal(state.tableShown, false);
  // The start of a number: the last tables and the answer above them
  // stay, marked out of date; the status says so once, not at each key.
  await page.fill('#payment', '20');
  await page.evaluate(() => {
    window.statusWrites = 0;
    new MutationObserver((changes) => { window.statusWrites += changes.length; })
      .observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });
  });
  for (const unfinished of ['-', '.', '1e', '2.5e-']) {
    await page.fill('#loan', unfinished);
    state = await pageState(page);
    assert.equal(state.alerts[1], `Not a number: “${unfinished}”${example}`);
    assert.equal(state.tableShown, true, unfinished);
    assert.equal(state.scheduleShown, true, unfinished);
    assert.equal(state.stale, true, unfinished);
    assert.equal(state.answerStale, true, unfinished);
    assert.equal(state.firstDebt, '51.05');
    assert.equal(state.status, 'Out of date: the tables below are for the last complete figures.');
  }
  assert.equal(await page.evaluate(() => window.statusWrites), 1, 'the status written once');
  await page.fill('#loan', '-1');
  state = await pageState(page);
  assert.equal(state.tableShown, false);
  assert.equal(state.stale, false);
  assert.equal(state.answerStale, false);
  await page.fill('#loan', '100');
  state = await pageState(page);
  assert.equal(state.stale, false);
  assert.equal(state.firstDebt, '510.51');
  assert.equal(state.status, '');
});

test('an address with a bad figure and years shows no schedule until the figure is mended', onlyInFull, async () => {
  const page = await sharedPage(query('abc', '10', '20', 4));
  let state = await pageState(page);
  assert.equal(state.tableShown, false);
  assert.equal(state.scheduleShown, false);
  await page.fill('#rate', '10');
  state = await pageState(page);
  assert.equal(state.tableShown, true);
  assert.equal(state.scheduleShown, true);
  assert.equal(state.heading, 'Schedule for 4 years of study');
  assert.deepEqual(state.pressed, ['4']);
});

test('the payments that clear the debt are the console\'s, cell by cell', onlyInFull, async () => {
  const page = await sharedPage(query('10', '10', '20'));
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
    assert.equal(state.hidden, false);
    assert.deepEqual(state.cells.map((row) => row.map(([text, value]) => value ?? text)),
      consoleClearing(years, rate, loan), `${rate} ${loan} ${years}`);
    for (const row of state.cells) {
      for (const [text, value] of row) {
        if (value === null) {
          // Without data-value the text is the console's: words, a whole
          // number, or an amount that grouping leaves as it is.
          assert.ok(!/^\d+\.\d\d$/.test(text) || grouped(text) === text, `${text} needs data-value`);
        } else {
          assert.equal(text, grouped(value));
        }
      }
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
  assert.equal(state.alert, 'The number of years to repay the debt must be a whole number from 1 to 50: “51”');
  assert.equal(await page.textContent('#rate-error'), '');
});
