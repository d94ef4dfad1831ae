// The page's address: the figures as texts (rate, loan, payment, clear_in,
// start, rate_b, loan_b, payment_b), the chosen length of study (years)
// and the page's language (lang), so that a link opens as it was shared. It always holds what the page
// shows: a figure that was read, in its plain form (loan=1000, whatever
// the language it was typed in), so that a link means the same figures in
// every language; a text the page did not take, as it stands, so that the
// link shows the same message.
import { allNames, fieldNames } from './answer.js';

// The texts of an address's query: { texts: { name: text }, years,
// language } (language '' where the address names none).
export function readAddress(search) {
  const parameters = new URLSearchParams(search);
  const texts = {};
  for (const name of allNames) {
    const value = parameters.get(name);
    if (value !== null) {
      texts[name] = value;
    }
  }
  return { texts, years: parameters.get('years') ?? '', language: parameters.get('lang') ?? '' };
}

// The query for the page's state: each field's text as the page read it
// (texts), which of them still hold the address's text (fromAddress), the
// plain forms of the figures read (figures, from the answer), the years
// text and the language's code. The three figures always stand in it; the
// others when they are not empty.
export function addressFor({ texts, fromAddress, figures, years, language = '' }) {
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
  if (language !== '') {
    parameters.set('lang', language);
  }
  return `?${parameters}`;
}
