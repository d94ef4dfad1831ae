// The extra payments as the page holds them: one text for the calculator,
// a line for each payment with its year of repayment and its amount,
// separated by a tab; as rows [year, amount] for the fields that edit
// them; and in the address as YEAR:AMOUNT,YEAR:AMOUNT.

// Whether a field holds extra payments, as its kind in the contract says
// (`names` the contract's: contract.js).
export function holdsExtras(names, name) {
  return names.kinds[name] === 'extras';
}

// The fields that hold extra payments: plan A's and plan B's.
export function extraFieldNames(names) {
  return names.all.filter((name) => holdsExtras(names, name));
}

// The most rows a plan's extra payments have: one for each year of
// repayment (the calculator's limits' maxPaymentYears), and a longer
// list is refused.
export const maxExtraRows = 50;

// The rows of the extra payments' text: [[year, amount]], none for ''.
export function extraRows(text) {
  return text === '' ? [] : text.split('\n').map((line) => {
    const tab = line.indexOf('\t');
    return tab === -1 ? [line, ''] : [line.slice(0, tab), line.slice(tab + 1)];
  });
}

// The text of rows [[year, amount]]. A tab or line break inside a year or
// an amount would split it; it stands as its visible picture (U+2409 for a
// tab), so that the calculator refuses it as it stands, never read as
// another number: "2\t3" is no year 23.
export function extraText(rows) {
  const visible = (text) => text.replace(/[\t\n\r]/g, (character) => String.fromCharCode(0x2400 + character.charCodeAt(0)));
  return rows.map(([year, amount]) => `${visible(year)}\t${visible(amount)}`).join('\n');
}

// The address's form of the extra payments' text: YEAR:AMOUNT for each
// payment, separated by commas; a payment with neither left out.
export function addressExtras(text) {
  return extraRows(text).filter(([year, amount]) => `${year}${amount}`.trim() !== '')
    .map(([year, amount]) => (amount === '' ? year : `${year}:${amount}`)).join(',');
}

// The extra payments' text from the address's form: from each extra=
// the address holds, in its order (URLSearchParams getAll), none dropped.
export function extrasFromAddress(values) {
  const value = [values].flat().filter((given) => given !== '').join(',');
  if (value === '') {
    return '';
  }
  return extraText(value.split(',').map((item) => {
    const colon = item.indexOf(':');
    return colon === -1 ? [item, ''] : [item.slice(0, colon), item.slice(colon + 1)];
  }));
}
