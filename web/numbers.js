// Numbers in the reader's language: how it writes them (the marks the
// calculator reads figures with), and the calculator's texts with their
// digits grouped its way. A text is formatted as the exact decimal it is,
// so no digit changes: the script rounds no figure.

// Made once for each language and form: a format is slow to make.
const formats = new Map();
function format(locale, options) {
  const key = `${locale}|${JSON.stringify(options)}`;
  if (!formats.has(key)) {
    formats.set(key, new Intl.NumberFormat(locale, options));
  }
  return formats.get(key);
}

// The language's decimal mark, the mark between groups of digits, and the
// sizes of its groups: the last before the decimal mark and the others
// (1,234,567.5: 3 and 3; 12,34,567.5 in Hindi: 3 and 2).
export function numberMarks(locale) {
  return marksOf(format(locale, {}).formatToParts(1234567890.5));
}

// The marks, from the parts of a number of at least seven digits before
// the decimal mark as a language writes it: groups of three where it
// groups no digits.
export function marksOf(parts) {
  const decimal = parts.find((part) => part.type === 'decimal')?.value ?? '.';
  const group = parts.find((part) => part.type === 'group')?.value ?? '';
  const sizes = parts.filter((part) => part.type === 'integer').map((part) => part.value.length);
  const grouped = sizes.length >= 3;
  return {
    decimal,
    group,
    lastGroup: grouped ? sizes[sizes.length - 1] : 3,
    otherGroups: grouped ? sizes[sizes.length - 2] : 3,
  };
}

// Numbers are grouped from four digits on in every language, even where
// a lone number of four digits is written ungrouped (Spanish, by its
// rules: "9773,11"), so that amounts one above the other in a table or a
// summary read alike ("9.773,11" over "10.745,42"), and the table, the
// chart's scale, the notes, the messages' examples and the printed figures
// write the same number the same way ("1.000" everywhere in Spanish).
// Calendar years are the one exception: they are never grouped. (A
// browser that knows no 'always' takes it as true: grouped as the
// language groups.)
export const grouping = 'always';

// An amount as the calculator writes it ("1234567.89", "-0.50"), grouped;
// any other text as it is.
export function readable(text, locale) {
  if (!/^-?\d+\.\d\d$/.test(text)) {
    return text;
  }
  return format(locale, { minimumFractionDigits: 2, maximumFractionDigits: 2, useGrouping: grouping }).format(text);
}

// A whole number (a limit, a count), grouped as amounts are.
export function wholeNumber(value, locale) {
  return format(locale, { useGrouping: grouping }).format(value);
}

// A figure in its plain form ("1000", "10.125") as the reader writes it,
// with at least two decimals, every digit kept: "1.000,00".
export function figureAsWritten(plain, locale) {
  return format(locale, { minimumFractionDigits: 2, maximumFractionDigits: 20, useGrouping: grouping }).format(plain);
}

// A figure in its plain form as the reader writes it, with the decimals it
// has and no more: "10.5" -> "10,5", "1000" -> "1.000" in German.
export function numberAsWritten(plain, locale) {
  return format(locale, { maximumFractionDigits: 20, useGrouping: grouping }).format(plain);
}
