// The chart's geometry and labels, without the page: its round ticks, their
// labels, where a year and a debt go, and which years are labelled.
import { grouping } from './numbers.js';

// Made once for each language and form: a format is slow to make.
const formats = new Map();
function tickFormat(locale, notation) {
  const key = `${locale}|${notation}`;
  if (!formats.has(key)) {
    formats.set(key, new Intl.NumberFormat(locale, { notation, maximumSignificantDigits: 3, useGrouping: grouping }));
  }
  return formats.get(key);
}

// A tick value's label: grouped, with up to two decimals for the small
// steps of a small debt (0.5, 1.25); from a million shortened the
// language's way (1.5M, 20.000 Bio.). The chart's description gives the
// figures in full.
export function tickLabel(value, locale) {
  return tickFormat(locale, value >= 1e6 ? 'compact' : 'standard').format(value);
}

// Round tick values from 0 to at least the highest debt: 4 to 6 of them
// (2 for a debt of 0), a step of 1, 2 or 5 times a power of ten.
export function debtTicks(highest) {
  const span = highest || 1;
  let step = 10 ** Math.floor(Math.log10(span / 5));
  for (const factor of [1, 2, 5, 10, 20, 50]) {
    if (span / (step * factor) <= 5) {
      step *= factor;
      break;
    }
  }
  // Steps to the highest; one fewer where the quotient's rounding made one
  // too many (0.01 / 0.002 is 5.000000000000001).
  let steps = Math.ceil(span / step);
  if ((steps - 1) * step >= span) {
    steps -= 1;
  }
  return Array.from({ length: steps + 1 }, (_, index) => index * step);
}

// The chart's width in a place `placeWidth` wide: as wide as its place on
// the page, so that its labels keep their size, within 280 to 640.
export function chartWidth(placeWidth) {
  return Math.round(Math.min(640, Math.max(280, placeWidth || 640)));
}

// Where the chart draws, for a drawing `placeWidth` wide at most, with a
// legend of `legendLines` lines above: its size, its margins, its ticks and
// their labels, and the place of a year (by its index) and of a debt.
export function chartScale(placeWidth, years, locale, legendLines = 1) {
  const width = chartWidth(placeWidth);
  const height = width < 480 ? 300 : 360;
  const ticks = debtTicks(Math.max(...years.map((year) => year.debtValue)));
  const labels = ticks.map((value) => tickLabel(value, locale));
  // Room on the left for the longest label (about 7 px a character).
  const left = 14 + 7 * Math.max(...labels.map((label) => label.length));
  const margin = { left, right: 14, top: 48 + 18 * (legendLines - 1), bottom: 50 };
  const highest = ticks[ticks.length - 1];
  const plotWidth = width - left - margin.right;
  const plotHeight = height - margin.top - margin.bottom;
  return {
    width,
    height,
    margin,
    ticks,
    labels,
    x: (index) => left + ((index + 0.5) / years.length) * plotWidth,
    y: (value) => margin.top + ((highest - value) / highest) * plotHeight,
  };
}

// The years labelled under the chart, as { index, text }: every year, or
// every 2nd, 5th, 10th or 20th by its number (its calendar year where it
// has one), as room allows (at least 24 px a label, 36 for a calendar
// year), and the first year always.
export function yearLabels(scale, years) {
  const room = (scale.width - scale.margin.left - scale.margin.right) / years.length;
  const width = years[0]?.calendar ? 36 : 24;
  const step = [1, 2, 5, 10, 20].find((each) => each * room >= width) ?? 20;
  const labels = [];
  const first = String(years[0]?.calendar || years[0]?.year);
  years.forEach((year, index) => {
    const text = String(year.calendar || year.year);
    // The first year's label always, and none too near it (about 7 px a
    // character, 4 between).
    if (index === 0 || (Number(text) % step === 0 && index * room >= 3.5 * (first.length + text.length) + 4)) {
      labels.push({ index, text });
    }
  });
  return labels;
}

// The index of the year nearest a point `at` across the drawing.
export function yearAt(scale, yearCount, at) {
  const { margin, width } = scale;
  const index = Math.floor(((at - margin.left) / (width - margin.left - margin.right)) * yearCount);
  return Math.min(yearCount - 1, Math.max(0, index));
}

// Whether two boxes ({ left, top, right, bottom }) share any point.
export function boxesMeet(a, b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Whether the segment [x1, y1, x2, y2] passes through the box: an end in
// it, or a crossing of one of its sides.
export function segmentMeetsBox([x1, y1, x2, y2], box) {
  const inside = (x, y) => x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
  if (inside(x1, y1) || inside(x2, y2)) {
    return true;
  }
  // Where the segment meets the line a = at (a the x or the y), whether the
  // other coordinate b is within [low, high] there.
  const crosses = (a0, a1, at, b0, b1, low, high) => {
    if (a0 === a1) {
      return false;
    }
    const t = (at - a0) / (a1 - a0);
    const b = b0 + t * (b1 - b0);
    return t >= 0 && t <= 1 && b >= low && b <= high;
  };
  return crosses(x1, x2, box.left, y1, y2, box.top, box.bottom)
    || crosses(x1, x2, box.right, y1, y2, box.top, box.bottom)
    || crosses(y1, y2, box.top, x1, x2, box.left, box.right)
    || crosses(y1, y2, box.bottom, x1, x2, box.left, box.right);
}

// The first of the offsets ({ dx, dy }) that moves `box` to a place inside
// `bounds` where it meets none of the segments and boxes; where there is
// none, the place inside the bounds that meets the fewest.
export function freeOffset(box, offsets, { segments, boxes }, bounds) {
  let best = null;
  for (const offset of offsets) {
    const moved = {
      left: box.left + offset.dx, right: box.right + offset.dx, top: box.top + offset.dy, bottom: box.bottom + offset.dy,
    };
    if (moved.left < bounds.left || moved.right > bounds.right || moved.top < bounds.top
      || moved.bottom > bounds.bottom) {
      continue;
    }
    const met = segments.filter((segment) => segmentMeetsBox(segment, moved)).length
      + boxes.filter((other) => boxesMeet(other, moved)).length;
    if (met === 0) {
      return offset;
    }
    if (best === null || met < best.met) {
      best = { offset, met };
    }
  }
  return best?.offset ?? offsets[0];
}

// A note's line broken at its spaces into lines that fit (`fits(text)`),
// each as long as fits: a word too long for a line stands on its own. The
// spaces in a number (French and Spanish grouping) are no-break spaces and
// keep it whole.
export function wrapWords(text, fits) {
  const lines = [];
  for (const word of text.split(' ').filter((part) => part !== '')) {
    const joined = lines.length > 0 ? `${lines[lines.length - 1]} ${word}` : '';
    if (joined !== '' && fits(joined)) {
      lines[lines.length - 1] = joined;
    } else {
      lines.push(word);
    }
  }
  return lines;
}
