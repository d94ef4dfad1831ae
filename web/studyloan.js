// The page's script: reads the fields and the address, asks the program's
// WebAssembly module for the tables and the schedule, and places the texts
// it returns. Every figure shown is the module's own text, with its digits
// grouped for the reader's locale; the script rounds no figure itself.
// Whatever the fields or the address hold is only ever shown as text.

const fieldNames = ['rate', 'loan', 'payment'];
// The optional field: the years within which the debt is to be cleared.
const clearInName = 'clear_in';
const allNames = [...fieldNames, clearInName];
const svgNamespace = 'http://www.w3.org/2000/svg';

// ---- The module -------------------------------------------------------------

// The module needs no system: what its C library asks of one is answered
// with "not supported", and nothing is read or written.
function systemImports(module) {
  const notSupported = 52;
  const imports = {};
  for (const entry of WebAssembly.Module.imports(module)) {
    if (entry.kind !== 'function') {
      continue;
    }
    imports[entry.module] ??= {};
    imports[entry.module][entry.name] = () => notSupported;
  }
  return imports;
}

// Compiled while it downloads; a server that sends the module with another
// type than application/wasm gets it compiled from its bytes.
async function compileModule(url) {
  try {
    return await WebAssembly.compileStreaming(fetch(url));
  } catch (error) {
    if (!(error instanceof TypeError)) {
      throw error;
    }
    return WebAssembly.compile(await (await fetch(url)).arrayBuffer());
  }
}

async function loadModule() {
  const module = await compileModule(new URL('studyloan.wasm', import.meta.url));
  const imports = systemImports(module);
  let memory = null;
  const system = imports.wasi_snapshot_preview1 ?? {};
  // No environment: zero variables in zero bytes.
  system.environ_sizes_get = (count, size) => {
    const view = new DataView(memory.buffer);
    view.setUint32(count, 0, true);
    view.setUint32(size, 0, true);
    return 0;
  };
  system.environ_get = () => 0;
  system.proc_exit = (status) => {
    throw new Error(`the calculator stopped (status ${status})`);
  };
  const instance = await WebAssembly.instantiate(module, imports);
  memory = instance.exports.memory;
  instance.exports._initialize();
  return instance.exports;
}

// A NUL-terminated text in the module's memory.
function moduleText(program, pointer) {
  const memory = new Uint8Array(program.memory.buffer);
  let end = pointer;
  while (memory[end] !== 0) {
    end += 1;
  }
  return new TextDecoder().decode(memory.subarray(pointer, end));
}

// The module's lines, each split into its tab-separated fields.
function splitLines(text) {
  return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}

// The model's limits and the page's: the table's lengths of study, the
// years of payments a row may take, the highest rate and amount.
function readLimits(program) {
  const [[, first, last, maxPaymentYears, maxRate, maxAmount]] =
    splitLines(moduleText(program, program.studyloan_limits()));
  return {
    firstStudyYears: Number(first),
    lastStudyYears: Number(last),
    maxPaymentYears: Number(maxPaymentYears),
    maxRate,
    maxAmount,
  };
}

// The module's answer for the figures, as named records (see
// web_interface.h for its lines):
//   errors      { message, unfinished } of each field that is no good
//   studyYears  the chosen length of study, or 0
//   rows        { years, debt, outcome, paymentYears, total, debtLeft,
//               verdict } a row
//   summary     null, or { years, outcome, paymentYears, total, interest,
//               debtLeft, payment50 }
//   schedule    null, or { years: [{ year, phase, borrowed, paid, debt,
//               debtValue }], borrowed, paid, interest, verdict }
//   clearing    { years, debt, payment, paymentYears, total, verdict } a row
//               of the payments that clear the debt
function parseAnswer(lines) {
  const answer = {
    errors: {}, studyYears: 0, rows: [], summary: null, schedule: null, clearing: [],
  };
  const schedule = { years: [], borrowed: '', paid: '', interest: '', verdict: '' };
  for (const fields of lines) {
    switch (fields[0]) {
      case 'error':
        answer.errors[fields[1]] = { message: fields[2], unfinished: fields[3] === 'unfinished' };
        break;
      case 'study_years':
        answer.studyYears = Number(fields[1]);
        break;
      case 'row': {
        const [, years, debt, outcome, paymentYears, total, debtLeft, verdict] = fields;
        answer.rows.push({ years: Number(years), debt, outcome, paymentYears, total, debtLeft, verdict });
        break;
      }
      case 'summary': {
        const [, years, outcome, paymentYears, total, interest, debtLeft, payment50] = fields;
        answer.summary = { years: Number(years), outcome, paymentYears, total, interest, debtLeft, payment50 };
        break;
      }
      case 'year': {
        const [, year, phase, borrowed, paid, debt, debtValue] = fields;
        schedule.years.push({ year, phase, borrowed, paid, debt, debtValue: Number(debtValue) });
        answer.schedule = schedule;
        break;
      }
      case 'total':
        [, schedule.borrowed, schedule.paid, schedule.interest] = fields;
        break;
      case 'verdict':
        schedule.verdict = fields[1];
        break;
      case 'clear': {
        const [, years, debt, ...rest] = fields;
        answer.clearing.push(rest.length === 3
          ? { years, debt, payment: rest[0], paymentYears: rest[1], total: rest[2], verdict: '' }
          : { years, debt, payment: '', paymentYears: '', total: '', verdict: rest[0] });
        break;
      }
      default:
        break;
    }
  }
  return answer;
}

// The module's answer for the field texts (rate, loan, payment, clear_in)
// and the chosen length of study's text. The texts go in one after the
// other with their sizes, so that any byte, NUL too, reaches the module.
function compute(program, texts, studyYearsText) {
  const encoder = new TextEncoder();
  const parts = [...texts, studyYearsText].map((text) => encoder.encode(text));
  const size = parts.reduce((sum, part) => sum + part.length, 0);
  const pointer = program.studyloan_allocate(Math.max(size, 1));
  const memory = new Uint8Array(program.memory.buffer);
  let at = pointer;
  for (const part of parts) {
    memory.set(part, at);
    at += part.length;
  }
  const result = program.studyloan_compute(pointer, ...parts.map((part) => part.length));
  const text = moduleText(program, result);
  program.studyloan_release(pointer);
  return parseAnswer(splitLines(text));
}

// ---- Words and amounts ------------------------------------------------------------

// An amount as the program writes it ("1234567.89", "-0.50"), its digits
// grouped for the reader's locale. The text itself is formatted, as an
// exact decimal, so no digit changes.
const amountFormat = new Intl.NumberFormat(undefined, {
  minimumFractionDigits: 2,
  maximumFractionDigits: 2,
});
function readable(text) {
  if (!/^-?\d+\.\d\d$/.test(text)) {
    return text;
  }
  return amountFormat.format(text);
}

// A whole number (a limit, a tick of the chart), grouped.
const wholeFormat = new Intl.NumberFormat(undefined, { maximumFractionDigits: 0 });

// The words for a row that was not repaid.
function verdictWords(outcome, debtLeft, limits) {
  return outcome === 'growing'
    ? 'The payment does not cover a year\'s interest: the debt keeps growing'
    : `Not repaid after ${limits.maxPaymentYears} years: ${readable(debtLeft)} still owed`;
}

// ---- Placing the texts ----------------------------------------------------------

function element(name, text, attributes = {}) {
  const node = document.createElement(name);
  if (text !== undefined) {
    node.textContent = text;
  }
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, value);
  }
  return node;
}

function svgElement(name, attributes = {}, text = undefined) {
  const node = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) {
    node.setAttribute(key, String(value));
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

// An element with its text as shown, and the console's text in data-value
// where the two differ.
function shownElement(name, shown, consoleText, attributes = {}) {
  const node = element(name, shown, attributes);
  if (shown !== consoleText) {
    node.dataset.value = consoleText;
  }
  return node;
}

// A table cell, with its column's heading for the narrow layout.
function cell(label, shown, consoleText = shown, attributes = {}) {
  return shownElement('td', shown, consoleText, { 'data-label': label, ...attributes });
}

function amountCell(label, text, attributes = {}) {
  return cell(label, readable(text), text, attributes);
}

function showErrors(errors) {
  for (const name of allNames) {
    const message = errors[name] ?? '';
    document.getElementById(`${name}-error`).textContent = message;
    document.getElementById(name).setAttribute('aria-invalid', message ? 'true' : 'false');
  }
}

function showTable(rows, chosenYears, choose, limits) {
  const body = document.querySelector('#table tbody');
  body.replaceChildren();
  for (const row of rows) {
    const line = element('tr');
    const first = element('td', undefined, { 'data-label': 'Study years' });
    const chosen = row.years === chosenYears;
    const button = element('button', String(row.years), {
      type: 'button',
      'aria-label': `${row.years} study years: show the schedule`,
      'aria-pressed': String(chosen),
    });
    button.addEventListener('click', () => choose(row.years));
    first.append(button);
    line.append(first, amountCell('Graduation debt', row.debt));
    if (row.outcome === 'repaid') {
      line.append(cell('Payment years', row.paymentYears), amountCell('Total paid', row.total));
    } else {
      line.append(cell('Outcome', verdictWords(row.outcome, row.debtLeft, limits), row.verdict,
        { colspan: '2', class: `verdict ${row.outcome}` }));
    }
    if (chosen) {
      line.classList.add('chosen');
    }
    body.append(line);
  }
}

// The chosen row in brief: what it costs, or what is left and what would
// repay it.
function showSummary(summary, chosen, limits) {
  document.getElementById('summary-heading').textContent =
    `${summary.years} study years in brief`;
  document.getElementById('summary-hint').hidden = chosen;
  const list = document.getElementById('summary-list');
  list.replaceChildren();
  const add = (term, shown, consoleText = shown) => {
    list.append(element('dt', term), shownElement('dd', shown, consoleText));
  };
  if (summary.outcome === 'repaid') {
    add('Years of payments', summary.paymentYears);
    add('Total paid', readable(summary.total), summary.total);
    add('Interest paid', readable(summary.interest), summary.interest);
  } else {
    add('Outcome', verdictWords(summary.outcome, summary.debtLeft, limits));
    add(`Debt left after ${limits.maxPaymentYears} years`, readable(summary.debtLeft), summary.debtLeft);
    add(`Yearly payment that would repay it within ${limits.maxPaymentYears} years`,
      summary.payment50 === '' ? 'none in whole cents' : readable(summary.payment50),
      summary.payment50);
  }
}

// The payments that clear each row.
function showClearing(clearing) {
  const body = document.querySelector('#clear-in tbody');
  body.replaceChildren();
  for (const row of clearing) {
    const line = element('tr');
    line.append(cell('Study years', row.years), amountCell('Graduation debt', row.debt));
    if (row.verdict) {
      line.append(cell('Yearly payment', row.verdict, row.verdict, { colspan: '3', class: 'verdict' }));
    } else {
      line.append(amountCell('Yearly payment', row.payment), cell('Payment years', row.paymentYears),
        amountCell('Total paid', row.total));
    }
    body.append(line);
  }
}

function showSchedule(schedule, summary, limits, chart) {
  const studyYears = summary.years;
  document.getElementById('schedule-heading').textContent =
    `Schedule for ${studyYears} study years`;
  const body = document.querySelector('#schedule tbody');
  body.replaceChildren();
  for (const year of schedule.years) {
    const row = element('tr', undefined, { class: year.phase });
    row.append(cell('Year', year.year), cell('Phase', year.phase),
      amountCell('Borrowed', year.borrowed), amountCell('Paid', year.paid), amountCell('Debt', year.debt));
    body.append(row);
  }
  const foot = document.querySelector('#schedule tfoot');
  foot.replaceChildren();
  const totals = element('tr');
  totals.append(element('th', 'Total', { scope: 'row', colspan: '2' }),
    amountCell('Borrowed', schedule.borrowed), amountCell('Paid', schedule.paid),
    cell('Debt', '', '', { class: 'empty' }));
  foot.append(totals);
  const closing = element('tr');
  if (schedule.verdict) {
    closing.append(cell('Outcome', verdictWords(summary.outcome, summary.debtLeft, limits),
      schedule.verdict, { colspan: '5', class: 'verdict' }));
  } else {
    closing.append(element('th', 'Interest paid', { scope: 'row', colspan: '3' }),
      amountCell('Interest paid', schedule.interest, { colspan: '2' }));
  }
  foot.append(closing);

  chart.show(schedule, summary, limits);
}

// ---- The chart ----------------------------------------------------------------
//
// The debt at the end of each year: rising while studying, falling (or not)
// while repaying, with its scale, the end of study and, for a row not
// repaid, the limit of the years of payments marked. A year is chosen with
// the slider below it, or by a tap on the chart: its mark and its row of
// the schedule are highlighted and its figures read out.

const largeTickFormat = new Intl.NumberFormat(undefined, {
  notation: 'compact', maximumSignificantDigits: 3,
});
const hugeTickFormat = new Intl.NumberFormat(undefined, {
  notation: 'scientific', maximumSignificantDigits: 3,
});

// A tick value's label: round values, so grouping is all they need; large
// ones shortened (1.5M, 2E18).
function tickLabel(value) {
  const size = Math.abs(value);
  if (size >= 1e15) {
    return hugeTickFormat.format(value);
  }
  return size >= 1e6 ? largeTickFormat.format(value) : wholeFormat.format(value);
}

// Round tick values from 0 (or below) to at least the highest debt: 4 to 6
// of them, a step of 1, 2 or 5 times a power of ten.
function debtTicks(lowest, highest) {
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

// Where the chart draws: its size, its margins, and the place of a year
// and of a debt.
function chartScale(svg, years) {
  // As wide as its place on the page, so that its labels keep their size.
  const width = Math.round(Math.min(640, Math.max(280, svg.parentElement.clientWidth || 640)));
  const height = width < 480 ? 300 : 360;
  const finite = years.map((year) => year.debtValue).filter((value) => Number.isFinite(value));
  const ticks = debtTicks(Math.min(0, ...finite), Math.max(0, ...finite));
  const labels = ticks.map(tickLabel);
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

// The sentence a screen reader says for the chart: the largest debt, the
// years, and the total paid or the debt left.
function chartDescription(schedule, summary, limits) {
  const { years } = schedule;
  const highest = years.reduce((best, year) => (year.debtValue > best.debtValue ? year : best), years[0]);
  const studyYears = summary.years;
  const paymentYears = years.length - studyYears;
  const start = `Debt at the end of each year over ${studyYears} study years and ${paymentYears} years of payments;`
    + ` the largest, ${readable(highest.debt)}, in year ${highest.year}.`;
  if (summary.outcome === 'repaid') {
    return `${start} Repaid in year ${years.length}, ${readable(schedule.paid)} paid in all.`;
  }
  return `${start} ${verdictWords(summary.outcome, summary.debtLeft, limits)}.`;
}

// The debt axis with its ticks and gridlines, the year axis, their names
// and the legend.
function drawAxes(svg, scale) {
  const { width, height, margin, y } = scale;
  const bottom = height - margin.bottom;
  scale.ticks.forEach((value, index) => {
    svg.append(
      svgElement('line', { x1: margin.left, y1: y(value), x2: width - margin.right, y2: y(value),
        class: value === 0 ? 'axis' : 'grid' }),
      svgElement('text', { x: margin.left - 6, y: y(value) + 4, class: 'tick end' }, scale.labels[index]),
    );
  });
  svg.append(
    svgElement('line', { x1: margin.left, y1: margin.top, x2: margin.left, y2: bottom, class: 'axis' }),
    svgElement('text', { x: (margin.left + width - margin.right) / 2, y: height - 8, class: 'label middle' }, 'Year'),
    svgElement('text', { x: 4, y: 32, class: 'label' }, 'Debt at year end'),
  );
  // The legend, on a line of its own at the top.
  const legend = svgElement('g', { class: 'legend' });
  let x = 4;
  for (const [phase, text] of [['study', 'study years'], ['repayment', 'repayment years']]) {
    legend.append(svgElement('circle', { cx: x + 5, cy: 10, r: 4.5, class: `mark ${phase}` }),
      svgElement('text', { x: x + 14, y: 14 }, text));
    x += 14 + 7 * text.length + 12;
  }
  svg.append(legend);
}

// Year labels that fit: every year, or every 2nd, 5th, 10th...
function drawYearTicks(svg, scale, years) {
  const room = (scale.width - scale.margin.left - scale.margin.right) / years.length;
  const step = [1, 2, 5, 10, 20].find((each) => each * room >= 24) ?? 20;
  years.forEach((year, index) => {
    if (Number(year.year) % step === 0 || (step > 1 && index === 0)) {
      svg.append(svgElement('text', { x: scale.x(index), y: scale.height - scale.margin.bottom + 18,
        class: 'tick middle' }, year.year));
    }
  });
}

// The end of study with the debt then, and the limit of the years of
// payments with the debt left, when the row was not repaid.
function drawMarkers(svg, scale, schedule, summary, limits) {
  const { x, height, margin } = scale;
  const bottom = height - margin.bottom;
  const studyYears = summary.years;
  const graduation = (x(studyYears - 1) + x(studyYears)) / 2;
  svg.append(svgElement('line', { x1: graduation, y1: margin.top, x2: graduation, y2: bottom, class: 'marker' }),
    svgElement('text', { x: graduation + 4, y: bottom - 6, class: 'note' },
      `graduation: ${readable(schedule.years[studyYears - 1].debt)}`));
  if (schedule.verdict) {
    const limit = x(schedule.years.length - 1);
    // On two lines: the debt left can be long.
    const note = svgElement('text', { x: limit - 4, y: margin.top + 14, class: 'note limit-note end' });
    note.append(svgElement('tspan', { x: limit - 4 }, `${limits.maxPaymentYears}-year limit: `),
      svgElement('tspan', { x: limit - 4, dy: 15 }, `${readable(summary.debtLeft)} owed`));
    svg.append(svgElement('line', { x1: limit, y1: margin.top, x2: limit, y2: bottom, class: 'limit' }), note);
  }
}

// The line of the debt, and a mark for each year.
function drawDebt(svg, scale, years) {
  const { x, y } = scale;
  svg.append(svgElement('polyline', {
    points: years.map((year, index) => `${x(index)},${y(year.debtValue)}`).join(' '),
    class: 'line',
  }));
  years.forEach((year, index) => {
    svg.append(svgElement('circle', {
      cx: x(index), cy: y(year.debtValue), r: 3.5, class: `mark ${year.phase}`, 'data-index': index,
    }));
  });
}

// Moves every text that reaches past the drawing's edge back inside it
// (all measured first, then moved, so that the page is laid out once).
function keepTextsInside(svg, width, height) {
  const texts = [...svg.querySelectorAll('text')];
  const boxes = texts.map((text) => text.getBBox());
  texts.forEach((text, index) => {
    const box = boxes[index];
    const dx = box.x < 1 ? 1 - box.x : Math.min(0, width - 1 - (box.x + box.width));
    const dy = box.y < 1 ? 1 - box.y : Math.min(0, height - 1 - (box.y + box.height));
    if (dx !== 0 || dy !== 0) {
      text.setAttribute('transform', `translate(${dx} ${dy})`);
    }
  });
}

function createChart() {
  const svg = document.getElementById('chart');
  const slider = document.getElementById('chart-year');
  const readout = document.getElementById('chart-readout');
  let shown = null; // { schedule, scale }

  const select = (index) => {
    if (shown === null) {
      return;
    }
    const { schedule, scale } = shown;
    const year = schedule.years[index];
    slider.value = String(index + 1);
    const amount = year.phase === 'study' ? `borrowed ${readable(year.borrowed)}` : `paid ${readable(year.paid)}`;
    const text = `Year ${year.year} (${year.phase}): ${amount}, debt ${readable(year.debt)}`;
    slider.setAttribute('aria-valuetext', text);
    readout.textContent = text;
    svg.querySelector('.mark.selected')?.classList.remove('selected');
    svg.querySelector(`.mark[data-index="${index}"]`)?.classList.add('selected');
    const guide = svg.querySelector('.guide');
    guide.setAttribute('x1', String(scale.x(index)));
    guide.setAttribute('x2', String(scale.x(index)));
    document.querySelector('#schedule tbody tr.selected')?.classList.remove('selected');
    document.querySelector(`#schedule tbody tr:nth-child(${index + 1})`)?.classList.add('selected');
  };

  slider.addEventListener('input', () => select(Number(slider.value) - 1));
  svg.addEventListener('click', (event) => {
    if (shown === null) {
      return;
    }
    // The year nearest the tap.
    const box = svg.getBoundingClientRect();
    const at = ((event.clientX - box.left) / box.width) * shown.scale.width;
    const { years } = shown.schedule;
    const { margin, width } = shown.scale;
    const index = Math.floor(((at - margin.left) / (width - margin.left - margin.right)) * years.length);
    select(Math.min(years.length - 1, Math.max(0, index)));
  });

  return {
    show(schedule, summary, limits) {
      svg.replaceChildren();
      const scale = chartScale(svg, schedule.years);
      svg.setAttribute('viewBox', `0 0 ${scale.width} ${scale.height}`);
      svg.append(svgElement('title', { id: 'chart-title' }, chartDescription(schedule, summary, limits)));
      drawAxes(svg, scale);
      drawYearTicks(svg, scale, schedule.years);
      drawMarkers(svg, scale, schedule, summary, limits);
      svg.append(svgElement('line', { y1: scale.margin.top, y2: scale.height - scale.margin.bottom, class: 'guide' }));
      drawDebt(svg, scale, schedule.years);
      keepTextsInside(svg, scale.width, scale.height);
      const previous = shown === null ? 0 : Number(slider.value) - 1;
      shown = { schedule, scale };
      slider.max = String(schedule.years.length);
      select(Math.min(previous, schedule.years.length - 1));
    },
  };
}

// ---- The page's state: the fields and the address ---------------------------------

// Texts of the address that a field cannot hold as they are (a text field
// drops line breaks): they stand for the field's value until it is edited,
// so that the module sees, and refuses, what the address holds.
const addressTexts = {};

// The figures and the chosen length of study's text from the address.
function readAddress() {
  const parameters = new URLSearchParams(window.location.search);
  for (const name of allNames) {
    const value = parameters.get(name);
    if (value !== null) {
      const field = document.getElementById(name);
      field.value = value;
      if (field.value !== value) {
        addressTexts[name] = value;
      }
    }
  }
  return parameters.get('years') ?? '';
}

function writeAddress(chosenYears) {
  const parameters = new URLSearchParams();
  for (const name of fieldNames) {
    parameters.set(name, document.getElementById(name).value);
  }
  const clearIn = document.getElementById(clearInName).value;
  if (clearIn !== '') {
    parameters.set(clearInName, clearIn);
  }
  if (chosenYears !== 0) {
    parameters.set('years', String(chosenYears));
  }
  window.history.replaceState(null, '', `?${parameters}`);
}

// A table wider than its place scrolls sideways in its box: the box is then
// a labelled region that the keyboard reaches, and otherwise neither.
function makeScrollBoxesReachable() {
  for (const box of document.querySelectorAll('.scroll')) {
    if (box.scrollWidth > box.clientWidth) {
      box.setAttribute('tabindex', '0');
      box.setAttribute('role', 'region');
      box.setAttribute('aria-labelledby', box.dataset.labelledby);
    } else {
      box.removeAttribute('tabindex');
      box.removeAttribute('role');
      box.removeAttribute('aria-labelledby');
    }
  }
}

// The limits beside the fields.
function showLimits(limits) {
  document.getElementById('rate-limits').textContent = `0 to ${wholeFormat.format(limits.maxRate)}`;
  const amounts = `0 to ${wholeFormat.format(limits.maxAmount)}`;
  document.getElementById('loan-limits').textContent = amounts;
  document.getElementById('payment-limits').textContent = amounts;
  document.getElementById('clear_in-limits').textContent = `optional, 1 to ${limits.maxPaymentYears}`;
}

function start(program) {
  const limits = readLimits(program);
  showLimits(limits);
  let yearsText = readAddress();
  const status = document.getElementById('status');
  const chart = createChart();
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  let shownOnce = false;

  // Recomputes everything from the fields; after the user's own changes the
  // address follows, so that it can be shared.
  const update = ({ byUser = false, reveal = false } = {}) => {
    const texts = allNames.map((name) => addressTexts[name] ?? document.getElementById(name).value);
    const answer = compute(program, texts, yearsText);
    const chosenYears = answer.studyYears;
    // An empty field waits for its figure: no message for it yet.
    const errors = {};
    allNames.forEach((name, index) => {
      if (answer.errors[name] && texts[index].trim() !== '') {
        errors[name] = answer.errors[name].message;
      }
    });
    showErrors(errors);
    const figureErrors = fieldNames.map((name) => answer.errors[name]).filter(Boolean);
    // A figure still being typed ("-", "1e") leaves the last tables up,
    // marked out of date.
    const unfinished = answer.rows.length === 0 && shownOnce && figureErrors.length > 0
      && figureErrors.every((error) => error.unfinished);
    document.getElementById('output').classList.toggle('stale', unfinished);
    if (unfinished) {
      status.textContent = 'Out of date: the tables below are for the last complete figures.';
      return;
    }
    const { rows } = answer;
    const complete = fieldNames.every((name, index) => texts[index].trim() !== '');
    status.textContent = rows.length > 0 ? ''
      : complete ? 'The table shows once all three figures are good.'
        : 'Enter the three figures to see the table.';
    document.getElementById('results').hidden = rows.length === 0;
    document.getElementById('summary-section').hidden = answer.summary === null;
    if (rows.length > 0) {
      shownOnce = true;
      showTable(rows, chosenYears, (years) => {
        yearsText = String(years);
        update({ byUser: true, reveal: true });
      }, limits);
      showSummary(answer.summary, chosenYears !== 0, limits);
      if (performance.getEntriesByName('studyloan-first-table').length === 0) {
        performance.mark('studyloan-first-table'); // for bench/web.mjs
      }
    }
    const clearingSection = document.getElementById('clear-in-section');
    clearingSection.hidden = answer.clearing.length === 0;
    showClearing(answer.clearing);
    const scheduleSection = document.getElementById('schedule-section');
    scheduleSection.hidden = answer.schedule === null;
    if (answer.schedule !== null) {
      showSchedule(answer.schedule, answer.summary, limits, chart);
    }
    if (reveal && answer.summary !== null) {
      const heading = document.getElementById('summary-heading');
      heading.focus({ preventScroll: true });
      heading.scrollIntoView({ behavior: reducedMotion.matches ? 'auto' : 'smooth', block: 'start' });
    }
    if (byUser) {
      writeAddress(chosenYears);
    }
    makeScrollBoxesReachable();
  };

  for (const name of allNames) {
    document.getElementById(name).addEventListener('input', () => {
      delete addressTexts[name];
      update({ byUser: true });
    });
  }
  document.getElementById('figures').addEventListener('submit', (event) => event.preventDefault());
  let width = window.innerWidth;
  window.addEventListener('resize', () => {
    if (window.innerWidth !== width) {
      width = window.innerWidth;
      update();
    }
  });
  update();
  document.body.dataset.ready = 'true';
}

loadModule().then(start, (error) => {
  document.getElementById('status').textContent = `The calculator could not be loaded: ${error.message}`;
});

// Kept for use offline: the site's files, cached by its service worker.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
