// What only a browser shows of a plan's words: the extra payments' rows
// worded again when the language changes, each field with its own limits,
// and their message reaching a screen reader. In the long run
// (STUDYLOAN_PAGE_MATRIX=full); the words themselves are checked under
// Node (unit/plan-words.test.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { onlyInFull, openPage, useBrowser } from './page-helpers.mjs';

useBrowser();

// Each extra payment's row as a screen reader meets it: its fields'
// labels, the texts that describe each and whether it is marked wrong,
// and its button.
const extraRows = (page) => page.$$eval('#extra-rows li', (rows) => rows.map((row) => ({
  fields: [...row.querySelectorAll('input')].map((input) => ({
    label: input.labels[0].textContent,
    described: input.getAttribute('aria-describedby').split(' ')
      .map((id) => document.getElementById(id).textContent),
    invalid: input.getAttribute('aria-invalid'),
  })),
  button: row.querySelector('button').textContent,
})));

test('after a language switch the extra payments\' rows are in the new language, each field with its limits',
  onlyInFull, async () => {
    const page = await openPage('?rate=10&loan=10&payment=20&extra=2:20');
    await page.click('#add-extra');
    await page.selectOption('#language', 'de');
    await page.waitForFunction(() => document.documentElement.lang === 'de');
    const field = (label, limits) => ({ label, described: [limits, ''], invalid: 'false' });
    assert.deepEqual(await extraRows(page), [1, 2].map((n) => ({
      fields: [field(`Sondertilgung ${n}: Tilgungsjahr`, '1 bis 50'),
        field(`Sondertilgung ${n}: Betrag`, '0 bis 1.000.000.000')],
      button: `Sondertilgung ${n} entfernen`,
    })));
    assert.equal(await page.textContent('#add-extra'), 'Sondertilgung hinzufügen');
    // A row added after the switch is in German too.
    await page.click('#add-extra');
    assert.equal((await extraRows(page))[2].button, 'Sondertilgung 3 entfernen');
    await page.close();
  });

test('an extra payment\'s message describes its fields, marks them and is announced on leaving', onlyInFull,
  async () => {
    const page = await openPage('?rate=10&loan=10&payment=20&extra=2:20');
    const message = 'The year of an extra payment must be a whole number from 1 to 50: “51”';
    await page.fill('#extra-year-1', '51');
    await page.waitForFunction(() => document.getElementById('extra-error').textContent !== '');
    await page.focus('#add-extra');
    await page.waitForFunction((text) => document.getElementById('announcer').textContent === text, message);
    const [year, amount] = (await extraRows(page))[0].fields;
    for (const shown of [year, amount]) {
      assert.deepEqual([shown.described[1], shown.invalid], [message, 'true']);
    }
    assert.equal(await page.textContent('#status'),
      'The table appears once every extra payment has a valid year and amount.');
    await page.close();
  });
