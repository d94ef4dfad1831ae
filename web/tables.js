// The tables and the summary, placed in the page from the answer's records.
import { element, shownElement } from './elements.js';
import { readable } from './numbers.js';
import { differenceText, rowVerdictWords, verdictWords, yearName } from './words.js';

// The short labels of the rows of two lines on a phone.
const shortLabels = {
  'Graduation debt': 'Debt',
  'Payment years': 'Years',
  'Total paid': 'Paid',
  'Yearly payment': 'Payment',
  'Plan A: payment years': 'A: years',
  'Plan A: total paid': 'A: paid',
  'Plan B: payment years': 'B: years',
  'Plan B: total paid': 'B: paid',
  'Years, B less A': 'Years ±',
  'Total paid, B less A': 'Paid ±',
  'Interest, B less A': 'Interest ±',
};

// A table cell, with its column's heading for the narrow layout (and a
// shorter one where the row's figures share lines).
function cell(label, shown, consoleText = shown, attributes = {}) {
  return shownElement('td', shown, consoleText, {
    'data-label': label, 'data-short': shortLabels[label] ?? '', ...attributes,
  });
}

function amountCell(label, text, locale, attributes = {}) {
  return cell(label, readable(text, locale), text, attributes);
}

// The rows for each length of study; `choose(years)` when one is chosen.
export function showTable(rows, chosenYears, choose, limits, locale) {
  const body = document.querySelector('#table tbody');
  body.replaceChildren();
  for (const row of rows) {
    const line = element('tr');
    const first = element('td', undefined, { 'data-label': 'Study years' });
    const chosen = row.years === chosenYears;
    const button = element('button', String(row.years), {
      type: 'button',
      'aria-label': `${row.years} study years: show the schedule`,
      'aria-pressed': String(chosen),
    });
    button.addEventListener('click', () => choose(row.years));
    first.append(button);
    line.append(first, amountCell('Graduation debt', row.debt, locale));
    if (row.outcome === 'repaid') {
      line.append(cell('Payment years', row.paymentYears), amountCell('Total paid', row.total, locale));
    } else {
      line.append(cell('Outcome', rowVerdictWords(row.outcome, row.debtLeft, limits, locale), row.verdict,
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
export function showSummary(years, entries, chosen) {
  document.getElementById('summary-heading').textContent = `${years} study years in brief`;
  document.getElementById('summary-hint').hidden = chosen;
  const list = document.getElementById('summary-list');
  list.replaceChildren();
  for (const [term, shown, consoleText] of entries) {
    list.append(element('dt', term), shownElement('dd', shown, consoleText));
  }
}

// The payments that clear each row.
export function showClearing(clearing, locale) {
  const body = document.querySelector('#clear-in tbody');
  body.replaceChildren();
  for (const row of clearing) {
    const line = element('tr');
    line.append(cell('Study years', row.years), amountCell('Graduation debt', row.debt, locale));
    if (row.verdict) {
      line.append(cell('Yearly payment', row.verdict, row.verdict, { colspan: '3', class: 'verdict' }));
    } else {
      line.append(amountCell('Yearly payment', row.payment, locale), cell('Payment years', row.paymentYears),
        amountCell('Total paid', row.total, locale));
    }
    body.append(line);
  }
}

// The chosen row's year-by-year schedule, with its totals and outcome.
export function showSchedule(schedule, summary, limits, locale) {
  document.getElementById('schedule-heading').textContent = `Schedule for ${summary.years} study years`;
  const body = document.querySelector('#schedule tbody');
  body.replaceChildren();
  for (const year of schedule.years) {
    const row = element('tr', undefined, { class: year.phase });
    row.append(cell('Year', yearName(year)), cell('Phase', year.phase),
      amountCell('Borrowed', year.borrowed, locale), amountCell('Paid', year.paid, locale),
      amountCell('Debt', year.debt, locale));
    body.append(row);
  }
  const foot = document.querySelector('#schedule tfoot');
  foot.replaceChildren();
  const totals = element('tr');
  totals.append(element('th', 'Total', { scope: 'row', colspan: '2' }),
    amountCell('Borrowed', schedule.borrowed, locale), amountCell('Paid', schedule.paid, locale),
    cell('Debt', '', '', { class: 'empty' }));
  foot.append(totals);
  const closing = element('tr');
  if (schedule.verdict) {
    closing.append(cell('Outcome', verdictWords(summary.outcome, summary.debtLeft, limits, locale),
      schedule.verdict, { colspan: '5', class: 'verdict' }));
  } else {
    closing.append(element('th', 'Interest paid', { scope: 'row', colspan: '3' }),
      amountCell('Interest paid', schedule.interest, locale, { colspan: '2', class: 'no-label' }));
  }
  foot.append(closing);
}

// Both plans for each length of study, and plan B less plan A where both
// repay; every figure with the calculator's text in data-value.
export function showComparison(comparison, locale) {
  const body = document.querySelector('#compare tbody');
  body.replaceChildren();
  const figure = (label, shown, text) => cell(label, shown, text, { 'data-value': text });
  for (const row of comparison) {
    const line = element('tr');
    line.append(cell('Study years', row.years));
    for (const [name, plan] of [['A', row.a], ['B', row.b]]) {
      if (plan.outcome === 'repaid') {
        line.append(figure(`Plan ${name}: payment years`, plan.paymentYears, plan.paymentYears),
          figure(`Plan ${name}: total paid`, readable(plan.total, locale), plan.total));
      } else {
        line.append(cell(`Plan ${name}: payment years`, 'Not repaid', 'Not repaid',
          { colspan: '2', class: 'verdict aborted' }));
      }
    }
    if (row.yearsLess === '') {
      line.append(cell('Years, B less A', '', '', { colspan: '3', class: 'empty' }));
    } else {
      line.append(figure('Years, B less A', differenceText(row.yearsLess, locale), row.yearsLess),
        figure('Total paid, B less A', differenceText(row.totalLess, locale), row.totalLess),
        figure('Interest, B less A', differenceText(row.interestLess, locale), row.interestLess));
    }
    body.append(line);
  }
}
