// The page in the reader's language: in German, French and Spanish no
// sentence of the English catalogue is left in what the page shows or
// reads out, and axe-core finds nothing; the address's language wins over
// the browser's; the picker changes the words and keeps the figures; a
// message is words, never its code.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { catalogues } from '../language.js';
import {
  axeSource, fullMatrix, onlyInFull, openPage, showFigures, useBrowser,
} from './page-helpers.mjs';

useBrowser();

// The texts of a catalogue, each form of a text with forms by count.
const textsOf = (catalogue) => Object.values(catalogue).flatMap((text) =>
  (typeof text === 'object' ? Object.values(text) : [text]));

// The English catalogue's words that another language must not show: the
// parts of its texts between placeholders, of two words or more, that
// the other catalogue has nowhere ("years of study:", "Total paid").
function englishLeftIn(code) {
  const own = textsOf(catalogues[code]).join('\n');
  return [...new Set(textsOf(catalogues.en).flatMap((text) => text.split(/\{\w+\}/))
    .map((part) => part.trim().replace(/^[,.:;]\s*|[,.:;]$/g, '').trim())
    .filter((part) => /[a-z]{2,} [a-z]{2,}/i.test(part) && !own.includes(part)))];
}

// Everything the page shows or reads out: its text, its title and
// description, the chart's, labels of cells, buttons and the slider.
function pageWords(page) {
  return page.evaluate(() => [
    document.title,
    document.querySelector('meta[name="description"]').content,
    document.querySelector('main').innerText,
    document.getElementById('chart').textContent,
    ...[...document.querySelectorAll('[aria-label], [data-label], [data-short], [aria-valuetext]')]
      .flatMap((node) => [node.getAttribute('aria-label'), node.dataset.label, node.dataset.short,
        node.getAttribute('aria-valuetext')]),
  ].filter(Boolean).join('\n'));
}

// Figures that show every part of the page: both plans, calendar years and
// the payments that clear; rows stopped at 50 years and rows that grow,
// with no payment that clears them; a figure refused.
const states = [
  { rate: '10', loan: '10', payment: '20', clearIn: '10', start: '2026', years: 4, planB: ['10', '10', '25'] },
  { rate: '0', loan: '100', payment: '1', clearIn: '10', years: 6 },
  { rate: '30', loan: '1e9', payment: '1e9', clearIn: '1', years: 10, planB: ['0', '1e9', '1'] },
  { rate: 'x', loan: '-1', payment: '20', clearIn: '51', start: '1800' },
];

for (const [locale, code] of [['de-DE', 'de'], ['fr-FR', 'fr'], ['es-ES', 'es']]) {
  test(`in ${locale} the page speaks ${code}, with no English sentence left`, code === 'de' ? {} : onlyInFull,
    async () => {
    const english = englishLeftIn(code);
    assert.ok(english.length > 100, `${english.length} English parts to look for`);
    const page = await openPage('', 1280, { locale, bypassCSP: true });
    assert.equal(await page.evaluate(() => document.documentElement.lang), code);
    assert.equal(await page.title(), catalogues[code]['page.title']);
    assert.equal(await page.inputValue('#language'), code);
    const seen = [await pageWords(page)];
    for (const state of states) {
      await showFigures(page, state);
      seen.push(await pageWords(page));
    }
    // The phones' layout, with its short labels.
    await page.setViewportSize({ width: 375, height: 900 });
    await showFigures(page, states[0]);
    seen.push(await pageWords(page));
    // No accessibility violations in the language: both plans at 375
    // pixels (and at 1280, and a refused figure, in the long run).
    await page.evaluate(axeSource);
    const violations = async (context) => assert.deepEqual(await page.evaluate(async () =>
      (await window.axe.run(document, { resultTypes: ['violations'] })).violations
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' '))}`)), [],
    `${code}, ${context}`);
    await violations('375 px');
    if (fullMatrix) {
      await page.setViewportSize({ width: 1280, height: 900 });
      await violations('1280 px');
      await showFigures(page, states[3]);
      await violations('refused figures at 1280 px');
    }
    const words = seen.join('\n');
    assert.deepEqual(english.filter((part) => words.includes(part)), [], `English in ${code}`);
    // Every message in words; no code of the calculator's, no placeholder.
    assert.doesNotMatch(words, /not_a_number|above_limit|negative\b|not_whole_in_range|control_characters|\{\w+\}/);
    assert.ok(words.includes(catalogues[code]['heading.compare']));
    await page.close();
  });
}

test('the address\'s lang wins over the browser\'s language, words and numbers alike', onlyInFull, async () => {
  const page = await openPage('?rate=10&loan=1000&payment=2000&lang=en', 1280, { locale: 'de-DE' });
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.title(), 'Student loan calculator');
  assert.equal(await page.textContent('#result-line'), '4 years of study: repaid in 4 years, 6,192.38 paid.');
  await page.close();
  const german = await openPage('?rate=10&loan=1000&payment=2000', 1280, { locale: 'de-DE' });
  assert.equal(await german.textContent('#result-line'), '4 Studienjahre: in 4 Jahren getilgt, insgesamt 6.192,38 gezahlt.');
  await german.close();
});

test('the picker changes the words and keeps the figures; the address keeps the choice', onlyInFull, async () => {
  const page = await openPage('', 1280, { locale: 'de-DE' });
  await page.fill('#rate', '10');
  await page.fill('#loan', '1.000');
  await page.fill('#payment', '2.000');
  const debt = await page.textContent('#table tbody tr:first-child td:nth-child(2)');
  assert.equal(debt, '5.105,10');
  await page.selectOption('#language', 'fr');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
  assert.equal(await page.title(), 'Simulateur de prêt étudiant');
  // The figures are the reader's own: typed in German, read in German
  // whatever the words.
  assert.equal(await page.inputValue('#loan'), '1.000');
  assert.equal(await page.textContent('#table tbody tr:first-child td:nth-child(2)'), '5\u202f105,10');
  assert.equal(await page.textContent('#rate-limits'), 'de 0 à 30');
  assert.equal(await page.evaluate(() => window.location.search), '?rate=10&loan=1000&payment=2000&lang=fr');
  await page.fill('#payment', '2.500');
  assert.equal(await page.evaluate(() => window.location.search), '?rate=10&loan=1000&payment=2500&lang=fr');
  // A message in the new language, in words, with an example written the
  // reader's way.
  await page.fill('#rate', 'x');
  assert.equal(await page.textContent('#rate-error'),
    'Ce n’est pas un nombre\u00a0: «\u00a0x\u00a0» (écrivez-le sous la forme 1.234,56 ou 1234.56)');
  await page.close();
  // The link opens in the language it was shared in.
  const shared = await openPage('?rate=10&loan=1000&payment=2000&lang=fr', 1280, { locale: 'es-ES' });
  assert.equal(await shared.textContent('#table-heading'), 'Pour chaque durée d’études');
  await shared.fill('#payment', '2500');
  assert.equal(await shared.evaluate(() => window.location.search), '?rate=10&loan=1000&payment=2500&lang=fr');
  await shared.close();
});
