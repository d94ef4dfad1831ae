// The chart's ticks, labels and places, without a page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  boxesMeet, chartScale, chartWidth, debtTicks, freeOffset, segmentMeetsBox, tickLabel, wrapWords, yearAt, yearLabels,
} from '../chart-scale.js';

test('round ticks from 0 to at least the highest debt, 4 to 6 of them', () => {
  // 51.05: a step of 20 (10 would give 6 steps).
  assert.deepEqual(debtTicks(51.05), [0, 20, 40, 60]);
  assert.deepEqual(debtTicks(175.31), [0, 50, 100, 150, 200]);
  assert.deepEqual(debtTicks(100), [0, 20, 40, 60, 80, 100]);
  // 3 x 0.1 borrowed at rate 0 is 0.30000000000000004, which the step of
  // 0.1 divides as 3.0000000000000004: three steps all the same.
  assert.deepEqual(debtTicks(0.1 * 3), [0, 0.1, 0.2, 0.30000000000000004]);
  // Nothing owed: a scale of 0 to 1 all the same.
  assert.deepEqual(debtTicks(0), [0, 0.2, 0.4, 0.6000000000000001, 0.8, 1]);
  // Rate 30, 1e9 a year for 10 years, growing for 50: about 2.8e16.
  assert.deepEqual(debtTicks(2.8e16), [0, 1e16, 2e16, 3e16]);
  for (const highest of [0.01, 0.3, 7, 12.5, 999, 123456, 9.9e9]) {
    const ticks = debtTicks(highest);
    assert.ok(ticks.length >= 4 && ticks.length <= 6, `${highest}: ${ticks}`);
    assert.ok(ticks[ticks.length - 1] >= highest, `${highest}: ${ticks}`);
    assert.ok(ticks[ticks.length - 2] < highest, `${highest}: ${ticks}`);
  }
});

test('tick labels grouped, shortened the language\'s way from a million', () => {
  const cases = [
    [0.5, '0.5'], [0.6000000000000001, '0.6'], [500000, '500,000'], [1e6, '1M'], [2.5e9, '2.5B'],
    [5e14, '500T'], [1e15, '1,000T'], [3e16, '30,000T'],
  ];
  for (const [value, label] of cases) {
    assert.equal(tickLabel(value, 'en-US'), label, String(value));
  }
  assert.equal(tickLabel(500000, 'de-DE'), '500.000');
  assert.equal(tickLabel(2.5e9, 'de-DE'), '2,5\u00a0Mrd.');
  assert.equal(tickLabel(0.5, 'de-DE'), '0,5');
  // Four digits grouped as the table groups them, in Spanish too.
  assert.equal(tickLabel(5000, 'es-ES'), '5.000');
});

// A drawing 640 wide with 50 on the left and 14 on the right: 576 for the
// years.
const scale = { width: 640, margin: { left: 50, right: 14 } };
const years = (count) => Array.from({ length: count }, (_, index) => ({ year: index + 1 }));

test('years labelled by their number, as room allows, the first always', () => {
  // 24 years: 24 px each, every year; 25: 23.04 px, every 2nd.
  assert.equal(yearLabels(scale, years(24)).length, 24);
  assert.equal(yearLabels(scale, years(25)).length, 13);
  // 32 years (10 of study, 22 of payments): 18 px, every 2nd by number.
  assert.deepEqual(yearLabels(scale, years(32)).map((label) => label.text),
    ['1', ...Array.from({ length: 16 }, (_, index) => String(2 * index + 2))]);
  assert.deepEqual(yearLabels(scale, years(32)).slice(0, 3).map((label) => label.index), [0, 1, 3]);
  // 60 years: 9.6 px, every 5th.
  assert.deepEqual(yearLabels(scale, years(60)).map((label) => label.text),
    ['1', '5', '10', '15', '20', '25', '30', '35', '40', '45', '50', '55', '60']);
});

test('the drawing\'s size and margins, a year\'s place and the year at a place', () => {
  const debts = [0, 10, 20, 5].map((debtValue) => ({ debtValue }));
  const drawn = chartScale(640, debts, 'en-US');
  assert.equal(drawn.width, 640);
  assert.equal(drawn.height, 360);
  assert.deepEqual(drawn.ticks, [0, 5, 10, 15, 20]);
  // Two characters at most: 14 + 7 x 2 on the left; 640 - 28 - 14 = 598
  // for 4 years, each at the middle of its quarter.
  assert.deepEqual(drawn.margin, { left: 28, right: 14, top: 48, bottom: 50 });
  assert.deepEqual([0, 1, 2, 3].map(drawn.x), [28 + 74.75, 28 + 224.25, 28 + 373.75, 28 + 523.25]);
  // 360 - 48 - 50 = 262 high: 20 at the top, 5 three quarters down.
  assert.deepEqual([20, 5, 0].map(drawn.y), [48, 48 + 196.5, 310]);
  for (let index = 0; index < 4; index += 1) {
    // The year's quarter from its first pixel to its last.
    assert.equal(yearAt(drawn, 4, 28 + 149.5 * index + 0.5), index);
    assert.equal(yearAt(drawn, 4, 28 + 149.5 * (index + 1) - 0.5), index);
  }
  assert.equal(yearAt(drawn, 4, 0), 0);
  assert.equal(yearAt(drawn, 4, 10000), 3);
  // Narrow: lower; never narrower than 280 nor wider than 640.
  assert.equal(chartScale(479, debts, 'en-US').height, 300);
  assert.equal(chartScale(480, debts, 'en-US').height, 360);
  assert.equal(chartScale(100, debts, 'en-US').width, 280);
  assert.equal(chartScale(2000, debts, 'en-US').width, 640);
  assert.equal(chartScale(0, debts, 'en-US').width, 640);
});

test('a note goes where nothing else is drawn', () => {
  const box = { left: 10, right: 30, top: 10, bottom: 20 };
  // Boxes that share an edge meet; apart by a hair, not.
  assert.equal(boxesMeet(box, { left: 30, right: 40, top: 0, bottom: 10 }), true);
  assert.equal(boxesMeet(box, { left: 30.5, right: 40, top: 0, bottom: 10 }), false);
  assert.equal(boxesMeet(box, { left: 0, right: 40, top: 20.5, bottom: 30 }), false);
  // Segments: through it without an end inside, along an edge, an end
  // inside, beside it, and one that would cross it if it were longer.
  const cases = [
    [[0, 0, 40, 30], true], [[20, 0, 20, 40], true], [[0, 10, 40, 10], true], [[25, 15, 60, 60], true],
    [[0, 0, 40, 5], false], [[35, 0, 35, 40], false], [[0, 0, 5, 5], false], [[0, 30, 40, 25], false],
  ];
  for (const [segment, meets] of cases) {
    assert.equal(segmentMeetsBox(segment, box), meets, String(segment));
  }
  // The first offset free of the line from (0, 0) to (100, 0) and of a
  // box at the first free place; out of bounds does not count.
  const obstacles = { segments: [[0, 15, 100, 15]], boxes: [{ left: 10, right: 30, top: 26, bottom: 32 }] };
  const offsets = [0, 10, 20, 30, 40].map((dy) => ({ dx: 0, dy }));
  const bounds = { left: 0, right: 100, top: 0, bottom: 50 };
  assert.deepEqual(freeOffset(box, offsets, obstacles, bounds), { dx: 0, dy: 30 });
  assert.deepEqual(freeOffset(box, offsets.slice(0, 3), obstacles, { ...bounds, bottom: 39 }), { dx: 0, dy: 0 });
  // Nowhere free: the first place that meets the fewest, the box alone
  // rather than the line and the box.
  assert.deepEqual(freeOffset(box, [{ dx: 0, dy: 0 }, { dx: 0, dy: 10 }, { dx: 0, dy: 15 }],
    { segments: [[0, 15, 100, 15]], boxes: [{ left: 0, right: 100, top: 20, bottom: 40 }] }, bounds), { dx: 0, dy: 10 });
  // No place inside the bounds: where it was made.
  assert.deepEqual(freeOffset(box, [{ dx: 0, dy: 5 }], obstacles, { ...bounds, right: 20 }), { dx: 0, dy: 5 });
});

test('calendar years under the chart: round ones as room allows, none crowding the first', () => {
  // 8 years from 2029 on a narrow chart (about 27 px a year): every 2nd
  // year, but not 2030 beside 2029.
  const years = Array.from({ length: 8 }, (_, index) => ({ year: index + 1, calendar: 2029 + index }));
  const scale = chartScale(280, years.map((year) => ({ ...year, debtValue: 1 })), 'en-US');
  assert.deepEqual(yearLabels(scale, years).map((label) => label.text), ['2029', '2032', '2034', '2036']);
});

test('a note too wide for its place breaks at its spaces, never inside a number', () => {
  const upTo = (length) => (text) => text.length <= length;
  const cases = [
    ['pendiente: 13.190.491.803,76', 12, ['pendiente:', '13.190.491.803,76']],
    ['pendiente: 13.190.491.803,76', 40, ['pendiente: 13.190.491.803,76']],
    // French groups digits with narrow no-break spaces.
    ['restant dû\u00a0: 25\u202f928\u202f180,00', 12, ['restant dû\u00a0:', '25\u202f928\u202f180,00']],
    ['limite de 50 ans\u00a0:', 6, ['limite', 'de 50', 'ans\u00a0:']],
    ['  two  spaces ', 3, ['two', 'spaces']],
  ];
  for (const [text, length, lines] of cases) {
    assert.deepEqual(wrapWords(text, upTo(length)), lines, `${text} in ${length}`);
  }
});

test('a legend on two lines moves the drawing down by a line of 18 px; the width keeps within 280 to 640', () => {
  const years = [{ debtValue: 100 }, { debtValue: 50 }];
  const one = chartScale(320, years, 'en');
  const two = chartScale(320, years, 'en', 2);
  assert.deepEqual([one.margin.top, two.margin.top], [48, 66]);
  assert.deepEqual([one.y(100), two.y(100), two.y(0)], [48, 66, one.y(0)]);
  assert.deepEqual([chartWidth(100), chartWidth(500.4), chartWidth(2000), chartWidth(0)], [280, 500, 640, 640]);
});

test('a segment meets a box exactly where a point of it lies in the box, edges included', () => {
  const box = { left: 10, right: 30, top: 10, bottom: 20 };
  // Single points: on each edge, and a hair outside it.
  const points = [[10, 15, true], [30, 15, true], [20, 10, true], [20, 20, true], [20, 15, true],
    [9.9, 15, false], [30.1, 15, false], [20, 9.9, false], [20, 20.1, false]];
  for (const [x, y, meets] of points) {
    assert.equal(segmentMeetsBox([x, y, x, y], box), meets, `${x}, ${y}`);
  }
  // A segment wholly inside; one that ends on the far side of each edge.
  assert.equal(segmentMeetsBox([12, 12, 28, 18], box), true);
  // Against points taken every 1/20000 of the way along random segments
  // (a fixed sequence, so the same segments each run).
  let seed = 12345;
  const random = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return (seed / 2147483648) * 40;
  };
  const inside = (x, y) => x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
  for (let count = 0; count < 400; count += 1) {
    const segment = [random(), random(), random(), random()];
    const [x1, y1, x2, y2] = segment;
    let sampled = false;
    for (let step = 0; step <= 20000 && !sampled; step += 1) {
      const t = step / 20000;
      sampled = inside(x1 + t * (x2 - x1), y1 + t * (y2 - y1));
    }
    assert.equal(segmentMeetsBox(segment, box), sampled, String(segment));
  }
});

test('boxes meet on each shared edge; a place at the edge of the bounds is inside them', () => {
  const box = { left: 10, right: 30, top: 10, bottom: 20 };
  const cases = [
    [{ left: 0, right: 10, top: 0, bottom: 40 }, true], [{ left: 0, right: 40, top: 20, bottom: 30 }, true],
    [{ left: 0, right: 40, top: 0, bottom: 10 }, true], [{ left: 0, right: 9.9, top: 0, bottom: 40 }, false],
    [{ left: 0, right: 40, top: 0, bottom: 9.9 }, false], [{ left: 30.1, right: 40, top: 0, bottom: 40 }, false],
  ];
  for (const [other, meets] of cases) {
    assert.equal(boxesMeet(box, other), meets, JSON.stringify(other));
    assert.equal(boxesMeet(other, box), meets, JSON.stringify(other));
  }
  const bounds = { left: 0, right: 100, top: 0, bottom: 50 };
  const none = { segments: [], boxes: [] };
  // Exactly at each bound: taken before the next place.
  const next = { dx: 5, dy: 5 };
  for (const offset of [{ dx: -10, dy: 0 }, { dx: 70, dy: 0 }, { dx: 0, dy: -10 }, { dx: 0, dy: 30 }]) {
    assert.deepEqual(freeOffset(box, [offset, next], none, bounds), offset);
  }
  // Past any one bound: passed over for the next place.
  for (const offset of [{ dx: -11, dy: 0 }, { dx: 71, dy: 0 }, { dx: 0, dy: -11 }, { dx: 0, dy: 31 }]) {
    assert.deepEqual(freeOffset(box, [offset, next], none, bounds), next, JSON.stringify(offset));
  }
});
