// The extra payments as the page holds them: one text for the calculator,
// a line for each payment with its year of repayment and its amount,
// separated by a tab; as rows [year, amount] for the fields that edit
// them; and in the address as YEAR:AMOUNT,YEAR:AMOUNT.

// The rows of the extra payments' text: [[year, amount]], none for ''.
export function extraRows(text) {
  return text === '' ? [] : text.split('\n').map((line) => {
    const tab = line.indexOf('\t');
    return tab === -1 ? [line, ''] : [line.slice(0, tab), line.slice(tab + 1)];
  });
}

// The text of rows [[year, amount]]. A field holds no line break or tab,
// so none is kept from one.
export function extraText(rows) {
  const clean = (text) => text.replace(/[\t\r\n]/g, '');
  return rows.map(([year, amount]) => `${clean(year)}\t${clean(amount)}`).join('\n');
}

// The address's form of the extra payments' text: YEAR:AMOUNT for each
// payment, separated by commas; a payment with neither left out.
export function addressExtras(text) {
  return extraRows(text).filter(([year, amount]) => `${year}${amount}`.trim() !== '')
    .map(([year, amount]) => (amount === '' ? year : `${year}:${amount}`)).join(',');
}

// The extra payments' text from the address's form.
export function extrasFromAddress(value) {
  if (value === '') {
    return '';
  }
  return extraText(value.split(',').map((item) => {
    const colon = item.indexOf(':');
    return colon === -1 ? [item, ''] : [item.slice(0, colon), item.slice(colon + 1)];
  }));
}
