// Numbers in the reader's language, in Node's own Intl.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { figureAsWritten, marksOf, numberMarks, readable, wholeNumber } from '../numbers.js';

test('each language\'s marks and group sizes, as its number format writes 1234567890.5', () => {
  assert.deepEqual(numberMarks('en-US'), { decimal: '.', group: ',', lastGroup: 3, otherGroups: 3 });
  assert.deepEqual(numberMarks('de-DE'), { decimal: ',', group: '.', lastGroup: 3, otherGroups: 3 });
  assert.deepEqual(numberMarks('fr-FR'), { decimal: ',', group: '\u202f', lastGroup: 3, otherGroups: 3 });
  // 1,23,45,67,890.5
  assert.deepEqual(numberMarks('hi-IN'), { decimal: '.', group: ',', lastGroup: 3, otherGroups: 2 });
  // Swiss German groups with an apostrophe, straight or curly by the data.
  const swiss = numberMarks('de-CH');
  assert.equal(swiss.decimal, '.');
  assert.ok(['\'', '\u2019'].includes(swiss.group), swiss.group);
});

test('marks from a number\'s parts: groups of three where a language groups nothing', () => {
  const parts = (locale, value, options = {}) => new Intl.NumberFormat(locale, options).formatToParts(value);
  assert.deepEqual(marksOf(parts('de-DE', 1234567890.5, { useGrouping: false })),
    { decimal: ',', group: '', lastGroup: 3, otherGroups: 3 });
  // 12,34,567.5: three groups are enough to tell the sizes.
  assert.deepEqual(marksOf(parts('hi-IN', 1234567.5)), { decimal: '.', group: ',', lastGroup: 3, otherGroups: 2 });
  assert.deepEqual(marksOf(parts('en-US', 1234567890)), { decimal: '.', group: ',', lastGroup: 3, otherGroups: 3 });
});

test('amounts keep every digit, grouped the reader\'s way', () => {
  const cases = [
    ['1234567.89', 'en-US', '1,234,567.89'],
    ['1234567.89', 'de-DE', '1.234.567,89'],
    ['1234567.89', 'hi-IN', '12,34,567.89'],
    // Spanish groups four digits too, so that they read as the larger
    // amounts beside them do.
    ['9773.11', 'es-ES', '9.773,11'],
    ['10745.42', 'es-ES', '10.745,42'],
    ['-0.50', 'en-US', '-0.50'],
    // 17 digits, beyond what a double holds exactly: the text, not a number.
    ['28000000000000001.15', 'en-US', '28,000,000,000,000,001.15'],
    ['The debt keeps on growing.', 'en-US', 'The debt keeps on growing.'],
    ['12.5', 'en-US', '12.5'],
    ['12.505', 'en-US', '12.505'],
    ['x12.50', 'en-US', 'x12.50'],
  ];
  for (const [text, locale, shown] of cases) {
    assert.equal(readable(text, locale), shown, `${text} ${locale}`);
  }
  assert.equal(wholeNumber(1e9, 'de-DE'), '1.000.000.000');
  assert.equal(wholeNumber(1e9, 'hi-IN'), '1,00,00,00,000');
  assert.equal(wholeNumber(5000, 'es-ES'), '5.000');
  assert.equal(figureAsWritten('1000', 'de-DE'), '1.000,00');
  assert.equal(figureAsWritten('10.125', 'en-US'), '10.125');
  assert.equal(figureAsWritten('0.000025', 'en-US'), '0.000025');
});
