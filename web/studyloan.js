// The page's script: reads the fields and the address, asks the program's
// WebAssembly module for the table and the schedule, and places the texts
// it returns. Every figure shown is the module's own text; the script
// formats no number. Whatever the fields or the address hold is only ever
// shown as text.

const fieldNames = ['rate', 'loan', 'payment'];
// The optional field: the years within which the debt is to be cleared.
const clearInName = 'clear_in';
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

async function loadModule() {
  const url = new URL('studyloan.wasm', import.meta.url);
  const bytes = await (await fetch(url)).arrayBuffer();
  const module = await WebAssembly.compile(bytes);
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

// The model's limits: the table's lengths of study and the years of
// payments a row may take.
function readLimits(program) {
  const [[, first, last, maxPaymentYears]] = splitLines(moduleText(program, program.studyloan_limits()));
  return {
    firstStudyYears: Number(first),
    lastStudyYears: Number(last),
    maxPaymentYears: Number(maxPaymentYears),
  };
}

// The module's answer for the figures, as named records (see
// web_interface.h for its lines):
//   errors    the message of each field that is no good, by field name
//   rows      { years, debt, paymentYears, total, verdict } a row
//   schedule  null, or { years: [{ year, phase, borrowed, paid, debt,
//             debtValue }], borrowed, paid, interest, verdict }
//   clearing  { years, debt, payment, paymentYears, total, verdict } a row
//             of the payments that clear the debt
function parseAnswer(lines) {
  const answer = { errors: {}, rows: [], schedule: null, clearing: [] };
  const schedule = { years: [], borrowed: '', paid: '', interest: '', verdict: '' };
  for (const fields of lines) {
    switch (fields[0]) {
      case 'error':
        answer.errors[fields[1]] = fields[2];
        break;
      case 'row': {
        const [, years, debt, ...rest] = fields;
        answer.rows.push(rest.length === 2
          ? { years: Number(years), debt, paymentYears: rest[0], total: rest[1], verdict: '' }
          : { years: Number(years), debt, paymentYears: '', total: '', verdict: rest[0] });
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
// and the chosen schedule.
function compute(program, texts, scheduleYears) {
  const encoder = new TextEncoder();
  const pointers = texts.map((text) => {
    const bytes = encoder.encode(text);
    const pointer = program.studyloan_allocate(bytes.length + 1);
    const memory = new Uint8Array(program.memory.buffer);
    memory.set(bytes, pointer);
    memory[pointer + bytes.length] = 0;
    return pointer;
  });
  const [rate, loan, payment, clearIn] = pointers;
  const result = program.studyloan_compute(rate, loan, payment, scheduleYears, clearIn);
  const text = moduleText(program, result);
  pointers.forEach((pointer) => program.studyloan_release(pointer));
  return parseAnswer(splitLines(text));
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

function showErrors(errors) {
  for (const name of [...fieldNames, clearInName]) {
    const message = errors[name] ?? '';
    document.getElementById(`${name}-error`).textContent = message;
    document.getElementById(name).setAttribute('aria-invalid', message ? 'true' : 'false');
  }
}

function showTable(rows, chosenYears, choose) {
  const body = document.querySelector('#table tbody');
  body.replaceChildren();
  for (const row of rows) {
    const line = element('tr');
    const first = element('td');
    const chosen = row.years === chosenYears;
    const button = element('button', String(row.years), {
      type: 'button',
      'aria-label': `${row.years} study years: show the schedule`,
      'aria-pressed': String(chosen),
    });
    button.addEventListener('click', () => choose(row.years));
    first.append(button);
    line.append(first, element('td', row.debt));
    if (row.verdict) {
      line.append(element('td', row.verdict, { colspan: '2', class: 'verdict' }));
    } else {
      line.append(element('td', row.paymentYears), element('td', row.total));
    }
    if (chosen) {
      line.classList.add('chosen');
    }
    body.append(line);
  }
}

// The payments that clear each row; each amount cell carries the console's
// text in data-value.
function showClearing(clearing) {
  const body = document.querySelector('#clear-in tbody');
  body.replaceChildren();
  const amount = (text) => element('td', text, { 'data-value': text });
  for (const row of clearing) {
    const line = element('tr');
    line.append(element('td', row.years), amount(row.debt));
    if (row.verdict) {
      line.append(element('td', row.verdict, { colspan: '3', class: 'verdict' }));
    } else {
      line.append(amount(row.payment), element('td', row.paymentYears), amount(row.total));
    }
    body.append(line);
  }
}

function showSchedule(schedule, studyYears, limits) {
  document.getElementById('schedule-heading').textContent =
    `Schedule for ${studyYears} study years`;
  const body = document.querySelector('#schedule tbody');
  body.replaceChildren();
  for (const year of schedule.years) {
    const row = element('tr', undefined, { class: year.phase });
    row.append(element('td', year.year), element('td', year.phase), element('td', year.borrowed),
      element('td', year.paid), element('td', year.debt));
    body.append(row);
  }
  const foot = document.querySelector('#schedule tfoot');
  foot.replaceChildren();
  const totals = element('tr');
  totals.append(element('th', 'Total', { scope: 'row', colspan: '2' }),
    element('td', schedule.borrowed), element('td', schedule.paid), element('td', ''));
  foot.append(totals);
  const closing = element('tr');
  if (schedule.verdict) {
    closing.append(element('td', schedule.verdict, { colspan: '5', class: 'verdict' }));
  } else {
    closing.append(element('th', 'Interest paid', { scope: 'row', colspan: '3' }),
      element('td', schedule.interest, { colspan: '2' }));
  }
  foot.append(closing);

  showChart(schedule, studyYears, limits);
}

// ---- The chart ----------------------------------------------------------------
//
// The debt at the end of each year: rising while studying, falling (or not)
// while repaying, with the end of study and, for a row not repaid, the
// limit of the years of payments marked.

// Where the chart draws: its size, its margins, and the place of a year
// and of a debt.
function chartScale(svg, years) {
  // As wide as its place on the page, so that its labels keep their size.
  const width = Math.round(Math.min(640, Math.max(300, svg.parentElement.clientWidth || 640)));
  const height = width < 480 ? 300 : 360;
  const margin = { left: 72, right: 16, top: 28, bottom: 56 };
  const finite = years.map((year) => year.debtValue).filter((value) => Number.isFinite(value));
  const highest = Math.max(0, ...finite);
  const lowest = Math.min(0, ...finite);
  const span = highest - lowest || 1;
  return {
    width,
    height,
    margin,
    x: (index) => margin.left + ((index + 0.5) / years.length) * (width - margin.left - margin.right),
    y: (value) => {
      const clamped = Number.isFinite(value) ? value : (value > 0 ? highest : lowest);
      return margin.top + ((highest - clamped) / span) * (height - margin.top - margin.bottom);
    },
  };
}

// The sentence a screen reader says for the chart.
function chartDescription(schedule, studyYears) {
  const paymentYears = schedule.years.length - studyYears;
  return schedule.verdict
    ? `${schedule.verdict} Debt over ${studyYears} study years and ${paymentYears} repayment years.`
    : `Debt over ${studyYears} study years and ${paymentYears} repayment years, repaid in year ${schedule.years.length}.`;
}

// Axes and their labels; the highest debt's label is the module's text.
function drawAxes(svg, scale, years) {
  const { width, height, margin, x, y } = scale;
  const bottom = height - margin.bottom;
  svg.append(
    svgElement('line', { x1: margin.left, y1: margin.top, x2: margin.left, y2: bottom, class: 'axis' }),
    svgElement('line', { x1: margin.left, y1: y(0), x2: width - margin.right, y2: y(0), class: 'axis' }),
    svgElement('text', { x: margin.left - 6, y: y(0) + 4, class: 'tick end' }, '0'),
    svgElement('text', { x: (margin.left + width - margin.right) / 2, y: height - 12, class: 'label middle' }, 'Year'),
    svgElement('text', { x: 14, y: margin.top - 12, class: 'label' }, 'Debt at year end'),
  );
  const values = years.map((year) => year.debtValue);
  const finite = values.filter((value) => Number.isFinite(value));
  const highestIndex = values.indexOf(Math.max(...finite, -Infinity));
  if (highestIndex >= 0 && values[highestIndex] > 0) {
    svg.append(svgElement('text', { x: margin.left - 6, y: y(values[highestIndex]) + 4, class: 'tick end' },
      years[highestIndex].debt));
  }
}

// The year labels: the first, the last of study, and the last.
function drawYearTicks(svg, scale, years, studyYears) {
  for (const index of [0, studyYears - 1, years.length - 1]) {
    svg.append(svgElement('text', { x: scale.x(index), y: scale.height - scale.margin.bottom + 18, class: 'tick middle' },
      years[index].year));
  }
}

// The end of study, and the limit of the years of payments when the row
// was not repaid.
function drawMarkers(svg, scale, schedule, studyYears, limits) {
  const { x, height, margin } = scale;
  const bottom = height - margin.bottom;
  const graduation = (x(studyYears - 1) + x(studyYears)) / 2;
  svg.append(svgElement('line', { x1: graduation, y1: margin.top, x2: graduation, y2: bottom, class: 'marker' }),
    svgElement('text', { x: graduation + 4, y: bottom - 6, class: 'note' }, 'graduation'));
  if (schedule.verdict) {
    const limit = x(schedule.years.length - 1);
    svg.append(svgElement('line', { x1: limit, y1: margin.top, x2: limit, y2: bottom, class: 'limit' }),
      svgElement('text', { x: limit - 4, y: bottom - 6, class: 'note end' }, `${limits.maxPaymentYears}-year limit`));
  }
}

// The line of the debt, and a mark for each year with its value.
function drawDebt(svg, scale, years) {
  const { x, y } = scale;
  svg.append(svgElement('polyline', {
    points: years.map((year, index) => `${x(index)},${y(year.debtValue)}`).join(' '),
    class: 'line',
  }));
  years.forEach((year, index) => {
    const mark = svgElement('circle', {
      cx: x(index), cy: y(year.debtValue), r: 3.5, class: `mark ${year.phase}`,
    });
    mark.append(svgElement('title', {}, `Year ${year.year}: ${year.debt}`));
    svg.append(mark);
  });
}

function showChart(schedule, studyYears, limits) {
  const svg = document.getElementById('chart');
  svg.replaceChildren();
  const scale = chartScale(svg, schedule.years);
  svg.setAttribute('viewBox', `0 0 ${scale.width} ${scale.height}`);
  svg.append(svgElement('title', { id: 'chart-title' },
    `Debt at the end of each year. ${chartDescription(schedule, studyYears)}`));
  drawAxes(svg, scale, schedule.years);
  drawYearTicks(svg, scale, schedule.years, studyYears);
  drawMarkers(svg, scale, schedule, studyYears, limits);
  drawDebt(svg, scale, schedule.years);
}

// ---- The page's state: the fields and the address ---------------------------------

// The figures and the chosen length of study from the address. Its years
// are read as strictly as a field: a plain whole number of the table's.
function readAddress(limits) {
  const parameters = new URLSearchParams(window.location.search);
  for (const name of [...fieldNames, clearInName]) {
    const value = parameters.get(name);
    if (value !== null) {
      document.getElementById(name).value = value;
    }
  }
  const text = parameters.get('years') ?? '';
  const years = /^[0-9]+$/.test(text) ? Number(text) : 0;
  return years >= limits.firstStudyYears && years <= limits.lastStudyYears ? years : 0;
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

function start(program) {
  const limits = readLimits(program);
  let chosenYears = readAddress(limits);
  const status = document.getElementById('status');

  // Recomputes everything from the fields; after the user's own changes the
  // address follows, so that it can be shared.
  const update = ({ byUser = false, focusSchedule = false } = {}) => {
    const names = [...fieldNames, clearInName];
    const allTexts = names.map((name) => document.getElementById(name).value);
    const answer = compute(program, allTexts, chosenYears);
    const texts = allTexts.slice(0, fieldNames.length);
    // An empty field waits for its figure: no message for it yet.
    const errors = {};
    names.forEach((name, index) => {
      if (answer.errors[name] && allTexts[index].trim() !== '') {
        errors[name] = answer.errors[name];
      }
    });
    showErrors(errors);
    const { rows } = answer;
    const results = document.getElementById('results');
    const scheduleSection = document.getElementById('schedule-section');
    results.hidden = rows.length === 0;
    const complete = texts.every((text) => text.trim() !== '');
    status.textContent = rows.length > 0 ? ''
      : complete ? 'The table shows once all three figures are good.'
        : 'Enter the three figures to see the table.';
    if (rows.length > 0) {
      showTable(rows, chosenYears, (years) => {
        chosenYears = years;
        update({ byUser: true, focusSchedule: true });
      });
      if (performance.getEntriesByName('studyloan-first-table').length === 0) {
        performance.mark('studyloan-first-table'); // for bench/web.mjs
      }
    }
    const clearingSection = document.getElementById('clear-in-section');
    clearingSection.hidden = answer.clearing.length === 0;
    showClearing(answer.clearing);
    scheduleSection.hidden = answer.schedule === null;
    if (answer.schedule !== null) {
      showSchedule(answer.schedule, chosenYears, limits);
      if (focusSchedule) {
        document.getElementById('schedule-heading').focus();
      }
    }
    if (byUser) {
      writeAddress(chosenYears);
    }
  };

  for (const name of [...fieldNames, clearInName]) {
    document.getElementById(name).addEventListener('input', () => update({ byUser: true }));
  }
  document.getElementById('figures').addEventListener('submit', (event) => event.preventDefault());
  window.addEventListener('resize', () => update());
  update();
  document.body.dataset.ready = 'true';
}

loadModule().then(start, (error) => {
  document.getElementById('status').textContent = `The calculator could not be loaded: ${error.message}`;
});
