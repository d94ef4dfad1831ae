// The tables and the summary, placed in the page from what table-rows.js
// makes of the answer's records.
import { element, shownElement } from './elements.js';
import { clearingRows, comparisonRows, scheduleRows, tableRows } from './table-rows.js';
import { clearingWords, noPlan } from './words.js';

// A cell as table-rows.js gives it: its text, the calculator's in
// data-value where the two differ, and its column's labels.
const cellElement = ({ label, short, shown, value, attributes }, name = 'td') => shownElement(name, shown, value,
  { 'data-label': label, 'data-short': short, ...attributes });

const lineOf = (cells, attributes = {}) => {
  const line = element('tr', undefined, attributes);
  line.append(...cells.map((cell) => cellElement(cell)));
  return line;
};

// The rows for each length of study; `choose(years)` when one is chosen.
export function showTable(rows, chosenYears, choose, limits, words) {
  const body = document.querySelector('#table tbody');
  body.replaceChildren();
  for (const row of tableRows(rows, chosenYears, limits, words)) {
    const first = element('td', undefined, { 'data-label': row.label });
    const button = element('button', String(row.years), {
      type: 'button', 'aria-label': row.button, 'aria-pressed': String(row.chosen),
    });
    button.addEventListener('click', () => choose(row.years));
    first.append(button);
    const line = lineOf(row.cells, row.chosen ? { class: 'chosen' } : {});
    line.prepend(first);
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

// The payments that clear each row, named for the plan (words.js planOf):
// the heading, the hint and the payment's column.
export function showClearing(clearing, words, plan = noPlan) {
  const named = clearingWords(plan, words);
  document.getElementById('clear-in-caption').textContent = named.heading;
  document.getElementById('clear-in-hint').textContent = named.hint;
  document.getElementById('clear-in-payment').textContent = words.say(named.column);
  document.querySelector('#clear-in tbody').replaceChildren(
    ...clearingRows(clearing, words, plan).map((cells) => lineOf(cells)));
}

// The chosen row's year-by-year schedule, with its totals and outcome.
export function showSchedule(schedule, summary, limits, words) {
  const shown = scheduleRows(schedule, summary, limits, words);
  document.getElementById('schedule-heading').textContent = shown.heading;
  document.getElementById('schedule-extra').hidden = !shown.extras;
  document.querySelector('.schedule-layout').classList.toggle('extras', shown.extras);
  document.querySelector('#schedule tbody').replaceChildren(
    ...shown.years.map((year) => lineOf(year.cells, { class: year.phase })));
  const totals = lineOf(shown.totals);
  totals.prepend(element('th', shown.total, { scope: 'row', colspan: '2' }));
  let closing;
  if (shown.closing.verdict) {
    closing = lineOf([shown.closing.verdict]);
  } else {
    closing = lineOf([shown.closing.interest]);
    closing.prepend(element('th', shown.closing.term, { scope: 'row', colspan: '3' }));
  }
  document.querySelector('#schedule tfoot').replaceChildren(totals, closing);
}

// Both plans for each length of study, and plan B less plan A where both
// repay.
export function showComparison(comparison, words) {
  document.querySelector('#compare tbody').replaceChildren(
    ...comparisonRows(comparison, words).map((cells) => lineOf(cells)));
}
