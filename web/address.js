// The page's address: the figures as texts (rate, loan, payment, clear_in)
// and the chosen length of study (years). It always holds what the page
// shows: a figure that was read, in its plain form (loan=1000, whatever
// the language it was typed in), so that a link means the same figures in
// every language; a text the page did not take, as it stands, so that the
// link shows the same message.
import { allNames, fieldNames } from './answer.js';

// The texts of an address's query: { texts: { name: text }, years }.
export function readAddress(search) {
  const parameters = new URLSearchParams(search);
  const texts = {};
  for (const name of allNames) {
    const value = parameters.get(name);
    if (value !== null) {
      texts[name] = value;
    }
  }
  return { texts, years: parameters.get('years') ?? '' };
}

// The query for the page's state: each field's text as the page read it
// (texts), which of them still hold the address's text (fromAddress), the
// plain forms of the figures read (figures, from the answer) and the
// years text. The three figures always stand in it; clear_in and years
// when they are not empty.
export function addressFor({ texts, fromAddress, figures, years }) {
  const parameters = new URLSearchParams();
  for (const name of allNames) {
    const text = texts[name] ?? '';
    const figure = figures[name];
    const value = fromAddress[name] || figure === undefined ? text : figure.plain;
    if (fieldNames.includes(name) || value !== '') {
      parameters.set(name, value);
    }
  }
  if (years !== '') {
    parameters.set('years', years);
  }
  return `?${parameters}`;
}
