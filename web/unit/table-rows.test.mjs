// What the tables and the chart's notes show, cell by cell, without the
// page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { wordsFor } from '../language.js';
import { clearingRows, comparisonRows, scheduleRows, tableRows } from '../table-rows.js';
import { chartNotes } from '../words.js';

const english = wordsFor('en');
const german = wordsFor('de');
const limits = { maxPaymentYears: 50 };
// A cell as the narrow layout labels it, and as it shows.
const seen = ({ label, short, shown, value }) => [label, short, shown, value];

test('the table: each row\'s cells under their columns, and only the chosen row marked', () => {
  const rows = [
    { years: 4, debt: '51.05', outcome: 'repaid', paymentYears: '4', total: '61.92' },
    { years: 5, debt: '1234.50', outcome: 'repaid', paymentYears: '5', total: '1500.00' },
    { years: 6, debt: '75.99', outcome: 'growing', debtLeft: '', verdict: 'The debt keeps on growing.' },
  ];
  const shown = tableRows(rows, 5, limits, german);
  assert.deepEqual(shown.map((row) => [row.years, row.chosen]), [[4, false], [5, true], [6, false]]);
  assert.equal(shown[1].button, '5 Studienjahre: Tilgungsplan anzeigen');
  assert.deepEqual(shown[1].cells.map(seen), [
    ['Schuldenstand bei Studienabschluss', 'Schuldenstand', '1.234,50', '1234.50'],
    ['Tilgungsjahre', 'Jahre', '5', '5'],
    ['Insgesamt gezahlt', 'Gezahlt', '1.500,00', '1500.00'],
  ]);
  const verdict = shown[2].cells[1];
  assert.deepEqual([verdict.value, verdict.attributes], ['The debt keeps on growing.',
    { colspan: '2', class: 'verdict growing' }]);
  assert.equal(tableRows(rows, 0, limits, english).filter((row) => row.chosen).length, 0);
});

test('the comparison: each plan\'s figures under its own labels, differences signed where B has more', () => {
  const [both, onlyA] = comparisonRows([
    { years: 4, a: { outcome: 'repaid', paymentYears: '4', total: '61.92' },
      b: { outcome: 'repaid', paymentYears: '5', total: '1060.20' }, yearsLess: '1', totalLess: '998.28',
      interestLess: '-0.50' },
    { years: 5, a: { outcome: 'repaid', paymentYears: '5', total: '86.05' }, b: { outcome: 'growing' },
      yearsLess: '', totalLess: '', interestLess: '' },
  ], english);
  assert.deepEqual(both.map(({ short, shown }) => [short, shown]), [
    ['', '4'], ['A: years', '4'], ['A: paid', '61.92'], ['B: years', '5'], ['B: paid', '1,060.20'],
    ['Years ±', '+1'], ['Paid ±', '+998.28'], ['Interest ±', '-0.50'],
  ]);
  assert.ok(both.slice(1).every((cell) => cell.attributes['data-value'] === cell.value));
  assert.deepEqual(onlyA.slice(3).map(({ label, shown, value, attributes }) => [label, shown, value, attributes]), [
    ['Plan B: years of repayment', 'Not repaid', 'Not repaid', { colspan: '2', class: 'verdict aborted' }],
    ['Years, B less A', '', '', { colspan: '3', class: 'empty' }],
  ]);
});

test('the schedule and the payments that clear each row', () => {
  const schedule = {
    years: [{ year: 1, phase: 'study', borrowed: '1000.00', paid: '', debt: '1100.00' },
      { year: 2, phase: 'repayment', borrowed: '', paid: '1210.00', debt: '0.00' }],
    borrowed: '1000.00', paid: '1210.00', interest: '210.00', verdict: '',
  };
  const summary = { years: 1, outcome: 'repaid' };
  const shown = scheduleRows(schedule, summary, limits, english);
  assert.equal(shown.heading, 'Schedule for 1 year of study');
  assert.deepEqual(shown.years.map((year) => [year.phase, year.cells.map((cell) => cell.shown)]), [
    ['study', ['1', 'study', '1,000.00', '', '1,100.00']],
    ['repayment', ['2', 'repayment', '', '1,210.00', '0.00']],
  ]);
  assert.deepEqual(shown.totals.map((cell) => [cell.shown, cell.value, cell.attributes]),
    [['1,000.00', '1000.00', {}], ['1,210.00', '1210.00', {}], ['', '', { class: 'empty' }]]);
  assert.deepEqual([shown.closing.term, shown.closing.interest.shown, shown.closing.interest.attributes],
    ['Interest paid', '210.00', { colspan: '2', class: 'no-label' }]);
  const stopped = scheduleRows({ ...schedule, verdict: 'Not repaid within 50 years.' },
    { years: 1, outcome: 'aborted', debtLeft: '19416.08' }, limits, english);
  assert.deepEqual([stopped.closing.interest, stopped.closing.verdict.shown, stopped.closing.verdict.attributes],
    [undefined, 'Not repaid after 50 years: 19,416.08 still owed', { colspan: '5', class: 'verdict' }]);
  const clearing = clearingRows([{ years: 4, debt: '51.05', payment: '8.31', paymentYears: '10', total: '83.07' },
    { years: 5, debt: '1e300', verdict: 'No payment in whole cents repays it.' }], english);
  assert.deepEqual(clearing[1][2].attributes, { colspan: '3', class: 'verdict' });
  assert.deepEqual(clearing.map((cells) => cells.map(seen)), [
    [['Years of study', '', '4', '4'], ['Debt at graduation', 'Debt', '51.05', '51.05'],
      ['Yearly payment', 'Payment', '8.31', '8.31'], ['Years of repayment', 'Years', '10', '10'],
      ['Total paid', 'Paid', '83.07', '83.07']],
    [['Years of study', '', '5', '5'], ['Debt at graduation', 'Debt', '1e300', '1e300'],
      ['Yearly payment', 'Payment', 'No yearly payment in whole cents repays the debt at graduation in time.',
        'No payment in whole cents repays it.']],
  ]);
});

test('the chart\'s notes: the debt at graduation, and the debt left at the limit of a row not repaid', () => {
  // The worked example, 4 study years: 51.05 at graduation, 36.16 a year
  // later.
  const years = ['11.00', '23.10', '36.41', '51.05', '36.16'].map((debt) => ({ debt }));
  assert.deepEqual(chartNotes({ years, verdict: '' }, { years: 4 }, limits, english),
    { graduation: ['graduation:', '51.05'], limit: null });
  assert.deepEqual(chartNotes({ years, verdict: 'x' }, { years: 4, debtLeft: '19416.08' }, limits, german),
    { graduation: ['Studienabschluss:', '51,05'], limit: ['Grenze von 50 Jahren:', 'Restschuld 19.416,08'] });
});
