// The page in Debian's chromium as people use it in their language: figures
// as they write them against the console's tables, the address keeping
// what the page shows, words that are true, and messages announced once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  consoleTables, meantFigures, onlyInFull, openPage, pageState, query, refusedFigures, rowOf, sharedPage,
  showFigures, summary, typeWritten, useBrowser, visit, writtenFigures,
} from './page-helpers.mjs';

useBrowser();

// What a refused figure's message says is accepted, in English.
const example = ' (write it like 1,234.56 or 1234.56)';

test('figures as people write them in their language give the table of the number they mean', onlyInFull,
  async () => {
  const expected = consoleTables(writtenFigures.map(meantFigures));
  for (const locale of ['de-DE', 'fr-FR', 'en-US', 'de-CH', 'hi-IN']) {
    const page = await openPage('', 1280, { locale, reducedMotion: 'reduce' });
    const indices = writtenFigures.flatMap(([language], index) => (language === locale ? [index] : []));
    const shown = await typeWritten(page, indices.map((index) => writtenFigures[index]));
    indices.forEach((index, at) => {
      const [, field, typed, meant, note] = writtenFigures[index];
      const context = `${locale} ${field} ${JSON.stringify(typed)}`;
      assert.equal(shown[at].error, '', context);
      assert.deepEqual(shown[at].rows, expected[index], context);
      assert.equal(shown[at].note, note, context);
      // The address holds the plain form, the same figures in every
      // language.
      assert.equal(new URLSearchParams(shown[at].search).get(field), meant, context);
    });
    for (const [language, field, typed, message] of refusedFigures) {
      if (language === locale) {
        await page.fill(`#${field}`, typed);
        assert.equal(await page.textContent(`#${field}-error`), message, `${locale} ${typed}`);
        assert.equal((await pageState(page)).tableShown, false, `${locale} ${typed}`);
      }
    }
    if (locale === 'de-DE') {
      assert.equal(await page.textContent('#loan-limits'), '0 bis 1.000.000.000');
      // The address holds the plain form: there, 1.000 is 1 (and says so);
      // typed, 2.000 is two thousand.
      await visit(page, query('10', '1.000', '20'));
      assert.equal(await page.textContent('#loan-note'), 'gelesen als 1,00');
      assert.equal(await page.getAttribute('#table tbody tr:nth-child(1) td:nth-child(2)', 'data-value'), '5.11');
      await page.fill('#loan', '2.000');
      assert.equal(await page.getAttribute('#table tbody tr:nth-child(1) td:nth-child(2)', 'data-value'), '10210.20');
      assert.equal(await page.textContent('#loan-note'), 'gelesen als 2.000,00');
      assert.equal((await pageState(page)).search, '?rate=10&loan=2000&payment=20');
    }
    await page.close();
  }
});

// Figures as readers write them, whatever the page's words: the locale,
// the address, what is typed, the plain figure meant, and the note beside
// the field (a figure read a way not the reader's own is never silent).
const readersFigures = [
  ['de-AT', '', 'loan', '1.000', '1000', 'gelesen als 1\u00a0000,00'],
  ['de-AT', '', 'loan', '1.500', '1500', 'gelesen als 1\u00a0500,00'],
  ['fr-FR', '', 'loan', '1.000', '1000', 'interprété comme 1\u202f000,00'],
  ['fr-FR', '', 'rate', '3.125', '3.125', 'interprété comme 3,125'],
  ['fr-FR', '', 'loan', '1.5', '1.5', 'interprété comme 1,50'],
  ['es-ES', '', 'loan', '1 000', '1000', 'se interpreta como 1.000,00'],
  // A German reader of an English link types German figures.
  ['de-DE', '?lang=en', 'loan', '2.500', '2500', 'read as 2.500,00'],
  ['ar-EG', '', 'loan', '\u0661\u0660\u0660\u0660', '1000', ''],
  ['ar-EG', '', 'loan', '\u0661\u066c\u0660\u0660\u0660\u066b\u0665', '1000.5', ''],
  ['ar-EG', '', 'rate', '\u0665\u066b\u0665', '5.5', ''],
  ['tr-TR', '', 'rate', '%10', '10', ''],
  ['ja-JP', '', 'loan', '\uff11\uff10\uff10\uff10', '1000', ''],
];

test('figures in the reader\'s own way whatever the words, in any digits, never another number without a word',
  onlyInFull, async () => {
  for (const locale of [...new Set(readersFigures.map(([language]) => language))]) {
    const cases = readersFigures.filter(([language]) => language === locale);
    const page = await openPage(cases[0][1], 1280, { locale, reducedMotion: 'reduce' });
    const shown = await typeWritten(page, cases.map(([, , field, typed]) => [locale, field, typed]));
    cases.forEach(([, , field, typed, meant, note], at) => {
      const context = `${locale} ${field} ${JSON.stringify(typed)}`;
      assert.equal(shown[at].error, '', context);
      assert.equal(new URLSearchParams(shown[at].search).get(field), meant, context);
      assert.equal(shown[at].note, note, context);
    });
    // The example a message gives, typed back, is taken as 1234.56.
    await page.fill('#loan', 'x');
    const example = await page.evaluate(async () => {
      const { figureAsWritten } = await import('./numbers.js');
      return figureAsWritten('1234.56', navigator.languages[0]);
    });
    assert.ok((await page.textContent('#loan-error')).includes(example), `${locale} ${example}`);
    const [read] = await typeWritten(page, [[locale, 'loan', example]]);
    assert.equal(read.error, '', `${locale} ${example}`);
    assert.equal(new URLSearchParams(read.search).get('loan'), '1234.56', `${locale} ${example}`);
    assert.equal(read.note, '', `${locale} ${example}`);
    await page.close();
  }
});

test('the address keeps what the page shows, refused texts too', onlyInFull, async () => {
  const page = await sharedPage('?rate=10&loan=10&payment=2%0A0');
  assert.equal((await pageState(page)).tableShown, false);
  // Another figure changed: the address's refused payment stays.
  await page.fill('#rate', '6');
  let state = await pageState(page);
  assert.equal(state.search, '?rate=6&loan=10&payment=2%0A0');
  assert.equal(state.tableShown, false);
  // The payment typed anew wins over the address's text.
  await page.fill('#payment', '20');
  state = await pageState(page);
  assert.equal(state.tableShown, true);
  assert.equal(state.search, '?rate=6&loan=10&payment=20');
  // A length of study the table does not have: said why, and kept.
  await visit(page, `${query('10', '10', '20')}&years=11`);
  assert.equal(await page.textContent('#years-note'),
    'No schedule for years=11 in the address: choose a length of study from 4 to 10 years in the table.');
  await page.fill('#payment', '25');
  assert.equal((await pageState(page)).search, '?rate=10&loan=10&payment=25&years=11');
  // The start of a number from the address, with no table yet: not out of
  // date, only not there.
  await visit(page, query('10', '-', '20'));
  state = await pageState(page);
  assert.equal(state.stale, false);
  assert.equal(state.tableShown, false);
  assert.notEqual(state.status, 'Out of date: the tables below are for the last complete figures.');
  // After a table, an unfinished loan keeps it; a bad rate beside it does
  // not.
  await page.fill('#loan', '10');
  await page.fill('#loan', '-');
  assert.equal((await pageState(page)).stale, true);
  await page.fill('#rate', 'x');
  state = await pageState(page);
  assert.equal(state.stale, false);
  assert.equal(state.tableShown, false);
});

test('true words, the limits, the summary\'s hint and clearing payment, and the chart\'s year kept', onlyInFull, async () => {
  const page = await sharedPage();
  assert.deepEqual(await page.evaluate(() => ['rate', 'loan', 'payment', 'clear_in']
    .map((name) => document.getElementById(`${name}-limits`).textContent)),
  ['0 to 30', '0 to 1,000,000,000', '0 to 1,000,000,000', 'optional, 1 to 50']);
  // Rate 0, nothing paid: 40 owed for ever, neither growing nor falling.
  await showFigures(page, { rate: '0', loan: '10', payment: '0' });
  const verdict = (selector) => page.evaluate((cell) => {
    const node = document.querySelector(cell);
    return [node.textContent, node.dataset.value];
  }, selector);
  assert.deepEqual(await verdict('#table tbody tr:nth-child(1) td.verdict'),
    ['Never repaid: the debt stays at 40.00', 'The debt keeps on growing.']);
  // Rate 0, 1000 a year, 1 paid: 4000 less 50.
  await showFigures(page, { rate: '0', loan: '1000', payment: '1' });
  assert.deepEqual(await verdict('#table tbody tr:nth-child(1) td.verdict'),
    ['Not repaid in 50 years: 3,950.00 still owed', 'Calcs aborted at 50 years']);
  // The worked example within 5 years, written with a blank before it:
  // 51.051 x 0.1 / (1 - 1.1^-5) = 13.467 for 4 study years, 17.72 for 5
  // (tests/exact_reference.py --clear-in 5 10 10).
  await showFigures(page, { rate: '10', loan: '10', payment: '20', clearIn: ' 5' });
  assert.equal(await page.isVisible('#summary-hint'), true);
  assert.equal((await summary(page))['Yearly payment that would repay the debt at graduation within 5 years'], '13.47');
  await page.click(`#table tbody tr:nth-child(${rowOf(5)}) button`);
  assert.equal(await page.isVisible('#summary-hint'), false);
  assert.equal((await summary(page))['Yearly payment that would repay the debt at graduation within 5 years'], '17.72');
  assert.equal((await pageState(page)).search, '?rate=10&loan=10&payment=20&clear_in=5&years=5');
  // The year chosen on the chart stays through a redraw.
  await page.fill('#chart-year', '6');
  assert.match(await page.textContent('#chart-readout'), /^Year 6 /);
  await page.fill('#payment', '25');
  assert.match(await page.textContent('#chart-readout'), /^Year 6 /);
});

test('a field\'s message is announced once, after a pause or on leaving it, and not while a number starts', onlyInFull, async () => {
  const page = await openPage('', 1280, { reducedMotion: 'reduce' });
  await page.clock.install();
  await visit(page, query('10', '10', '20'));
  const announced = () => page.textContent('#announcer');
  await page.fill('#loan', '-');
  await page.clock.runFor(2000);
  assert.equal(await announced(), '', 'the start of a number, while typing');
  assert.equal(await page.getAttribute('#loan', 'aria-invalid'), 'false', 'not wrong yet');
  await page.focus('#rate');
  assert.equal(await announced(), `Not a number: “-”${example}`, 'on leaving the field');
  await page.fill('#loan', 'x');
  assert.equal(await announced(), `Not a number: “-”${example}`, 'not at once');
  await page.clock.runFor(2000);
  assert.equal(await announced(), `Not a number: “x”${example}`, 'after a pause');
  assert.equal(await page.getAttribute('#loan', 'aria-invalid'), 'true');
  await page.evaluate(() => {
    document.getElementById('announcer').textContent = '';
  });
  await page.focus('#payment');
  assert.equal(await announced(), '', 'once');
  await page.close();
});
