// The chart's ticks, labels and places, without a page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chartScale, debtTicks, tickLabel, yearAt, yearLabels } from '../chart-scale.js';

test('round ticks from 0 to at least the highest debt, 4 to 6 of them', () => {
  // 51.05: a step of 20 (10 would give 6 steps).
  assert.deepEqual(debtTicks(0, 51.05), [0, 20, 40, 60]);
  assert.deepEqual(debtTicks(0, 175.31), [0, 50, 100, 150, 200]);
  assert.deepEqual(debtTicks(0, 100), [0, 20, 40, 60, 80, 100]);
  // Rate 30, 1e9 a year for 10 years, growing for 50: about 2.8e16.
  assert.deepEqual(debtTicks(0, 2.8e16), [0, 1e16, 2e16, 3e16]);
  for (const highest of [0.01, 7, 12.5, 999, 123456, 9.9e9]) {
    const ticks = debtTicks(0, highest);
    assert.ok(ticks.length >= 2 && ticks.length <= 6, `${highest}: ${ticks}`);
    assert.ok(ticks[ticks.length - 1] >= highest, `${highest}: ${ticks}`);
  }
});

test('tick labels grouped, shortened from a million, in scientific form from 1e15', () => {
  const cases = [
    [500000, '500,000'], [1e6, '1M'], [2.5e9, '2.5B'], [5e14, '500T'], [1e15, '1E15'], [3e16, '3E16'],
  ];
  for (const [value, label] of cases) {
    assert.equal(tickLabel(value, 'en-US'), label, String(value));
  }
  assert.equal(tickLabel(500000, 'de-DE'), '500.000');
});

// A drawing 640 wide with 50 on the left and 14 on the right: 576 for the
// years.
const scale = { width: 640, margin: { left: 50, right: 14 } };
const years = (count) => Array.from({ length: count }, (_, index) => ({ year: index + 1 }));

test('years labelled by their number, as room allows, the first always', () => {
  // 24 years: 24 px each, every year.
  assert.equal(yearLabels(scale, years(24)).length, 24);
  // 32 years (10 of study, 22 of payments): 18 px, every 2nd by number.
  assert.deepEqual(yearLabels(scale, years(32)).map((label) => label.text),
    ['1', ...Array.from({ length: 16 }, (_, index) => String(2 * index + 2))]);
  assert.deepEqual(yearLabels(scale, years(32)).slice(0, 3).map((label) => label.index), [0, 1, 3]);
  // 60 years: 9.6 px, every 5th.
  assert.deepEqual(yearLabels(scale, years(60)).map((label) => label.text),
    ['1', '5', '10', '15', '20', '25', '30', '35', '40', '45', '50', '55', '60']);
});

test('a year\'s place and the year at a place', () => {
  const drawn = chartScale(640, [{ debtValue: 0 }, { debtValue: 10 }, { debtValue: 20 }, { debtValue: 5 }], 'en-US');
  assert.equal(drawn.width, 640);
  assert.deepEqual(drawn.ticks, [0, 5, 10, 15, 20]);
  assert.equal(drawn.y(20), drawn.margin.top);
  assert.equal(drawn.y(0), drawn.height - drawn.margin.bottom);
  for (let index = 0; index < 4; index += 1) {
    assert.equal(yearAt(drawn, 4, drawn.x(index)), index);
  }
  assert.equal(yearAt(drawn, 4, 0), 0);
  assert.equal(yearAt(drawn, 4, 10000), 3);
  // Never narrower than 280 nor wider than 640.
  assert.equal(chartScale(100, [{ debtValue: 1 }], 'en-US').width, 280);
  assert.equal(chartScale(2000, [{ debtValue: 1 }], 'en-US').width, 640);
});
