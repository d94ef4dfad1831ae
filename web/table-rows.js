// What each table shows, without the page: its rows and their cells, each
// cell with its text as shown, the calculator's text (value), its
// column's heading for the narrow layout (label, and a shorter one where
// a row's figures share lines: short) and its attributes. tables.js
// places them.
import { readable } from './numbers.js';
import {
  clearingWords, differenceText, noPlan, rowVerdictWords, verdictWords, yearName,
} from './words.js';

// The short labels of the rows of two lines on a phone, by the column's
// key.
const shortKeys = {
  'column.graduationDebt': 'short.debt',
  'column.paymentYears': 'short.years',
  'column.totalPaid': 'short.paid',
  'column.yearlyPayment': 'short.payment',
  'column.firstPayment': 'short.firstPayment',
  'column.planAYears': 'short.planAYears',
  'column.planATotal': 'short.planATotal',
  'column.planBYears': 'short.planBYears',
  'column.planBTotal': 'short.planBTotal',
  'column.yearsLess': 'short.yearsLess',
  'column.totalLess': 'short.totalLess',
  'column.interestLess': 'short.interestLess',
  'column.extra': 'short.extra',
};

// The cells of a table in the reader's language, amounts grouped.
function cellsIn({ locale, say }) {
  const cell = (column, shown, value = shown, attributes = {}) => ({
    label: say(column), short: shortKeys[column] ? say(shortKeys[column]) : '', shown: String(shown),
    value: String(value), attributes,
  });
  const amountCell = (column, text, attributes = {}) => cell(column, readable(text, locale), text, attributes);
  return { cell, amountCell };
}

// The rows for each length of study: { years, chosen, button (its
// accessible name), label (the first cell's), cells }.
export function tableRows(rows, chosenYears, limits, words) {
  const { cell, amountCell } = cellsIn(words);
  return rows.map((row) => {
    const cells = [amountCell('column.graduationDebt', row.debt)];
    if (row.outcome === 'repaid') {
      cells.push(cell('column.paymentYears', row.paymentYears), amountCell('column.totalPaid', row.total));
    } else {
      cells.push(cell('column.outcome', rowVerdictWords(row.outcome, row.debtLeft, limits, words), row.verdict,
        { colspan: '2', class: `verdict ${row.outcome}` }));
    }
    return {
      years: row.years, chosen: row.years === chosenYears, button: words.say('table.showSchedule', { count: row.years }),
      label: words.say('column.studyYears'), cells,
    };
  });
}

// The payments that clear each row: a list of cells for each. Under a
// plan (words.js planOf) the payment is its first payment, and one of 0.00
// says the extra payments alone repay the debt.
export function clearingRows(clearing, words, plan = noPlan) {
  const { cell, amountCell } = cellsIn(words);
  const { column } = clearingWords(plan, words);
  return clearing.map((row) => {
    const cells = [cell('column.studyYears', row.years), amountCell('column.graduationDebt', row.debt)];
    if (row.verdict) {
      cells.push(cell(column, words.say('clearing.none'), row.verdict,
        { colspan: '3', class: 'verdict' }));
    } else {
      const alone = plan.extras && /^0\.00$/.test(row.payment);
      cells.push(alone ? cell(column, words.say('clearing.extrasAlone'), row.payment) : amountCell(column, row.payment),
        cell('column.paymentYears', row.paymentYears), amountCell('column.totalPaid', row.total));
    }
    return cells;
  });
}

// The chosen row's year-by-year schedule: { heading, years: [{ phase,
// cells }], totals (the borrowed, paid and extra payments' sums under
// their columns),
// closing: { interest: cell } where the row was repaid, else { verdict:
// cell } }.
export function scheduleRows(schedule, summary, limits, words) {
  const { cell, amountCell } = cellsIn(words);
  const { say } = words;
  // A plan's extra payments in a column of their own, before the debt.
  const { extras } = schedule;
  const extraCells = (year) => (extras ? [amountCell('column.extra', year.extra ?? '')] : []);
  return {
    heading: say('heading.scheduleFor', { count: summary.years }),
    extras,
    years: schedule.years.map((year) => ({
      phase: year.phase,
      cells: [cell('column.year', yearName(year)),
        cell('column.phase', say(year.phase === 'study' ? 'phase.study' : 'phase.repayment'), year.phase),
        amountCell('column.borrowed', year.borrowed), amountCell('column.paid', year.paid), ...extraCells(year),
        amountCell('column.debt', year.debt)],
    })),
    total: say('schedule.total'),
    totals: [amountCell('column.borrowed', schedule.borrowed), amountCell('column.paid', schedule.paid),
      ...(extras ? [amountCell('column.extra', schedule.extraTotal)] : []),
      cell('column.debt', '', '', { class: 'empty' })],
    closing: schedule.verdict
      ? { verdict: cell('column.outcome', verdictWords(summary.outcome, summary.debtLeft, limits, words),
        schedule.verdict, { colspan: extras ? '6' : '5', class: 'verdict' }) }
      : { term: say('schedule.interestPaid'),
        interest: amountCell('schedule.interestPaid', schedule.interest,
          { colspan: extras ? '3' : '2', class: 'no-label' }) },
  };
}

// Both plans for each length of study, and plan B less plan A where both
// repay, with a sign where B has more; every figure with the calculator's
// text in data-value.
export function comparisonRows(comparison, words) {
  const { cell } = cellsIn(words);
  const { locale, say } = words;
  const figure = (column, shown, text) => cell(column, shown, text, { 'data-value': text });
  return comparison.map((row) => {
    const cells = [cell('column.studyYears', row.years)];
    for (const [years, total, plan] of [['column.planAYears', 'column.planATotal', row.a],
      ['column.planBYears', 'column.planBTotal', row.b]]) {
      if (plan.outcome === 'repaid') {
        cells.push(figure(years, plan.paymentYears, plan.paymentYears),
          figure(total, readable(plan.total, locale), plan.total));
      } else {
        const notRepaid = say('compare.notRepaidCell');
        cells.push(cell(years, notRepaid, notRepaid, { colspan: '2', class: 'verdict aborted' }));
      }
    }
    if (row.yearsLess === '') {
      cells.push(cell('column.yearsLess', '', '', { colspan: '3', class: 'empty' }));
    } else {
      cells.push(figure('column.yearsLess', differenceText(row.yearsLess, locale), row.yearsLess),
        figure('column.totalLess', differenceText(row.totalLess, locale), row.totalLess),
        figure('column.interestLess', differenceText(row.interestLess, locale), row.interestLess));
    }
    return cells;
  });
}
