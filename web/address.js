// The page's address: the figures as texts (the calculator's fields, by
// their names: rate=, loan=, ...), the chosen length of study (years)
// and the page's language (lang), so that a link opens as it was shared. It always holds what the page
// shows: a figure that was read, in its plain form (loan=1000, whatever
// the language it was typed in), so that a link means the same figures in
// every language; a text the page did not take, as it stands, so that the
// link shows the same message.

import { addressExtras, extrasFromAddress, holdsExtras } from './extra-rows.js';

// The language an address names; '' where it names none.
export function addressLanguage(search) {
  return new URLSearchParams(search).get('lang') ?? '';
}

// The texts of an address's query for the fields named ({ all } of the
// contract's names): { texts: { name: text }, years, language } (language
// '' where the address names none).
export function readAddress(search, names) {
  const parameters = new URLSearchParams(search);
  const texts = {};
  for (const name of names.all) {
    const value = parameters.get(name);
    if (value !== null) {
      // The extra payments stand as YEAR:AMOUNT,YEAR:AMOUNT; a second
      // extra= adds its payments to the first's.
      texts[name] = holdsExtras(names, name) ? extrasFromAddress(parameters.getAll(name)) : value;
    }
  }
  return { texts, years: parameters.get('years') ?? '', language: addressLanguage(search) };
}

// The query for the page's state: each field's text as the page read it
// (texts), which of them still hold the address's text (fromAddress), the
// plain forms of the figures read (figures, from the answer), the years
// text and the language's code, for the fields named (the contract's
// names). The three figures always stand in it; the others when they are
// not empty.
export function addressFor({ texts, fromAddress, figures, years, language = '' }, names) {
  const parameters = new URLSearchParams();
  for (const name of names.all) {
    const text = texts[name] ?? '';
    const figure = figures[name];
    let value = fromAddress[name] || figure === undefined ? text : figure.plain;
    if (holdsExtras(names, name) && value === text) {
      value = addressExtras(text);
    }
    if (names.figures.includes(name) || value !== '') {
      parameters.set(name, value);
    }
  }
  if (years !== '') {
    parameters.set('years', years);
  }
  if (language !== '') {
    parameters.set('lang', language);
  }
  // Commas and colons need no escape in a query: extra=2:1000,9:50 reads
  // as it is meant.
  return `?${parameters}`.replace(/%2C/g, ',').replace(/%3A/g, ':');
}
