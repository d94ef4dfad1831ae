// The page's words around the calculator's figures.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  chartDescription, comparisonLine, differenceText, figuresLine, limitTexts, readingNote, resultLine, rowVerdictWords, studyYearsNote, summaryEntries,
  verdictWords,
  yearName,
  yearReadout,
} from '../words.js';
import { wordsFor } from '../language.js';
import { parseDescription } from '../contract.js';

// English words with numbers written as in the United States, Germany and
// India.
const english = wordsFor('en', 'en-US');
const { fields } = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));
const englishInGermany = wordsFor('en', 'de-DE');
const englishInIndia = wordsFor('en', 'hi-IN');

const limits = {
  firstStudyYears: 4, lastStudyYears: 10, maxPaymentYears: 50, maxRate: 30, maxAmount: 1e9, firstCalendarYear: 1900,
  lastCalendarYear: 2200, maxRise: 20,
};

test('a row not repaid in words: growing, steady, or what is still owed', () => {
  assert.equal(verdictWords('growing', '54109.66', limits, english),
    'The yearly payment does not cover a year’s interest: the debt keeps growing');
  // Rate 0, loan 10, payment 0: 40 borrowed, 40 owed for ever.
  assert.equal(verdictWords('steady', '40.00', limits, english),
    'The yearly payment does not reduce the debt, which stays at 40.00');
  // Rate 0, loan 1000, payment 1: 4000 less 50 payments of 1.
  assert.equal(verdictWords('aborted', '3950.00', limits, english),
    'Not repaid after 50 years: 3,950.00 still owed');
  assert.equal(verdictWords('aborted', '3950.00', limits, englishInGermany),
    'Not repaid after 50 years: 3.950,00 still owed');
});

test('the limits beside the fields, grouped the reader\'s way', () => {
  assert.deepEqual(limitTexts(fields, english), {
    rate: '0 to 30', loan: '0 to 1,000,000,000', payment: '0 to 1,000,000,000', clear_in: 'optional, 1 to 50',
    start: 'optional, 1900 to 2200',
    rate_b: '0 to 30',
    loan_b: '0 to 1,000,000,000',
    payment_b: '0 to 1,000,000,000',
    rise: 'optional, 0 to 20',
    extra: 'optional',
    rise_b: 'optional, 0 to 20',
    extra_b: 'optional',
  });
  assert.equal(limitTexts(fields, englishInIndia).loan, '0 to 1,00,00,00,000');
});

test('how a figure was read, where the readings differ', () => {
  assert.equal(readingNote({ plain: '1000', differ: true }, englishInGermany), 'read as 1.000,00');
  assert.equal(readingNote({ plain: '1000', differ: false }, englishInGermany), '');
  assert.equal(readingNote(undefined, englishInGermany), '');
});

test('a length of study in the address that opens no schedule is explained', () => {
  for (const years of ['11', '3', '4.0']) {
    assert.equal(studyYearsNote(years, 0, limits, english),
      `No schedule for years=${years} in the address: choose a length of study from 4 to 10 years in the table.`);
  }
  assert.equal(studyYearsNote('', 0, limits, english), '');
  assert.equal(studyYearsNote('5', 5, limits, english), '');
  // A long text is quoted as the fields' messages quote one: 40 characters
  // (of any script), then "...".
  for (const [years, shown] of [['1'.repeat(100000), `${'1'.repeat(40)}...`], ['٤'.repeat(41), `${'٤'.repeat(40)}...`],
    ['٤'.repeat(40), '٤'.repeat(40)]]) {
    assert.equal(studyYearsNote(years, 0, limits, english),
      `No schedule for years=${shown} in the address: choose a length of study from 4 to 10 years in the table.`);
  }
});

test('the summary of a row repaid, of a row not repaid, and its payment that clears it', () => {
  const repaid = { years: 4, outcome: 'repaid', paymentYears: '4', total: '61.92', interest: '21.92' };
  assert.deepEqual(summaryEntries(repaid, null, '', limits, english), [
    ['Years of repayment', '4', '4'], ['Total paid', '61.92', '61.92'], ['Interest paid', '21.92', '21.92'],
  ]);
  const clearing = { years: 4, payment: '8.31', verdict: '' };
  assert.deepEqual(summaryEntries(repaid, clearing, '10', limits, english)[3],
    ['Yearly payment that would repay the debt at graduation within 10 years', '8.31', '8.31']);
  const growing = { years: 4, outcome: 'growing', debtLeft: '54109.66', payment50: '51.49' };
  assert.deepEqual(summaryEntries(growing, null, '', limits, englishInGermany), [
    ['Outcome', 'The yearly payment does not cover a year’s interest: the debt keeps growing',
      'The yearly payment does not cover a year’s interest: the debt keeps growing'],
    ['Debt left after 50 years of repayment', '54.109,66', '54109.66'],
    ['Yearly payment that would repay the debt at graduation within 50 years', '51,49', '51.49'],
  ]);
  // The calculator's own words stay beside the page's for a payment there
  // is none of.
  const none = { years: 4, outcome: 'aborted', debtLeft: '1.00', payment50: '' };
  assert.deepEqual(summaryEntries(none, { verdict: 'No payment in whole cents repays it.' }, '5', limits, english)
    .slice(2), [
    ['Yearly payment that would repay the debt at graduation within 50 years', 'None in whole cents', ''],
    ['Yearly payment that would repay the debt at graduation within 5 years', 'None in whole cents',
      'No payment in whole cents repays it.'],
  ]);
});

test('the chart read out: a year, and the whole in a sentence', () => {
  assert.equal(yearReadout({ year: 5, phase: 'repayment', paid: '20.00', debt: '1036.16' }, english),
    'Year 5 (repayment): yearly payment 20.00, debt 1,036.16');
  assert.equal(yearReadout({ year: 1, phase: 'study', borrowed: '10.00', debt: '11.00' }, englishInGermany),
    'Year 1 (study): borrowed 10,00, debt 11,00');
  // The worked example, 4 years of study: 51.05 at graduation, repaid in
  // year 8 with 61.92.
  const debts = ['11.00', '23.10', '36.41', '51.05', '36.16', '19.77', '1.75', '0.00'];
  const schedule = {
    years: debts.map((debt, index) => ({ year: index + 1, debt, debtValue: Number(debt) })), paid: '61.92',
  };
  assert.equal(chartDescription(schedule, { years: 4, outcome: 'repaid' }, limits, english),
    'Debt at the end of each year over 4 years of study and 4 years of repayment: at its highest, 51.05, in year 4;'
    + ' repaid in year 8, 61.92 paid in all.');
  // A debt that stays: its largest is where it is first reached.
  const steady = {
    years: [10, 20, 30, 40, 40, 40].map((debt, index) => ({ year: index + 1, debt: `${debt}.00`, debtValue: debt })),
  };
  assert.equal(chartDescription(steady, { years: 4, outcome: 'steady', debtLeft: '40.00' }, limits, english),
    'Debt at the end of each year over 4 years of study and 2 years of repayment: at its highest, 40.00, in year 4;'
    + ' never repaid, as the yearly payment does not reduce the debt.');
  assert.equal(chartDescription(schedule, { years: 4, outcome: 'aborted', debtLeft: '1.75' }, limits, english),
    'Debt at the end of each year over 4 years of study and 4 years of repayment: at its highest, 51.05, in year 4;'
    + ' not repaid, 1.75 still owed at the end.');
  assert.equal(chartDescription(schedule, { years: 4, outcome: 'growing', debtLeft: '1.75' }, limits, english),
    'Debt at the end of each year over 4 years of study and 4 years of repayment: at its highest, 51.05, in year 4;'
    + ' never repaid, as the yearly payment does not cover a year’s interest.');
});

test('the chosen row in one line, with the payment that would repay it in time', () => {
  // Rate 10, loan 10, payment 20: 4 years of study repaid in 4 years,
  // 61.92 in all; 8.31 a year would repay it within 10.
  const repaid = { years: 4, outcome: 'repaid', paymentYears: '4', total: '61.92', interest: '21.92' };
  assert.equal(resultLine(repaid, null, '', limits, english), '4 years of study: repaid in 4 years, 61.92 paid.');
  assert.equal(resultLine({ ...repaid, paymentYears: '1', total: '1234.50' }, { payment: '8.31', verdict: '' }, '1',
    limits, englishInGermany), '4 years of study: repaid in 1 year, 1.234,50 paid.'
    + ' A yearly payment of 8,31 would repay the loan within 1 year.');
  // Rate 0, loan 1000, payment 1: 4000 less 50 payments of 1.
  const aborted = { years: 6, outcome: 'aborted', paymentYears: '', total: '', debtLeft: '3950.00' };
  assert.equal(resultLine(aborted, { payment: '', verdict: 'No payment in whole cents repays it.' }, '10', limits,
    english), '6 years of study: not repaid in 50 years, 3,950.00 still owed. No yearly payment in whole cents'
    + ' would repay the loan within 10 years.');
  // Rate 10, loan 100, payment 5: 510.51 grows; rate 0, loan 10, payment 0:
  // 40 for ever.
  assert.equal(resultLine({ years: 4, outcome: 'growing', debtLeft: '54109.66' }, null, '', limits, english),
    '4 years of study: never repaid, as the debt keeps growing.');
  assert.equal(resultLine({ years: 4, outcome: 'steady', debtLeft: '40.00' }, null, '', limits, englishInGermany),
    '4 years of study: never repaid, as the debt stays at 40,00.');
});

test('the figures the calculator took, for print, as the reader writes numbers', () => {
  const taken = (plain) => Object.fromEntries(Object.entries(plain).map(([name, text]) => [name, { plain: text }]));
  assert.equal(figuresLine(taken({ rate: '10', loan: '1000.5', payment: '20' }), english),
    'Interest rate 10% a year; 1,000.5 borrowed each year of study; a yearly payment of 20 after graduation.');
  assert.equal(figuresLine(taken({ rate: '10', loan: '1000.5', payment: '20' }), wordsFor('de', 'de-DE')),
    'Zinssatz: 10\u00a0% pro Jahr; Kreditbetrag je Studienjahr: 1.000,5; jährliche Rate nach dem Studienabschluss: 20.');
  assert.equal(figuresLine(taken({ rate: '10', loan: '10', payment: '20', clear_in: '7', start: '2026' }), english),
    'Interest rate 10% a year; 10 borrowed each year of study; a yearly payment of 20 after graduation;'
    + ' the debt at graduation to be repaid within 7 years; study starting in 2026.');
  // A field refused has no figure: it is not named, and without the three
  // figures there is nothing to print.
  assert.equal(figuresLine(taken({ rate: '10', loan: '10', payment: '20' }), english),
    'Interest rate 10% a year; 10 borrowed each year of study; a yearly payment of 20 after graduation.');
  assert.equal(figuresLine(taken({ rate: '10', loan: '10' }), english), '');
});

test('a row not repaid in words short enough for a phone', () => {
  assert.equal(rowVerdictWords('growing', '54109.66', limits, english), 'Never repaid: the debt keeps growing');
  assert.equal(rowVerdictWords('steady', '40.00', limits, englishInGermany), 'Never repaid: the debt stays at 40,00');
  assert.equal(rowVerdictWords('aborted', '3950.00', limits, english), 'Not repaid in 50 years: 3,950.00 still owed');
});

test('with a first year of study, calendar years: the year read out, the chart\'s words, the year it ends', () => {
  const year = { year: 5, calendar: 2030, phase: 'repayment', paid: '20.00', debt: '36.16' };
  assert.equal(yearReadout(year, english), '2030 (repayment): yearly payment 20.00, debt 36.16');
  assert.equal(yearReadout({ ...year, calendar: 0 }, english),
    'Year 5 (repayment): yearly payment 20.00, debt 36.16');
  // The worked example from 2026: 4 years of study, repaid in 2033.
  const debts = ['11.00', '23.10', '36.41', '51.05', '36.16', '19.77', '1.75', '0.00'];
  const schedule = {
    years: debts.map((debt, index) => ({ year: index + 1, calendar: 2026 + index, debt, debtValue: Number(debt) })),
    paid: '61.92',
  };
  assert.equal(chartDescription(schedule, { years: 4, outcome: 'repaid' }, limits, english),
    'Debt at the end of each year over 4 years of study and 4 years of repayment: at its highest, 51.05, in 2029;'
    + ' repaid in 2033, 61.92 paid in all.');
  // Each outcome has its own sentence with calendar years.
  assert.equal(chartDescription(schedule, { years: 4, outcome: 'steady', debtLeft: '1.75' }, limits, english),
    'Debt at the end of each year over 4 years of study and 4 years of repayment: at its highest, 51.05, in 2029;'
    + ' never repaid, as the yearly payment does not reduce the debt.');
  assert.equal(chartDescription(schedule, { years: 4, outcome: 'aborted', debtLeft: '1.75' }, limits, english),
    'Debt at the end of each year over 4 years of study and 4 years of repayment: at its highest, 51.05, in 2029;'
    + ' not repaid, 1.75 still owed at the end.');
  // The table and the chart's scale name a year by its calendar year, or
  // by its number where no first year was given.
  assert.deepEqual([yearName(schedule.years[4]), yearName({ year: 5, calendar: 0 })], ['2030', '5']);
  const repaid = {
    years: 4, outcome: 'repaid', paymentYears: '4', total: '61.92', interest: '21.92', lastYear: 2033,
  };
  assert.equal(resultLine(repaid, null, '', limits, english),
    '4 years of study: repaid in 4 years, 61.92 paid, debt-free at the end of 2033.');
  assert.deepEqual(summaryEntries(repaid, null, '', limits, english).at(-1), ['Year of the last payment', '2033', '2033']);
  // Rate 0, loan 100, payment 1 from 1900: 350 still owed after 50 years.
  const aborted = { years: 4, outcome: 'aborted', debtLeft: '350.00', payment50: '8.00', lastYear: 1953 };
  assert.equal(resultLine(aborted, null, '', limits, english),
    '4 years of study: not repaid in 50 years, 350.00 still owed at the end of 1953.');
  assert.deepEqual(summaryEntries(aborted, null, '', limits, english).at(-1),
    ['Year the 50 years of repayment end', '1953', '1953']);
  // Rows that never end, from 2026 (rate 10, payment 0; rate 0, payment 0).
  assert.equal(resultLine({ years: 4, outcome: 'growing', debtLeft: '1.00', lastYear: 2079 }, null, '', limits, english),
    '4 years of study: never repaid, as the debt is still growing at the end of 2079.');
  assert.equal(resultLine({ years: 4, outcome: 'steady', debtLeft: '40.00', lastYear: 2079 }, null, '', limits, english),
    '4 years of study: never repaid, as the debt is still 40.00 at the end of 2079.');
});

test('plan B against plan A in one line, and its differences signed', () => {
  // The worked example paying 25 instead of 20: a year sooner, 1.72 less.
  const plan = (paymentYears, total, interest) => ({ outcome: 'repaid', paymentYears, total, interest });
  const compared = {
    years: 4, a: plan('4', '61.92', '21.92'), b: plan('3', '60.20', '20.20'), yearsLess: '-1', totalLess: '-1.72',
    interestLess: '-1.72',
  };
  assert.equal(comparisonLine(compared, limits, english),
    'Plan B, 4 years of study: repaid 1 year sooner, paying 1.72 less interest.');
  assert.equal(comparisonLine({ ...compared, yearsLess: '3', interestLess: '1234.50' }, limits, englishInGermany),
    'Plan B, 4 years of study: repaid 3 years later, paying 1.234,50 more interest.');
  assert.equal(comparisonLine({ ...compared, yearsLess: '0', interestLess: '0.00' }, limits, english),
    'Plan B, 4 years of study: repaid in the same number of years, paying the same interest.');
  assert.equal(comparisonLine({ ...compared, yearsLess: '0', interestLess: '10.00' }, limits, english),
    'Plan B, 4 years of study: repaid in the same number of years, paying 10.00 more interest.');
  const never = { outcome: 'growing', paymentYears: '', total: '', interest: '' };
  const aborted = { ...never, outcome: 'aborted' };
  assert.equal(comparisonLine({ ...compared, a: aborted, yearsLess: '' }, limits, english),
    'Plan B, 4 years of study: repaid in 3 years, 60.20 paid. Under plan A, the debt is not repaid in 50 years.');
  assert.equal(comparisonLine({ ...compared, b: never, yearsLess: '' }, limits, english),
    'Plan B, 4 years of study: never repaid.');
  assert.equal(comparisonLine({ ...compared, a: never, b: aborted, yearsLess: '' }, limits, english),
    'Plan B, 4 years of study: not repaid in 50 years; under plan A, the debt is not repaid either.');
  assert.deepEqual(['-1.72', '1234.50', '0.00', '0.50', '-1', '3', '0'].map((text) => differenceText(text, english)),
    ['-1.72', '+1,234.50', '0.00', '+0.50', '-1', '+3', '0']);
});

test('a row not repaid asked to clear within the limit gives that payment once', () => {
  // Rate 0, loan 1000, payment 1: 4000 owed, cleared within 50 years by 80.00.
  const summary = { years: 4, outcome: 'aborted', debtLeft: '3950.00', payment50: '80.00', lastYear: 0 };
  const clearing = { payment: '80.00', verdict: '' };
  const terms = (clearInYears) => summaryEntries(summary, clearing, clearInYears, limits, english)
    .map(([term, shown]) => `${term}: ${shown}`);
  const within50 = terms('50').filter((entry) => entry.includes('80.00'));
  assert.equal(within50.length, 1, within50.join('\n'));
  // Within fewer years it is another payment, given beside it.
  assert.equal(terms('10').length, terms('50').length + 1);
  // A row repaid (a payment of 100: 40 years) gives no payment within the
  // limit of its own: asked for 50 years, the clearing payment is given.
  const repaid = { years: 4, outcome: 'repaid', paymentYears: '40', total: '4000.00', interest: '0.00', lastYear: 0 };
  assert.deepEqual(summaryEntries(repaid, clearing, '50', limits, english).at(-1),
    ['Yearly payment that would repay the debt at graduation within 50 years', '80.00', '80.00']);
});
