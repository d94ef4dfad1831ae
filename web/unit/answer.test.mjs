// The calculator's lines read into records.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { clearingFor, parseAnswer, parseLimits } from '../answer.js';
import { parseDescription } from '../contract.js';

// The calculator's own description (a C++ test keeps this copy its own).
const contract = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));

test('the limits line, and nothing else taken for it', () => {
  assert.deepEqual(parseLimits('limits\t4\t10\t50\t30\t1000000000\t1900\t2200\t20\n', contract), {
    firstStudyYears: 4, lastStudyYears: 10, maxPaymentYears: 50, maxRate: 30, maxAmount: 1e9,
    firstCalendarYear: 1900, lastCalendarYear: 2200, maxRise: 20,
  });
  assert.throws(() => parseLimits('row\t4\t10\t50\t30\t1000000000\n', contract), /not the calculator's limits: row/);
});

// The worked example, 4 study years chosen, clear within 10 (lines as the
// calculator writes them; two rows and four years stand for the rest).
const workedExample = [
  'figure\trate\t10', 'figure\tloan\t1000\tdiffer', 'figure\tpayment\t20', 'figure\tclear_in\t10',
  'error\tclear_in\tnot_whole_in_range\tx\t1\t50',
  'error\tloan\tnot_a_number\t-\t0\t1000000000\tunfinished',
  'study_years\t4',
  'row\t4\t51.05\trepaid\t4\t61.92\t\t',
  'row\t10\t175.31\tgrowing\t\t\t9.00\tThe debt keeps on growing.',
  'summary\t4\trepaid\t4\t61.92\t21.92\t\t',
  'last_year\t2033',
  'year\t1\tstudy\t10.00\t\t11.00\t11\t2026',
  'year\t5\trepayment\t\t20.00\t36.16\t36.1561\t2030',
  'total\t40.00\t61.92\t21.92',
  'verdict\tThe debt keeps on growing.',
  'compare\t4\trepaid\t4\t61.92\t21.92\trepaid\t3\t60.20\t20.20\t-1\t-1.72\t-1.72',
  'compare\t5\trepaid\t5\t86.05\t26.05\tgrowing\t\t\t\t\t\t',
  'clear\t4\t51.05\t8.31\t10\t83.07',
  'clear\t5\t1e300\t\t\t\tNo payment in whole cents repays it.',
  'unknown\tline',
].join('\n');

test('each line becomes its record', () => {
  const answer = parseAnswer(`${workedExample}\n`, contract);
  assert.deepEqual(answer.figures, {
    rate: { plain: '10', differ: false },
    loan: { plain: '1000', differ: true },
    payment: { plain: '20', differ: false },
    clear_in: { plain: '10', differ: false },
  });
  assert.deepEqual(answer.errors, {
    clear_in: {
      field: 'clear_in', kind: 'years', code: 'not_whole_in_range', text: 'x', low: '1', high: '50', unfinished: false,
    },
    loan: { field: 'loan', kind: 'amount', code: 'not_a_number', text: '-', low: '0', high: '1000000000', unfinished: true },
  });
  assert.equal(answer.studyYears, 4);
  assert.deepEqual(answer.rows, [
    { years: 4, debt: '51.05', outcome: 'repaid', paymentYears: '4', total: '61.92', debtLeft: '', verdict: '',
      yearsSaved: '', interestSaved: '' },
    { years: 10, debt: '175.31', outcome: 'growing', paymentYears: '', total: '', debtLeft: '9.00',
      verdict: 'The debt keeps on growing.', yearsSaved: '', interestSaved: '' },
  ]);
  assert.deepEqual(answer.summary, {
    years: 4, outcome: 'repaid', paymentYears: '4', total: '61.92', interest: '21.92', debtLeft: '', payment50: '',
    lastYear: 2033, yearsSaved: '', interestSaved: '', levelOutcome: '', notMade: [],
  });
  assert.deepEqual(answer.schedule, {
    years: [
      { year: 1, phase: 'study', borrowed: '10.00', paid: '', debt: '11.00', debtValue: 11, calendar: 2026, extra: '' },
      { year: 5, phase: 'repayment', borrowed: '', paid: '20.00', debt: '36.16', debtValue: 36.1561, calendar: 2030,
        extra: '' },
    ],
    borrowed: '40.00', paid: '61.92', extraTotal: '', interest: '21.92', verdict: 'The debt keeps on growing.',
    extras: false,
  });
  assert.deepEqual(answer.clearing, [
    { years: 4, debt: '51.05', payment: '8.31', paymentYears: '10', total: '83.07', verdict: '' },
    { years: 5, debt: '1e300', payment: '', paymentYears: '', total: '',
      verdict: 'No payment in whole cents repays it.' },
  ]);
  assert.deepEqual(answer.comparison, [
    { years: 4, a: { outcome: 'repaid', paymentYears: '4', total: '61.92', interest: '21.92' },
      b: { outcome: 'repaid', paymentYears: '3', total: '60.20', interest: '20.20' },
      yearsLess: '-1', totalLess: '-1.72', interestLess: '-1.72' },
    { years: 5, a: { outcome: 'repaid', paymentYears: '5', total: '86.05', interest: '26.05' },
      b: { outcome: 'growing', paymentYears: '', total: '', interest: '' },
      yearsLess: '', totalLess: '', interestLess: '' },
  ]);
  assert.equal(clearingFor(answer, 5).verdict, 'No payment in whole cents repays it.');
  assert.equal(clearingFor(answer, 4).payment, '8.31');
  assert.equal(clearingFor(answer, 6), null);
});

test('a schedule without its totals has them empty; without a first year, no calendar years', () => {
  assert.deepEqual(parseAnswer('year\t1\tstudy\t10.00\t\t11.00\t11\t\n', contract).schedule, {
    years: [{ year: 1, phase: 'study', borrowed: '10.00', paid: '', debt: '11.00', debtValue: 11, calendar: 0,
      extra: '' }],
    borrowed: '', paid: '', extraTotal: '', interest: '', verdict: '', extras: false,
  });
});

// A plan's lines, as the calculator writes them for 300 a year and 200
// more in the first year of repayment, with one in year 9 never made.
test('a plan: what it saves, each year\'s extra payment and those never made', () => {
  const answer = parseAnswer([
    'figure\textra\t1:200,9:50',
    'row\t4\t1000.00\trepaid\t3\t1000.00\t\t\t1\t0.00',
    'summary\t4\trepaid\t3\t1000.00\t0.00\t\t\t1\t0.00\trepaid',
    'not_made\t9 12',
    'year\t5\trepayment\t\t300.00\t500.00\t500\t\t200.00',
    'year\t6\trepayment\t\t300.00\t200.00\t200\t',
    'total\t1000.00\t800.00\t0.00\t200.00',
  ].join('\n'), contract);
  assert.deepEqual(answer.figures.extra, { plain: '1:200,9:50', differ: false });
  assert.equal(answer.rows[0].yearsSaved, '1');
  assert.equal(answer.rows[0].interestSaved, '0.00');
  assert.equal(answer.summary.levelOutcome, 'repaid');
  assert.deepEqual(answer.summary.notMade, [9, 12]);
  assert.deepEqual(answer.schedule.years.map((year) => year.extra), ['200.00', '']);
  assert.equal(answer.schedule.extras, true);
  // The regular payments' sum and the extra payments' apart.
  assert.equal(answer.schedule.paid, '800.00');
  assert.equal(answer.schedule.extraTotal, '200.00');
});

test('an answer without figures has no rows, summary or schedule', () => {
  const answer = parseAnswer('error\trate\tnot_a_number\t\t0\t30\n', contract);
  assert.deepEqual(answer.rows, []);
  assert.equal(answer.summary, null);
  assert.equal(answer.schedule, null);
  assert.equal(answer.studyYears, 0);
});

// The records carry the columns the calculator describes, whatever they
// are: a column it adds reaches the page with no list here to extend.
test('each record has the description\'s columns, a column added among them', () => {
  const extended = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8')
    .replace('record\tclear\tyears', 'record\tclear\tfirst_year\tyears')
    .replace('\tinterest_less\n', '\tinterest_less\ta_rise\tb_rise\n')
    .replace('record\tyear\t', 'record\tyear\tnote\t'));
  const answer = parseAnswer([
    'clear\t2026\t4\t51.05\t8.31\t10\t83.07',
    'compare\t4\trepaid\t4\t61.92\t21.92\trepaid\t3\t60.20\t20.20\t-1\t-1.72\t-1.72\t0\t2.5',
    'year\tnew\t1\tstudy\t10.00\t\t11.00\t11\t',
  ].join('\n'), extended);
  assert.deepEqual(answer.clearing, [
    { firstYear: '2026', years: 4, debt: '51.05', payment: '8.31', paymentYears: '10', total: '83.07', verdict: '' },
  ]);
  assert.deepEqual(answer.comparison[0].a, { outcome: 'repaid', paymentYears: '4', total: '61.92', interest: '21.92',
    rise: '0' });
  assert.equal(answer.comparison[0].b.rise, '2.5');
  assert.equal(answer.comparison[0].yearsLess, '-1');
  assert.equal(answer.schedule.years[0].note, 'new');
  assert.equal(answer.schedule.years[0].year, 1);
});
