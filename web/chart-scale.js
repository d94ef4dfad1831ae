// The chart's geometry and labels, without the page: its round ticks, their
// labels, where a year and a debt go, and which years are labelled.
import { wholeNumber } from './numbers.js';

const formats = new Map();
function tickFormat(locale, notation) {
  const key = `${locale ?? ''}|${notation}`;
  if (!formats.has(key)) {
    formats.set(key, new Intl.NumberFormat(locale, { notation, maximumSignificantDigits: 3 }));
  }
  return formats.get(key);
}

// A tick value's label: round values, so grouping is all they need; large
// ones shortened (1.5M, 2E18).
export function tickLabel(value, locale) {
  const size = Math.abs(value);
  if (size >= 1e15) {
    return tickFormat(locale, 'scientific').format(value);
  }
  return size >= 1e6 ? tickFormat(locale, 'compact').format(value) : wholeNumber(value, locale);
}

// Round tick values from 0 (or below) to at least the highest debt: 4 to 6
// of them, a step of 1, 2 or 5 times a power of ten.
export function debtTicks(lowest, highest) {
  const span = highest - lowest || 1;
  let step = 10 ** Math.floor(Math.log10(span / 5));
  for (const factor of [1, 2, 5, 10, 20, 50]) {
    if (span / (step * factor) <= 5) {
      step *= factor;
      break;
    }
  }
  const first = Math.floor(lowest / step) * step;
  const ticks = [];
  for (let value = first; ticks.length < 7; value += step) {
    ticks.push(value);
    if (value >= highest) {
      break;
    }
  }
  return ticks;
}

// Where the chart draws, for a drawing `placeWidth` wide at most: its size,
// its margins, its ticks and their labels, and the place of a year (by its
// index) and of a debt.
export function chartScale(placeWidth, years, locale) {
  // As wide as its place on the page, so that its labels keep their size.
  const width = Math.round(Math.min(640, Math.max(280, placeWidth || 640)));
  const height = width < 480 ? 300 : 360;
  const finite = years.map((year) => year.debtValue).filter((value) => Number.isFinite(value));
  const ticks = debtTicks(Math.min(0, ...finite), Math.max(0, ...finite));
  const labels = ticks.map((value) => tickLabel(value, locale));
  // Room on the left for the longest label (about 7 px a character).
  const left = 14 + 7 * Math.max(...labels.map((label) => label.length));
  const margin = { left, right: 14, top: 44, bottom: 50 };
  const lowest = ticks[0];
  const highest = ticks[ticks.length - 1];
  const span = highest - lowest || 1;
  return {
    width,
    height,
    margin,
    ticks,
    labels,
    x: (index) => margin.left + ((index + 0.5) / years.length) * (width - margin.left - margin.right),
    y: (value) => {
      const clamped = Number.isFinite(value) ? value : (value > 0 ? highest : lowest);
      return margin.top + ((highest - clamped) / span) * (height - margin.top - margin.bottom);
    },
  };
}

// The years labelled under the chart, as { index, text }: every year, or
// every 2nd, 5th, 10th or 20th by its number, as room allows (at least 24
// px a label), and the first year always.
export function yearLabels(scale, years) {
  const room = (scale.width - scale.margin.left - scale.margin.right) / years.length;
  const step = [1, 2, 5, 10, 20].find((each) => each * room >= 24) ?? 20;
  const labels = [];
  years.forEach((year, index) => {
    if (year.year % step === 0 || (step > 1 && index === 0)) {
      labels.push({ index, text: String(year.year) });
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
