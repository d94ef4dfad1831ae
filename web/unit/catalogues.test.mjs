// The catalogues of the page's words: every language has every text of
// the English one with the same placeholders, the page uses every text
// and names none that is missing, and the language is chosen as the
// reader asked.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import {
  catalogues, chooseLanguage, numberLocale, placeholders, wordsFor,
} from '../language.js';
import { errorMessage } from '../words.js';

const english = catalogues.en;
const web = new URL('../', import.meta.url);
const read = (name) => readFileSync(new URL(name, web), 'utf8');
// The page's own sources: its modules but the catalogues, and its page.
const scripts = readdirSync(web).filter((name) => name.endsWith('.js') && !name.startsWith('catalogue-'))
  .map((name) => [name, read(name)]);
const page = read('index.html');

// A text's forms: itself, or each of its forms by count.
const forms = (text) => (typeof text === 'object' ? Object.values(text) : [text]);

test('every catalogue has the English keys, no others, and the same placeholders in each form', () => {
  for (const [code, catalogue] of Object.entries(catalogues)) {
    assert.deepEqual(Object.keys(catalogue).sort(), Object.keys(english).sort(), code);
    for (const [key, text] of Object.entries(english)) {
      const expected = placeholders(forms(text)[0]);
      for (const form of forms(catalogue[key])) {
        assert.equal(typeof form, 'string', `${code} ${key}`);
        assert.notEqual(form.trim(), '', `${code} ${key}`);
        assert.deepEqual(placeholders(form), expected, `${code} ${key}: ${form}`);
      }
      if (typeof text === 'object') {
        assert.ok(Object.hasOwn(catalogue[key], 'other'), `${code} ${key} has no form "other"`);
      }
    }
  }
});

test('the page uses every English text, and every key it names is in the catalogue', () => {
  const sources = scripts.map(([, source]) => source).join('\n');
  const named = new Set([
    ...[...sources.matchAll(/'([a-z][A-Za-z]*\.[A-Za-z_0-9]+)'/g)].map((match) => match[1]),
    ...[...page.matchAll(/data-text="([^"]+)"/g)].map((match) => match[1]),
  ]);
  const prefixes = new Set(Object.keys(english).map((key) => key.split('.')[0]));
  for (const key of named) {
    // Other dotted texts (file names) are no keys.
    if (prefixes.has(key.split('.')[0])) {
      assert.ok(Object.hasOwn(english, key), `the page names ${key}, which no catalogue has`);
    }
  }
  for (const key of Object.keys(english)) {
    assert.ok(named.has(key), `the page does not use ${key}`);
  }
});

test('the page as served, before its script runs, says what the English catalogue says', () => {
  const elements = [...page.matchAll(/<(\w+)[^>]*data-text="([^"]+)"[^>]*>([^<]*)</g)];
  assert.ok(elements.length >= 30);
  for (const [, , key, text] of elements) {
    assert.equal(text.replace(/\s+/g, ' ').replaceAll('&amp;', '&'), english[key], key);
  }
  assert.match(page, new RegExp(`<title>${english['page.title']}</title>`));
  assert.ok(page.includes(`content="${english['page.description']}"`));
});

test('a text\'s placeholders, sorted', () => {
  assert.deepEqual(placeholders('{total} paid in {years}, {total}'), ['total', 'total', 'years']);
  assert.deepEqual(placeholders('{x} { y} {}'), ['x']);
  assert.deepEqual(placeholders('none'), []);
});

test('a text one catalogue lacks is said in English, never as its key', () => {
  const saved = catalogues.de['summary.total'];
  delete catalogues.de['summary.total'];
  try {
    assert.equal(wordsFor('de').say('summary.total'), 'Total paid');
  } finally {
    catalogues.de['summary.total'] = saved;
  }
  assert.equal(wordsFor('de').say('summary.total'), 'Insgesamt gezahlt');
  assert.throws(() => wordsFor('de').say('no.suchKey'), /no text for no.suchKey/);
});

test('placeholders filled, forms chosen by count in each language', () => {
  assert.equal(wordsFor('en').say('count.years', { count: 1 }), '1 year');
  assert.equal(wordsFor('en').say('count.years', { count: 4 }), '4 years');
  assert.equal(wordsFor('de').say('line.cleared', { years: wordsFor('de').say('count.years', { count: 10 }),
    payment: '8,31' }), 'Innerhalb von 10 Jahren getilgt mit 8,31 pro Jahr.');
  assert.equal(wordsFor('de').say('count.yearsApart', { count: 2 }), '2 Jahre');
  assert.equal(wordsFor('fr').say('count.years', { count: 1 }), '1 an');
  assert.equal(wordsFor('es').say('count.years', { count: 50 }), '50 años');
});

test('every message of the calculator in every language: its figure\'s name, the text, the limits', () => {
  const englishMarks = { decimal: '.', group: ',' };
  const error = (field, code, text, low, high) => ({ field, code, text, low, high });
  assert.equal(errorMessage(error('loan', 'above_limit', '2e9', '0', '1000000000'), englishMarks, wordsFor('en', 'en-US')),
    'the amount borrowed must be at most 1,000,000,000: "2e9"');
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), { decimal: ',', group: '.' },
    wordsFor('de', 'de-DE')), 'Keine Zahl: „x“ (schreiben Sie sie als 1.234,56 oder 1234.56)');
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), { decimal: '.', group: '' },
    wordsFor('en', 'en-US')), 'not a number: "x" (write it as 1234.56)');
  // The plain form alone only where the reader's marks are the plain form's.
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), englishMarks, wordsFor('en', 'en-US')),
    'not a number: "x" (write it as 1,234.56 or 1234.56)');
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), { decimal: ',', group: '' },
    wordsFor('de', 'de-DE')), 'Keine Zahl: „x“ (schreiben Sie sie als 1.234,56 oder 1234.56)');
  // A code the page does not know is still worded, never shown as it is.
  assert.equal(errorMessage(error('loan', 'no_such_code', 'x', '0', '30'), englishMarks, wordsFor('en', 'en-US')),
    'not a number: "x" (write it as 1,234.56 or 1234.56)');
  // Calendar years as they are written, not grouped.
  assert.equal(errorMessage(error('start', 'not_whole_in_range', '1899', '1900', '2200'), englishMarks,
    wordsFor('fr', 'fr-FR')),
  'La première année d’études doit être un nombre entier de 1900 à 2200\u00a0: «\u00a01899\u00a0»');
  assert.equal(errorMessage(error('payment_b', 'negative', '-1', '0', '1000000000'), englishMarks,
    wordsFor('es', 'es-ES')), 'El pago anual del plan B no puede ser negativo: «-1»');
  const codes = ['control_characters', 'not_a_number', 'negative', 'above_limit', 'not_whole_in_range'];
  const fields = ['rate', 'loan', 'payment', 'clear_in', 'start', 'rate_b', 'loan_b', 'payment_b'];
  for (const code of Object.keys(catalogues)) {
    for (const problem of codes) {
      for (const field of fields) {
        const message = errorMessage(error(field, problem, 'x<y', '1', '50'), englishMarks, wordsFor(code));
        assert.ok(message.includes('x<y') && !/[{}]/.test(message), `${code} ${problem} ${field}: ${message}`);
      }
    }
  }
});

test('the address\'s language wins, then the browser\'s in its order, then English', () => {
  const cases = [
    ['en', ['de-DE', 'de'], 'en'],
    ['', ['de-DE', 'en'], 'de'],
    ['FR', ['de-DE'], 'fr'],
    ['xx', ['pt-BR', 'es-MX', 'de'], 'es'],
    ['', ['ja'], 'en'],
    ['', [], 'en'],
    ['constructor', [], 'en'],
  ];
  for (const [address, browser, expected] of cases) {
    assert.equal(chooseLanguage(address, browser), expected, `${address} ${browser}`);
  }
  // Numbers the way the reader's own variant of the language writes them.
  assert.equal(numberLocale('de', ['de-CH', 'de-DE']), 'de-CH');
  assert.equal(numberLocale('en', ['de-DE']), 'en');
  assert.equal(numberLocale('es', ['fr-FR', 'es-MX']), 'es-MX');
  assert.equal(numberLocale('en', ['hi-IN', 'ja']), 'hi-IN');
  assert.equal(numberLocale('en', []), 'en');
  assert.equal(numberLocale('fr', ['ja', 'de-DE']), 'fr');
});
