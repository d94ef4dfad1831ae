// A plan's extra payments' fields (plan A's extra, plan B's extra_b): a
// row for each, its year of repayment, its amount and a button that
// removes it, each named with the row's number and, for plan B's, the
// plan, and each field with its own limits over it.
import { extraLimitTexts } from './words.js';

function makeRow() {
  const row = document.createElement('li');
  row.className = 'extra-row';
  for (const part of [0, 1]) {
    const box = document.createElement('div');
    box.className = 'extra-field';
    const label = document.createElement('label');
    const fieldLimits = document.createElement('span');
    fieldLimits.className = 'limits';
    const input = document.createElement('input');
    Object.assign(input, { type: 'text', spellcheck: false, autocomplete: 'off' });
    input.inputMode = part === 0 ? 'numeric' : 'decimal';
    input.dataset.part = String(part);
    box.append(label, fieldLimits, input);
    row.append(box);
  }
  const remove = document.createElement('button');
  remove.type = 'button';
  remove.className = 'remove-extra';
  row.append(remove);
  return row;
}

// Labels and ids by the row's place (`index`, from 0), so that they follow
// a removal.
function nameRow(row, index, fieldName, planB, limits, words) {
  const n = index + 1;
  const shownLimits = extraLimitTexts(limits, words);
  row.querySelectorAll('input').forEach((input, part) => {
    const which = part === 0 ? 'year' : 'amount';
    input.id = `${fieldName}-${which}-${n}`;
    input.dataset.index = String(index);
    // The field's limits, then the extra payments' message, read with it.
    const fieldLimits = input.previousElementSibling;
    fieldLimits.id = `${input.id}-limits`;
    fieldLimits.textContent = shownLimits[which];
    input.setAttribute('aria-describedby', `${fieldLimits.id} ${fieldName}-error`);
    const label = fieldLimits.previousElementSibling;
    label.htmlFor = input.id;
    const key = planB ? ['label.extraYear_b', 'label.extraAmount_b'] : ['label.extraYear', 'label.extraAmount'];
    label.textContent = words.say(key[part], { n });
  });
  const remove = row.querySelector('button');
  remove.dataset.remove = String(index);
  remove.textContent = words.say(planB ? 'button.removeExtra_b' : 'button.removeExtra', { n });
}

// Shows the rows ({ rows: [[year, amount]], full, planB }, page-state.js
// controlsView) of the field named `fieldName`; `relabel` words them again.
export function showExtraRows(fieldName, { rows, full, planB }, relabel, limits, words) {
  const list = document.getElementById(`${fieldName}-rows`);
  while (list.children.length > rows.length) {
    list.lastElementChild.remove();
  }
  while (list.children.length < rows.length) {
    list.append(makeRow());
    nameRow(list.lastElementChild, list.children.length - 1, fieldName, planB, limits, words);
  }
  [...list.children].forEach((row, index) => {
    if (relabel || row.querySelector('input').dataset.index !== String(index)) {
      nameRow(row, index, fieldName, planB, limits, words);
    }
    row.querySelectorAll('input').forEach((input, part) => {
      if (input.value !== rows[index][part]) {
        input.value = rows[index][part];
      }
    });
  });
  document.getElementById(`add-${fieldName}`).disabled = full;
}

// The year of the row at `row` (from 0), or the button that adds one for
// null.
export function focusExtraRow(fieldName, row) {
  const shown = row === null ? null : document.getElementById(`${fieldName}-rows`).children[row];
  (shown?.querySelector('input') ?? document.getElementById(`add-${fieldName}`)).focus();
}
