// The catalogues of the page's words: every language has every text of
// the English one with the same placeholders, the page uses every text
// and names none that is missing, and the language is chosen as the
// reader asked.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import {
  catalogues, chooseLanguage, formsByCount, numberLocale, placeholders, wordsFor,
} from '../language.js';
import { errorMessage } from '../words.js';
import { parseDescription } from '../contract.js';
import { glossary as deGlossary } from '../catalogues/de.js';
import { glossary as enGlossary } from '../catalogues/en.js';
import { glossary as esGlossary } from '../catalogues/es.js';
import { glossary as frGlossary } from '../catalogues/fr.js';

const english = catalogues.en;
const web = new URL('../', import.meta.url);
const read = (name) => readFileSync(new URL(name, web), 'utf8');
// The page's own sources: its modules (the catalogues are in a folder of
// their own), and its page.
const scripts = readdirSync(web).filter((name) => name.endsWith('.js'))
  .map((name) => [name, read(name)]);
const page = read('index.html');
// The calculator's fields and codes, whose words words.js takes by name.
const contract = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));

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

// What each placeholder of the catalogues stands for. Those that count
// years or payments take their plural forms: they stand only in texts with
// a form for each plural form of the language they need.
const counting = {
  count: 'a number of years or of payments',
  first: 'the shortest length of study, in a text counting to the longest',
};
const notCounting = {
  nth: 'a numbered year\'s number, plain (where year.number writes it) or as year.number writes it',
  study: 'a length of study, as study.years words it',
  year: 'a calendar year',
  peak: 'the year of the largest debt, a calendar year or as year.number writes it',
  last: 'the last year of a schedule, likewise',
  debt: 'an amount', left: 'an amount', paid: 'an amount', total: 'an amount', payment: 'an amount',
  amount: 'an amount', extra: 'an amount',
  rate: 'a figure as typed', loan: 'a figure as typed',
  text: 'a text as typed', name: 'a field\'s name', low: 'a limit', high: 'a limit', example: 'a figure written',
  written: 'a figure written', plain: 'a figure written', figure: 'a figure written', error: 'why the page failed',
  sentence: 'a whole sentence', next: 'a whole sentence',
  n: 'an extra payment\'s number in the list', years: 'a list of years of repayment, as the language lists them',
  rise: 'a figure as typed', list: 'a list of extra payments, as the language lists them',
  figures: 'a plan\'s figures, as print.figures and the sentences after it say them',
};

test('a count of years or payments stands only in a text with forms, chosen by the language\'s own rules', () => {
  for (const [code, catalogue] of Object.entries(catalogues)) {
    const cardinal = new Intl.PluralRules(code).resolvedOptions().pluralCategories;
    const ordinal = new Intl.PluralRules(code, { type: 'ordinal' }).resolvedOptions().pluralCategories;
    for (const [key, text] of Object.entries(catalogue)) {
      const context = `${code} ${key}`;
      for (const name of forms(text).flatMap(placeholders)) {
        assert.ok(Object.hasOwn(counting, name) || Object.hasOwn(notCounting, name), `${context}: what is {${name}}?`);
        if (Object.hasOwn(counting, name)) {
          assert.equal(typeof text, 'object', `${context} counts {${name}} with no forms`);
        }
      }
      if (typeof text === 'object') {
        // Forms by a count ({count}), or by a numbered year ({nth}).
        const selector = formsByCount(text) ? 'count' : 'nth';
        const categories = selector === 'count' ? cardinal : ordinal;
        assert.ok(Object.hasOwn(text, 'other'), `${context} has no form "other"`);
        for (const [category, form] of Object.entries(text)) {
          assert.ok(categories.includes(category), `${context}: ${code} has no form "${category}"`);
          assert.ok(form.includes(`{${selector}}`), `${context} ${category}: ${form}`);
        }
      }
    }
  }
});

// A language's words for a concept: the glossary's, and none it leaves
// out.
const glossaries = { en: enGlossary, de: deGlossary, fr: frGlossary, es: esGlossary };
const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

test('each language says each concept with its glossary\'s word, never with one the glossary leaves out', () => {
  assert.deepEqual(Object.keys(glossaries).sort(), Object.keys(catalogues).sort());
  for (const [code, glossary] of Object.entries(glossaries)) {
    const texts = Object.entries(catalogues[code]).flatMap(([key, text]) => forms(text).map((form) => [key, form]));
    const all = texts.map(([, form]) => form).join('\n').toLowerCase();
    for (const [concept, { word, instead }] of Object.entries(glossary)) {
      assert.ok(all.includes(word.toLowerCase()), `${code}: "${word}" for ${concept} is nowhere`);
      for (const avoided of instead) {
        // At the start of a word, in any case: "Darlehen" also finds
        // "Darlehensbetrag", not "Gesamtdarlehen".
        const pattern = typeof avoided === 'string' ? new RegExp(`(?<![\\p{L}\\p{N}])${escapeRegExp(avoided)}`, 'iu')
          : avoided;
        assert.deepEqual(texts.filter(([, form]) => pattern.test(form)).map(([key]) => key), [],
          `${code}: ${concept} said as ${avoided}, not as "${word}"`);
      }
    }
  }
});

// Marks each language spaces its own way, and messages that start with a
// capital letter.
const typography = {
  // 10%, with no space.
  en: [[/[\d}][\s\u00a0\u202f]%/, 'a space before %']],
  // A no-break space before a colon and within guillemets; a narrow one
  // before ; ! ? and % after a number.
  fr: [
    [/(^|[^\u00a0]):/, 'a colon without a no-break space before it'],
    [/(^|[^\u202f])[;!?]/, 'a semicolon, ! or ? without a narrow no-break space before it'],
    [/[\d}](?!\u202f%)[\s\u00a0]*%/, 'a % without a narrow no-break space before it'],
    [/«(?!\u00a0)|(?<!\u00a0)»/, 'guillemets without no-break spaces within'],
  ],
  // 10 %, as German and Spanish write it.
  de: [[/[\d}]%/, 'a % with no space before it']],
  es: [[/[\d}]%/, 'a % with no space before it']],
};
// Texts that continue another's (a figure's limits and how it was read,
// beside it) or label a mark on the chart: all others are sentences,
// headings or labels.
const lowerCaseKeys = /^(limits\.|phase\.|note\.readAs$|example\.figures$|chart\.(legendStudy|legendRepayment|legendExtra|graduation|limit|owed)$)/;

test('each language\'s marks spaced its way, and every sentence, heading and label starts with a capital', () => {
  for (const [code, catalogue] of Object.entries(catalogues)) {
    for (const [key, text] of Object.entries(catalogue)) {
      for (const form of forms(text)) {
        for (const [pattern, what] of typography[code]) {
          assert.doesNotMatch(form, pattern, `${code} ${key}: ${what}: ${form}`);
        }
        if (!lowerCaseKeys.test(key)) {
          assert.match(form, /^[\p{Lu}{]/u, `${code} ${key} starts in lower case: ${form}`);
        }
      }
    }
  }
});

test('the page uses every English text, and every key it names is in the catalogue', () => {
  const sources = scripts.map(([, source]) => source).join('\n');
  const named = new Set([
    ...[...sources.matchAll(/'([a-z][A-Za-z]*\.[A-Za-z_0-9]+)'/g)].map((match) => match[1]),
    ...[...page.matchAll(/data-text="([^"]+)"/g)].map((match) => match[1]),
    ...contract.names.all.map((field) => `name.${field}`),
    ...Object.keys(contract.codes).map((code) => `error.${code}`),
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

test('each plan\'s labels name that plan, and only it, in every language', () => {
  for (const [code, catalogue] of Object.entries(catalogues)) {
    for (const [key, text] of Object.entries(catalogue)) {
      const plan = /plan([AB])/.exec(key)?.[1] ?? (/_b$/.test(key) ? 'B' : undefined);
      if (plan !== undefined && typeof text === 'string' && /^(column|short|name|label|legend)\./.test(key)) {
        const other = plan === 'A' ? 'B' : 'A';
        assert.ok(new RegExp(`\\b${plan}\\b`).test(text) && !new RegExp(`\\b${other}\\b`).test(text),
          `${code} ${key}: ${text}`);
      }
    }
  }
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

test('placeholders filled, forms chosen by the language\'s rules for counting and for ordinals', () => {
  const cases = [
    ['en', 'line.wouldRepay', { count: 1, payment: '8.31' }, 'A yearly payment of 8.31 would repay the loan within 1 year.'],
    ['en', 'line.wouldRepay', { count: 0, payment: '8.31' }, 'A yearly payment of 8.31 would repay the loan within 0 years.'],
    // The dative after "innerhalb von", the accusative as a distance.
    ['de', 'line.wouldRepay', { count: 10, payment: '8,31' }, 'Eine jährliche Rate von 8,31 würde den Kredit innerhalb von 10 Jahren tilgen.'],
    ['de', 'line.wouldRepay', { count: 1, payment: '8,31' }, 'Eine jährliche Rate von 8,31 würde den Kredit innerhalb von 1 Jahr tilgen.'],
    ['de', 'study.years', { count: 2 }, '2 Studienjahre'],
    // French counts 0 as it counts 1.
    ['fr', 'study.years', { count: 0 }, '0 an d’études'],
    ['fr', 'study.years', { count: 1 }, '1 an d’études'],
    ['fr', 'study.years', { count: 2 }, '2 ans d’études'],
    ['es', 'study.years', { count: 0 }, '0 años de estudio'],
    ['es', 'study.years', { count: 1 }, '1 año de estudio'],
    // A numbered year: 1re, 2e, 21e année; "4." in German; as it is in English
    // and in Spanish ("el año 4").
    ['fr', 'year.number', { nth: 1 }, '1re'],
    ['fr', 'year.number', { nth: 2 }, '2e'],
    ['fr', 'year.number', { nth: 21 }, '21e'],
    ['de', 'year.number', { nth: 4 }, '4.'],
    ['es', 'year.number', { nth: 4 }, '4'],
    ['en', 'year.number', { nth: 21 }, '21'],
  ];
  for (const [code, key, values, expected] of cases) {
    assert.equal(wordsFor(code).say(key, values), expected, `${code} ${key} ${JSON.stringify(values)}`);
  }
});

test('a numbered year\'s forms are chosen by the rules for ordinals, not for counting', () => {
  // English names its years by number; were it to write ordinals, each of
  // its four forms would be taken where it belongs.
  const saved = catalogues.en['year.number'];
  catalogues.en['year.number'] = { one: '{nth}st', two: '{nth}nd', few: '{nth}rd', other: '{nth}th' };
  try {
    const { say } = wordsFor('en');
    assert.deepEqual([1, 2, 3, 4, 11, 12, 21, 22, 23].map((nth) => say('year.number', { nth })),
      ['1st', '2nd', '3rd', '4th', '11th', '12th', '21st', '22nd', '23rd']);
  } finally {
    catalogues.en['year.number'] = saved;
  }
});

test('every message of the calculator in every language: its figure\'s name, the text, the limits', () => {
  const englishMarks = { decimal: '.', group: ',' };
  const error = (field, code, text, low, high) => ({ field, kind: contract.names.kinds[field], code, text, low, high });
  assert.equal(errorMessage(error('loan', 'above_limit', '2e9', '0', '1000000000'), englishMarks, wordsFor('en', 'en-US')),
    'The amount borrowed must be at most 1,000,000,000: “2e9”');
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), { decimal: ',', group: '.' },
    wordsFor('de', 'de-DE')), 'Keine Zahl: „x“ (schreiben Sie sie als 1.234,56 oder 1234.56)');
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), { decimal: '.', group: '' },
    wordsFor('en', 'en-US')), 'Not a number: “x” (write it like 1234.56)');
  // The plain form alone only where the reader's marks are the plain form's.
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), englishMarks, wordsFor('en', 'en-US')),
    'Not a number: “x” (write it like 1,234.56 or 1234.56)');
  assert.equal(errorMessage(error('rate', 'not_a_number', 'x', '0', '30'), { decimal: ',', group: '' },
    wordsFor('de', 'de-DE')), 'Keine Zahl: „x“ (schreiben Sie sie als 1.234,56 oder 1234.56)');
  // A code the page does not know is still worded, never shown as it is.
  assert.equal(errorMessage(error('loan', 'no_such_code', 'x', '0', '30'), englishMarks, wordsFor('en', 'en-US')),
    'Not a number: “x” (write it like 1,234.56 or 1234.56)');
  // Calendar years as they are written, not grouped.
  assert.equal(errorMessage(error('start', 'not_whole_in_range', '1899', '1900', '2200'), englishMarks,
    wordsFor('fr', 'fr-FR')),
  'L’année de début des études doit être un nombre entier de 1900 à 2200\u00a0: «\u00a01899\u00a0»');
  assert.equal(errorMessage(error('payment_b', 'negative', '-1', '0', '1000000000'), englishMarks,
    wordsFor('es', 'es-ES')), 'La cuota anual del plan B no puede ser un número negativo: «-1»');
  const codes = ['control_characters', 'not_a_number', 'negative', 'above_limit', 'not_whole_in_range'];
  const fields = ['rate', 'loan', 'payment', 'clear_in', 'start', 'rate_b', 'loan_b', 'payment_b'];
  for (const code of Object.keys(catalogues)) {
    for (const problem of codes) {
      for (const field of fields) {
        // The text refused, in quotes, once; the limits before it.
        const message = errorMessage(error(field, problem, 'x<y', '17', '50'), englishMarks, wordsFor(code));
        assert.match(message, /[„«“]\u00a0?x<y\u00a0?[“»”]/, `${code} ${problem} ${field}`);
        assert.ok(!/[{}]|x<y.*x<y/.test(message), `${code} ${problem} ${field}: ${message}`);
        if (problem === 'above_limit' || problem === 'not_whole_in_range') {
          assert.ok(/50.*[„«“]/.test(message), `${code} ${problem} ${field}: ${message}`);
        }
        if (problem === 'not_whole_in_range') {
          assert.ok(/17.*50.*[„«“]/.test(message), `${code} ${problem} ${field}: ${message}`);
        }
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
