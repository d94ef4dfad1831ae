// The tables and the summary, placed in the page from the answer's records.
import { element, shownElement } from './elements.js';
import { readable } from './numbers.js';
import { differenceText, rowVerdictWords, verdictWords, yearName } from './words.js';

// The short labels of the rows of two lines on a phone, by the column's
// key.
const shortKeys = {
  'column.graduationDebt': 'short.debt',
  'column.paymentYears': 'short.years',
  'column.totalPaid': 'short.paid',
  'column.yearlyPayment': 'short.payment',
  'column.planAYears': 'short.planAYears',
  'column.planATotal': 'short.planATotal',
  'column.planBYears': 'short.planBYears',
  'column.planBTotal': 'short.planBTotal',
  'column.yearsLess': 'short.yearsLess',
  'column.totalLess': 'short.totalLess',
  'column.interestLess': 'short.interestLess',
};

// The cells of a table in the reader's language: each with its column's
// heading for the narrow layout (and a shorter one where the row's figures
// share lines), amounts grouped.
function cellsIn({ locale, say }) {
  const cell = (column, shown, consoleText = shown, attributes = {}) => shownElement('td', shown, consoleText, {
    'data-label': say(column), 'data-short': shortKeys[column] ? say(shortKeys[column]) : '', ...attributes,
  });
  const amountCell = (column, text, attributes = {}) => cell(column, readable(text, locale), text, attributes);
  return { cell, amountCell };
}

// The rows for each length of study; `choose(years)` when one is chosen.
export function showTable(rows, chosenYears, choose, limits, words) {
  const { cell, amountCell } = cellsIn(words);
  const body = document.querySelector('#table tbody');
  body.replaceChildren();
  for (const row of rows) {
    const line = element('tr');
    const first = element('td', undefined, { 'data-label': words.say('column.studyYears') });
    const chosen = row.years === chosenYears;
    const button = element('button', String(row.years), {
      type: 'button',
      'aria-label': words.say('table.showSchedule', { count: row.years }),
      'aria-pressed': String(chosen),
    });
    button.addEventListener('click', () => choose(row.years));
    first.append(button);
    line.append(first, amountCell('column.graduationDebt', row.debt));
    if (row.outcome === 'repaid') {
      line.append(cell('column.paymentYears', row.paymentYears), amountCell('column.totalPaid', row.total));
    } else {
      line.append(cell('column.outcome', rowVerdictWords(row.outcome, row.debtLeft, limits, words), row.verdict,
        { colspan: '2', class: `verdict ${row.outcome}` }));
    }
    if (chosen) {
      line.classList.add('chosen');
    }
    body.append(line);
  }
}

// The chosen row in brief, from its entries (words.js summaryEntries); the
// hint that another row can be chosen until one is.
export function showSummary(years, entries, chosen, { say }) {
  document.getElementById('summary-heading').textContent = say('heading.summaryFor', { count: years });
  document.getElementById('summary-hint').hidden = chosen;
  const list = document.getElementById('summary-list');
  list.replaceChildren();
  for (const [term, shown, consoleText] of entries) {
    list.append(element('dt', term), shownElement('dd', shown, consoleText));
  }
}

// The payments that clear each row.
export function showClearing(clearing, words) {
  const { cell, amountCell } = cellsIn(words);
  const body = document.querySelector('#clear-in tbody');
  body.replaceChildren();
  for (const row of clearing) {
    const line = element('tr');
    line.append(cell('column.studyYears', row.years), amountCell('column.graduationDebt', row.debt));
    if (row.verdict) {
      line.append(cell('column.yearlyPayment', words.say('clearing.none'), row.verdict,
        { colspan: '3', class: 'verdict' }));
    } else {
      line.append(amountCell('column.yearlyPayment', row.payment), cell('column.paymentYears', row.paymentYears),
        amountCell('column.totalPaid', row.total));
    }
    body.append(line);
  }
}

// The chosen row's year-by-year schedule, with its totals and outcome.
export function showSchedule(schedule, summary, limits, words) {
  const { cell, amountCell } = cellsIn(words);
  const { say } = words;
  document.getElementById('schedule-heading').textContent = say('heading.scheduleFor', { count: summary.years });
  const body = document.querySelector('#schedule tbody');
  body.replaceChildren();
  for (const year of schedule.years) {
    const row = element('tr', undefined, { class: year.phase });
    row.append(cell('column.year', yearName(year)),
      cell('column.phase', say(year.phase === 'study' ? 'phase.study' : 'phase.repayment'), year.phase),
      amountCell('column.borrowed', year.borrowed), amountCell('column.paid', year.paid),
      amountCell('column.debt', year.debt));
    body.append(row);
  }
  const foot = document.querySelector('#schedule tfoot');
  foot.replaceChildren();
  const totals = element('tr');
  totals.append(element('th', say('schedule.total'), { scope: 'row', colspan: '2' }),
    amountCell('column.borrowed', schedule.borrowed), amountCell('column.paid', schedule.paid),
    cell('column.debt', '', '', { class: 'empty' }));
  foot.append(totals);
  const closing = element('tr');
  if (schedule.verdict) {
    closing.append(cell('column.outcome', verdictWords(summary.outcome, summary.debtLeft, limits, words),
      schedule.verdict, { colspan: '5', class: 'verdict' }));
  } else {
    closing.append(element('th', say('schedule.interestPaid'), { scope: 'row', colspan: '3' }),
      amountCell('schedule.interestPaid', schedule.interest, { colspan: '2', class: 'no-label' }));
  }
  foot.append(closing);
}

// Both plans for each length of study, and plan B less plan A where both
// repay; every figure with the calculator's text in data-value.
export function showComparison(comparison, words) {
  const { cell } = cellsIn(words);
  const { locale, say } = words;
  const body = document.querySelector('#compare tbody');
  body.replaceChildren();
  const figure = (column, shown, text) => cell(column, shown, text, { 'data-value': text });
  for (const row of comparison) {
    const line = element('tr');
    line.append(cell('column.studyYears', row.years));
    for (const [years, total, plan] of [['column.planAYears', 'column.planATotal', row.a],
      ['column.planBYears', 'column.planBTotal', row.b]]) {
      if (plan.outcome === 'repaid') {
        line.append(figure(years, plan.paymentYears, plan.paymentYears),
          figure(total, readable(plan.total, locale), plan.total));
      } else {
        const notRepaid = say('compare.notRepaidCell');
        line.append(cell(years, notRepaid, notRepaid, { colspan: '2', class: 'verdict aborted' }));
      }
    }
    if (row.yearsLess === '') {
      line.append(cell('column.yearsLess', '', '', { colspan: '3', class: 'empty' }));
    } else {
      line.append(figure('column.yearsLess', differenceText(row.yearsLess, locale), row.yearsLess),
        figure('column.totalLess', differenceText(row.totalLess, locale), row.totalLess),
        figure('column.interestLess', differenceText(row.interestLess, locale), row.interestLess));
    }
    body.append(line);
  }
}
