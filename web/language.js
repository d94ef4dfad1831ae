// The page's words in the reader's language: its catalogues, the language
// chosen (the address's lang, else the first of the browser's languages
// the page has, else English), and the texts of a catalogue with their
// placeholders filled. A text a catalogue lacks is taken from English, so
// that a code never shows.
import de from './catalogues/de.js';
import en from './catalogues/en.js';
import es from './catalogues/es.js';
import fr from './catalogues/fr.js';

export const catalogues = { en, de, fr, es };

// The language of a tag ("de-AT" -> "de"), or '' where the page has none.
function languageOf(tag) {
  const code = String(tag ?? '').toLowerCase().split(/[-_]/)[0];
  return Object.hasOwn(catalogues, code) ? code : '';
}

// The language to show: the address's wins, then the browser's languages
// in their order.
export function chooseLanguage(addressLanguage, browserLanguages) {
  for (const tag of [addressLanguage, ...browserLanguages]) {
    const code = languageOf(tag);
    if (code !== '') {
      return code;
    }
  }
  return 'en';
}

// The locale numbers are written in: the browser's own tag where it is of
// the chosen language (en-IN groups digits its way); for a reader whose
// languages the page has none of, their first language's (hi-IN:
// 12,34,567.5); else the chosen language's.
export function numberLocale(code, browserLanguages) {
  const own = browserLanguages.find((tag) => languageOf(tag) === code);
  if (own !== undefined) {
    return own;
  }
  return browserLanguages.some((tag) => languageOf(tag) !== '') ? code : browserLanguages[0] ?? code;
}

// A text's placeholders: "{years}" -> ['years'].
export function placeholders(text) {
  return [...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]).sort();
}

// The language's words: `say(key, values)` gives a catalogue's text with
// its placeholders filled. A text with forms ({ one, other }) takes the
// form its language's rules give: for a number of years or payments, the
// rules for counting by values.count ("1 year", "2 years"; French "0 an");
// for a numbered year, the rules for ordinals by values.nth ("1re", "2e").
export function wordsFor(code, locale = code) {
  const catalogue = catalogues[code] ?? en;
  // Made when first needed: a language's rules take time to make.
  const rules = new Map();
  const rulesOf = (type) => {
    if (!rules.has(type)) {
      rules.set(type, new Intl.PluralRules(code, { type }));
    }
    return rules.get(type);
  };
  const say = (key, values = {}) => {
    let text = catalogue[key] ?? en[key];
    if (text === undefined) {
      throw new Error(`no text for ${key}`);
    }
    if (typeof text === 'object') {
      const [type, number] = formsByCount(text) ? ['cardinal', values.count] : ['ordinal', values.nth];
      text = text[rulesOf(type).select(Number(number))] ?? text.other;
    }
    return text.replace(/\{(\w+)\}/g, (whole, name) => (Object.hasOwn(values, name) ? String(values[name]) : whole));
  };
  return { code, locale, say };
}

// Whether a text's forms are chosen by a count ({count}), not by the
// number of a numbered year ({nth}).
export function formsByCount(forms) {
  return Object.values(forms).some((form) => form.includes('{count}'));
}
