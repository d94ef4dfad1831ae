// The address: read, and written as the page shows its state.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { addressFor, readAddress } from '../address.js';
import { parseDescription } from '../contract.js';

// The fields' names, from the calculator's own description.
const { names } = parseDescription(readFileSync(new URL('./description.txt', import.meta.url), 'utf8'));

test('the address\'s texts, whatever they hold', () => {
  assert.deepEqual(readAddress('?rate=5%1F&loan=1.000&payment=2%0A0&clear_in=+10&years=11&other=x', names), {
    texts: { rate: '5\u001f', loan: '1.000', payment: '2\n0', clear_in: ' 10' }, years: '11', language: '',
  });
  assert.deepEqual(readAddress('', names), { texts: {}, years: '', language: '' });
  assert.equal(readAddress('?rate=1&lang=de', names).language, 'de');
});

test('figures read are written in their plain form, refused texts as they stand', () => {
  const cases = [
    // Typed in German: one thousand, in the plain form.
    [{ texts: { rate: '10,5', loan: '1.000', payment: '20', clear_in: '' }, fromAddress: {},
      figures: { rate: { plain: '10.5' }, loan: { plain: '1000' }, payment: { plain: '20' } }, years: '' },
    '?rate=10.5&loan=1000&payment=20'],
    // The address's refused payment stays until it is replaced; a new rate
    // is written.
    [{ texts: { rate: '6', loan: '10', payment: '2\n0', clear_in: '' }, fromAddress: { loan: true, payment: true },
      figures: { rate: { plain: '6' }, loan: { plain: '10' } }, years: '' },
    '?rate=6&loan=10&payment=2%0A0'],
    // The address's own text of a good figure stays as it was written.
    [{ texts: { rate: '10.50', loan: '10', payment: '20', clear_in: ' 10' }, fromAddress: { rate: true },
      figures: { rate: { plain: '10.5' }, loan: { plain: '10' }, payment: { plain: '20' }, clear_in: { plain: '10' } },
      years: '4' },
    '?rate=10.50&loan=10&payment=20&clear_in=10&years=4'],
    // Typed and refused, or half typed: as typed; a bad length of study
    // stays.
    [{ texts: { rate: 'x', loan: '-', payment: '', clear_in: '51' }, fromAddress: {}, figures: {}, years: '11' },
      '?rate=x&loan=-&payment=&clear_in=51&years=11'],
    // The language, last.
    [{ texts: { rate: '5', loan: '10', payment: '20' }, fromAddress: {},
      figures: { rate: { plain: '5' }, loan: { plain: '10' }, payment: { plain: '20' } }, years: '4', language: 'fr' },
    '?rate=5&loan=10&payment=20&years=4&lang=fr'],
    // No text at all for a field: empty, and no clear_in.
    [{ texts: {}, fromAddress: {}, figures: {}, years: '' }, '?rate=&loan=&payment='],
  ];
  for (const [state, expected] of cases) {
    assert.equal(addressFor(state, names), expected);
  }
});
