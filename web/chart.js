// The chart of the debt at the end of each year: rising while studying,
// falling (or not) while repaying, with its scale, the end of study and,
// for a row not repaid, the limit of the years of payments marked. A year
// is chosen with the slider below it, or by a tap on the chart: its mark
// and its row of the schedule are highlighted and its figures read out.
import { chartScale, chartWidth, freeOffset, wrapWords, yearAt, yearLabels } from './chart-scale.js';
import { svgElement } from './elements.js';
import { chartDescription, chartNotes, yearReadout } from './words.js';

// The legend at the top, each entry after the one before by its text's
// measured length, on a line of its own where they do not both fit in
// `width`; gives the number of its lines.
function drawLegend(svg, width, extras, { say }) {
  const legend = svgElement('g', { class: 'legend' });
  svg.append(legend);
  let x = 4;
  let line = 0;
  const entries = [['study', say('chart.legendStudy')], ['repayment', say('chart.legendRepayment')]];
  if (extras) {
    entries.push(['repayment extra', say('chart.legendExtra')]);
  }
  for (const [phase, text] of entries) {
    const label = svgElement('text', { x: x + 14, y: 14 }, text);
    const mark = svgElement('circle', { cx: x + 5, cy: 10, r: 4.5, class: `mark ${phase}` });
    legend.append(mark, label);
    const length = label.getComputedTextLength();
    if (x > 4 && x + 14 + length > width - 12) {
      line += 1;
      x = 4;
      mark.setAttribute('cx', '9');
      mark.setAttribute('cy', String(10 + 18 * line));
      label.setAttribute('x', '18');
      label.setAttribute('y', String(14 + 18 * line));
    }
    x += 14 + length + 12;
  }
  return line + 1;
}

// The debt axis with its ticks and gridlines, the year axis and their
// names (the debt's under the legend).
function drawAxes(svg, scale, { say }) {
  const { width, height, margin, y } = scale;
  const bottom = height - margin.bottom;
  scale.ticks.forEach((value, index) => {
    svg.append(
      svgElement('line', { x1: margin.left, y1: y(value), x2: width - margin.right, y2: y(value),
        class: value === 0 ? 'axis' : 'grid' }),
      svgElement('text', { x: margin.left - 8, y: y(value) + 4, class: 'tick end' }, scale.labels[index]),
    );
  });
  svg.append(
    svgElement('line', { x1: margin.left, y1: margin.top, x2: margin.left, y2: bottom, class: 'axis' }),
    svgElement('text', { x: (margin.left + width - margin.right) / 2, y: height - 8, class: 'label middle' }, say('chart.yearAxis')),
    svgElement('text', { x: 4, y: margin.top - 14, class: 'label' }, say('chart.debtAxis')),
  );
}

function drawYearLabels(svg, scale, years) {
  for (const { index, text } of yearLabels(scale, years)) {
    svg.append(svgElement('text', { x: scale.x(index), y: scale.height - scale.margin.bottom + 20,
      class: 'tick middle' }, text));
  }
}

// The end of study with the debt then, and the limit of the years of
// payments with the debt left, when the row was not repaid: their lines,
// and their notes to be placed once the debt is drawn, as { text, line,
// shifts } (where the note may go from where it is made: right or left of
// its line, anywhere up or down it).
function drawMarkers(svg, scale, schedule, summary, limits, words) {
  const { x, height, margin } = scale;
  const bottom = height - margin.bottom;
  const studyYears = summary.years;
  const graduation = (x(studyYears - 1) + x(studyYears)) / 2;
  svg.append(svgElement('line', { x1: graduation, y1: margin.top, x2: graduation, y2: bottom, class: 'marker' }));
  // On two lines, as narrow as it can be.
  const note = svgElement('text', { x: graduation + 4, y: bottom - 21, class: 'note' });
  const texts = chartNotes(schedule, summary, limits, words);
  note.append(svgElement('tspan', { x: graduation + 4 }, texts.graduation[0]),
    svgElement('tspan', { x: graduation + 4, dy: 15 }, texts.graduation[1]));
  const notes = [{
    text: note,
    line: [graduation, margin.top, graduation, bottom],
    // Up from the bottom; on the right of its line, or the left.
    shifts: (box) => steps(bottom - margin.top).flatMap((dy) => [{ dx: 0, dy: -dy }, { dx: -(box.width + 8), dy: -dy }]),
  }];
  if (schedule.verdict) {
    const limit = x(schedule.years.length - 1);
    // On two lines, the debt left can be long: where they do not fit
    // between the two markers, on as many as it takes.
    const limitNote = svgElement('text', { x: limit - 4, y: margin.top + 14, class: 'note limit-note end' });
    svg.append(limitNote);
    const probe = svgElement('tspan');
    limitNote.append(probe);
    const room = limit - graduation - 12;
    const fits = (text) => {
      probe.textContent = text;
      return probe.getComputedTextLength() <= room;
    };
    const lines = texts.limit.every(fits) ? texts.limit : texts.limit.flatMap((line) => wrapWords(line, fits));
    probe.remove();
    // A space between the lines, for a screen reader's and a copy's sake.
    lines.forEach((line, index) => limitNote.append(svgElement('tspan', index === 0 ? { x: limit - 4 }
      : { x: limit - 4, dy: 15 }, index < lines.length - 1 ? `${line} ` : line)));
    svg.append(svgElement('line', { x1: limit, y1: margin.top, x2: limit, y2: bottom, class: 'limit' }));
    notes.push({
      text: limitNote,
      line: [limit, margin.top, limit, bottom],
      // Down from the top, on the left of its line, and further left.
      shifts: () => steps(bottom - margin.top).flatMap((dy) => [0, 8, 16, 24, 32, 40, 48, 56, 64]
        .map((left) => ({ dx: -left, dy }))),
    });
  }
  return notes;
}

// 0, 6, 12, ... up to `span`.
function steps(span) {
  return Array.from({ length: Math.floor(span / 6) + 1 }, (_, index) => index * 6);
}

// The notes drawn over the debt, each where the line, its marks, its own
// marker's line, the texts already drawn (the scale's labels, the legend)
// and the notes before it leave room (all measured first, then moved). A
// long note may reach left of the debt axis, between its labels.
function placeNotes(svg, scale, years, notes) {
  const { x, y, margin, width, height } = scale;
  const points = years.map((year, index) => [x(index), y(year.debtValue)]);
  // The debt's line; a note keeps off its own marker's line too, and may
  // cross another's.
  const debtLine = points.slice(1).map(([x2, y2], index) => [...points[index], x2, y2]);
  const drawn = [...svg.querySelectorAll('text')].filter((text) => !notes.some((note) => note.text === text));
  for (const note of notes) {
    svg.append(note.text);
  }
  const textBoxes = drawn.map((text) => text.getBBox()).map((box) => ({
    left: box.x - 2, right: box.x + box.width + 2, top: box.y - 1, bottom: box.y + box.height + 1,
  }));
  const measured = notes.map((note) => note.text.getBBox());
  // A mark is drawn up to 6 px round its point when chosen.
  const boxes = [...points.map(([px, py]) => ({ left: px - 7, right: px + 7, top: py - 7, bottom: py + 7 })),
    ...textBoxes];
  const bounds = { left: 3, right: width - 3, top: margin.top - 10, bottom: height - margin.bottom - 2 };
  notes.forEach((note, index) => {
    const box = measured[index];
    // With a margin: an engine may draw a glyph a little outside its box.
    const from = { left: box.x - 2, right: box.x + box.width + 2, top: box.y - 3, bottom: box.y + box.height + 3 };
    const { dx, dy } = freeOffset(from, note.shifts(box), { segments: [...debtLine, note.line], boxes }, bounds);
    note.text.dataset.dx = String(dx);
    note.text.dataset.dy = String(dy);
    boxes.push({ left: from.left + dx, right: from.right + dx, top: from.top + dy, bottom: from.bottom + dy });
  });
}

// The line of the debt, and a mark for each year: a ring round it for a
// year with an extra payment.
function drawDebt(svg, scale, years) {
  const { x, y } = scale;
  svg.append(svgElement('polyline', {
    points: years.map((year, index) => `${x(index)},${y(year.debtValue)}`).join(' '),
    class: 'line',
  }));
  years.forEach((year, index) => {
    const extra = year.extra !== undefined && year.extra !== '';
    svg.append(svgElement('circle', {
      cx: x(index), cy: y(year.debtValue), r: 3.5, class: `mark ${year.phase}${extra ? ' extra' : ''}`,
      'data-index': index,
    }));
  });
}

// Moves every text that reaches past the drawing's edge back inside it,
// with the shift a note was given (all measured first, then moved, so that
// the page is laid out once).
function keepTextsInside(svg, width, height) {
  const texts = [...svg.querySelectorAll('text')];
  const boxes = texts.map((text) => text.getBBox());
  texts.forEach((text, index) => {
    const box = boxes[index];
    const left = box.x + Number(text.dataset.dx ?? 0);
    const top = box.y + Number(text.dataset.dy ?? 0);
    const dx = (left < 3 ? 3 - left : Math.min(0, width - 3 - (left + box.width))) + Number(text.dataset.dx ?? 0);
    const dy = (top < 1 ? 1 - top : Math.min(0, height - 1 - (top + box.height))) + Number(text.dataset.dy ?? 0);
    if (dx !== 0 || dy !== 0) {
      text.setAttribute('transform', `translate(${dx} ${dy})`);
    }
  });
}

// Half the side of the square, turned to a diamond, round the chosen
// year's mark: it reaches 6 px from the point, as far as notes keep off.
const chosenHalf = 4.25;

// The chart in the page; its `show` draws a schedule, keeping the year
// chosen where the new schedule has it.
export function createChart() {
  const svg = document.getElementById('chart');
  const slider = document.getElementById('chart-year');
  const readout = document.getElementById('chart-readout');
  let shown = null; // { schedule, scale, words }

  const select = (index) => {
    if (shown === null) {
      return;
    }
    const { schedule, scale, words } = shown;
    slider.value = String(index + 1);
    const text = yearReadout(schedule.years[index], words);
    slider.setAttribute('aria-valuetext', text);
    readout.textContent = text;
    svg.querySelector('.mark.selected')?.classList.remove('selected');
    svg.querySelector(`.mark[data-index="${index}"]`)?.classList.add('selected');
    const chosen = svg.querySelector('.chosen');
    const [cx, cy] = [scale.x(index), scale.y(schedule.years[index].debtValue)];
    chosen.setAttribute('x', String(cx - chosenHalf));
    chosen.setAttribute('y', String(cy - chosenHalf));
    chosen.setAttribute('transform', `rotate(45 ${cx} ${cy})`);
    const guide = svg.querySelector('.guide');
    guide.setAttribute('x1', String(scale.x(index)));
    guide.setAttribute('x2', String(scale.x(index)));
    document.querySelector('#schedule tbody tr.selected')?.classList.remove('selected');
    document.querySelector(`#schedule tbody tr:nth-child(${index + 1})`)?.classList.add('selected');
  };

  slider.addEventListener('input', () => select(Number(slider.value) - 1));
  svg.addEventListener('click', (event) => {
    if (shown !== null) {
      const box = svg.getBoundingClientRect();
      const at = ((event.clientX - box.left) / box.width) * shown.scale.width;
      select(yearAt(shown.scale, shown.schedule.years.length, at));
    }
  });

  return {
    show(schedule, summary, limits, words) {
      svg.replaceChildren();
      const placeWidth = svg.parentElement.clientWidth;
      svg.append(svgElement('title', { id: 'chart-title' }, chartDescription(schedule, summary, limits, words)));
      svg.classList.toggle('narrow', chartWidth(placeWidth) < 400);
      const legendLines = drawLegend(svg, chartWidth(placeWidth), schedule.extras, words);
      const scale = chartScale(placeWidth, schedule.years, words.locale, legendLines);
      svg.setAttribute('viewBox', `0 0 ${scale.width} ${scale.height}`);
      drawAxes(svg, scale, words);
      drawYearLabels(svg, scale, schedule.years);
      const notes = drawMarkers(svg, scale, schedule, summary, limits, words);
      svg.append(svgElement('line', { y1: scale.margin.top, y2: scale.height - scale.margin.bottom, class: 'guide' }));
      drawDebt(svg, scale, schedule.years);
      svg.append(svgElement('rect', { class: 'chosen', width: 2 * chosenHalf, height: 2 * chosenHalf }));
      placeNotes(svg, scale, schedule.years, notes);
      keepTextsInside(svg, scale.width, scale.height);
      const previous = shown === null ? 0 : Number(slider.value) - 1;
      shown = { schedule, scale, words };
      slider.max = String(schedule.years.length);
      select(Math.min(previous, schedule.years.length - 1));
    },
  };
}
