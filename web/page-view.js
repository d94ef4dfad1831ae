// The page drawn from its state (page-state.js) and the calculator's
// answer to it: the fields and their messages, plan B's fields, the
// extra payments' rows, the answer's line, the tables, the summary, the
// chart, the status and the address. What shows is decided by
// page-state.js; this places it.
import { createChart } from './chart.js';
import { holdsExtras } from './extra-rows.js';
import {
  answerView, controlsView, fieldAnnouncement, fieldValue, messagesShown, pageView, stateAddress,
} from './page-state.js';
import { showClearing, showComparison, showSchedule, showSummary, showTable } from './tables.js';
import {
  comparisonLine, errorMessage, extraLimitTexts, figuresLine, limitTexts, notMadeNote, planOf, readingNote, resultLine,
  studyYearsNote, summaryEntries,
} from './words.js';

const byId = (id) => document.getElementById(id);

// The page's own texts in the language of `words`: the elements that name
// their text's key (data-text), the title, the description and <html lang>.
export function showWords(words) {
  document.documentElement.lang = words.code;
  document.title = words.say('page.title');
  document.querySelector('meta[name="description"]').content = words.say('page.description');
  // (The page comes in English: only other words are set, so that the
  // first paint is not laid out again for nothing.)
  for (const shown of document.querySelectorAll('[data-text]')) {
    const text = words.say(shown.dataset.text);
    if (shown.textContent !== text) {
      shown.textContent = text;
    }
  }
  byId('language').value = words.code;
}

// A table wider than its place scrolls sideways in its box: the box is then
// a labelled region that the keyboard reaches, with a shadow at the side
// where more is, and otherwise none of these.
function makeScrollBoxesReachable() {
  for (const box of document.querySelectorAll('.scroll')) {
    const scrolls = box.scrollWidth > box.clientWidth;
    box.classList.toggle('scrolls', scrolls);
    if (scrolls) {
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

// Each field's message and how its figure was read, beside the field. A
// message is shown at once, and announced when the person pauses or leaves
// the field, once; the start of a number ("-", "1e") only when they leave
// it (page-state.js fieldAnnouncement decides).

// How long a pause in typing is before a field's message is announced.
const pauseMilliseconds = 1000;

// Marks a field's messages as they stand: the start of a number is not
// wrong yet, its message stands muted and the field is not marked invalid.
function showMessage(name, error, note, extras, words) {
  const message = error?.message ?? '';
  const unfinished = error?.unfinished ?? false;
  const shown = document.getElementById(`${name}-error`);
  shown.textContent = message;
  shown.classList.toggle('unfinished', unfinished);
  const invalid = message && !unfinished ? 'true' : 'false';
  byId(name).setAttribute('aria-invalid', invalid);
  // The extra payments are typed in their rows' fields, which a screen
  // reader reads: each is marked as their message stands.
  if (extras) {
    for (const input of document.querySelectorAll(`#${name}-rows input`)) {
      input.setAttribute('aria-invalid', invalid);
    }
  }
  const noteShown = document.getElementById(`${name}-note`);
  if (noteShown !== null) {
    noteShown.textContent = readingNote(note, words);
  }
}

// The messages of the contract's fields (`names`); `marks` are the reader's
// number marks, for the messages' examples.
function createFieldMessages(names, marks) {
  const shown = names.all;
  const announcer = document.getElementById('announcer');
  let errors = {};
  let announced = {};
  const timers = {};
  const announce = (name, leaving) => {
    const said = fieldAnnouncement(announced, name, errors[name], leaving);
    announced = said.announced;
    if (said.text !== null) {
      announcer.textContent = said.text;
    }
  };
  for (const name of shown) {
    // The extra payments are typed in their rows' fields.
    const typedIn = holdsExtras(names, name) ? document.getElementById(`${name}-rows`) : byId(name);
    typedIn.addEventListener('input', () => {
      clearTimeout(timers[name]);
      timers[name] = setTimeout(() => announce(name, false), pauseMilliseconds);
    });
    typedIn.addEventListener('focusout', () => {
      clearTimeout(timers[name]);
      announce(name, true);
    });
  }
  return {
    // The errors as the calculator gives them, worded in the reader's
    // language (`words`, with the reader's own locale for numbers), and
    // how each figure was read.
    show(calculatorErrors, figures, words) {
      errors = Object.fromEntries(Object.entries(calculatorErrors).map(([name, error]) => [name,
        { message: errorMessage(error, marks, words), unfinished: error.unfinished }]));
      announced = messagesShown(announced,
        Object.fromEntries(Object.entries(errors).map(([name, error]) => [name, error.message])));
      for (const name of shown) {
        showMessage(name, errors[name], figures[name], holdsExtras(names, name), words);
      }
    },
  };
}

// A plan's extra payments' fields (plan A's extra, plan B's extra_b): a
// row for each, its year of repayment, its amount and a button that
// removes it, each named with the row's number and, for plan B's, the
// plan, and each field with its own limits over it.

function makeRow() {
  const row = document.createElement('li');
  row.className = 'extra-row';
  for (const part of [0, 1]) {
    const box = document.createElement('div');
    box.className = 'extra-field';
    const label = document.createElement('label');
    const fieldLimits = document.createElement('span');
    fieldLimits.className = 'limits';
    const input = document.createElement('input');
    Object.assign(input, { type: 'text', spellcheck: false, autocomplete: 'off' });
    input.inputMode = part === 0 ? 'numeric' : 'decimal';
    input.dataset.part = String(part);
    box.append(label, fieldLimits, input);
    row.append(box);
  }
  const remove = document.createElement('button');
  remove.type = 'button';
  remove.className = 'remove-extra';
  row.append(remove);
  return row;
}

// Labels and ids by the row's place (`index`, from 0), so that they follow
// a removal.
function nameRow(row, index, fieldName, planB, limits, words) {
  const n = index + 1;
  const shownLimits = extraLimitTexts(limits, words);
  row.querySelectorAll('input').forEach((input, part) => {
    const which = part === 0 ? 'year' : 'amount';
    input.id = `${fieldName}-${which}-${n}`;
    input.dataset.index = String(index);
    // The field's limits, then the extra payments' message, read with it.
    const fieldLimits = input.previousElementSibling;
    fieldLimits.id = `${input.id}-limits`;
    fieldLimits.textContent = shownLimits[which];
    input.setAttribute('aria-describedby', `${fieldLimits.id} ${fieldName}-error`);
    const label = fieldLimits.previousElementSibling;
    label.htmlFor = input.id;
    const key = planB ? ['label.extraYear_b', 'label.extraAmount_b'] : ['label.extraYear', 'label.extraAmount'];
    label.textContent = words.say(key[part], { n });
  });
  const remove = row.querySelector('button');
  remove.dataset.remove = String(index);
  remove.textContent = words.say(planB ? 'button.removeExtra_b' : 'button.removeExtra', { n });
}

// Shows the rows ({ rows: [[year, amount]], full, planB }, page-state.js
// controlsView) of the field named `fieldName`; `relabel` words them again.
function showExtraRows(fieldName, { rows, full, planB }, relabel, limits, words) {
  const list = document.getElementById(`${fieldName}-rows`);
  while (list.children.length > rows.length) {
    list.lastElementChild.remove();
  }
  while (list.children.length < rows.length) {
    list.append(makeRow());
    nameRow(list.lastElementChild, list.children.length - 1, fieldName, planB, limits, words);
  }
  [...list.children].forEach((row, index) => {
    if (relabel || row.querySelector('input').dataset.index !== String(index)) {
      nameRow(row, index, fieldName, planB, limits, words);
    }
    row.querySelectorAll('input').forEach((input, part) => {
      if (input.value !== rows[index][part]) {
        input.value = rows[index][part];
      }
    });
  });
  document.getElementById(`add-${fieldName}`).disabled = full;
}

// The year of the row at `row` (from 0), or the button that adds one for
// null.
function focusExtraRow(fieldName, row) {
  const shown = row === null ? null : document.getElementById(`${fieldName}-rows`).children[row];
  (shown?.querySelector('input') ?? document.getElementById(`add-${fieldName}`)).focus();
}

// The fields the step wrote, the extra payments' rows (worded again in
// another language: `relabel`), plan B's fields and the keyboard's place
// in the rows.
function showControls(state, { names, fields, limits }, words, relabel) {
  if (relabel) {
    for (const [name, text] of Object.entries(limitTexts(fields, words))) {
      byId(`${name}-limits`).textContent = text;
    }
  }
  for (const name of state.step.fill) {
    const value = fieldValue(state.texts[name]);
    if (byId(name).value !== value) {
      byId(name).value = value;
    }
  }
  const controls = controlsView(state, names);
  for (const [name, extras] of Object.entries(controls.extras)) {
    if (relabel || state.step.rows.includes(name)) {
      showExtraRows(name, extras, relabel, limits, words);
    }
  }
  const { planB } = controls;
  byId('plan-b').hidden = !planB.open;
  const button = byId('compare-button');
  button.setAttribute('aria-expanded', String(planB.open));
  const text = words.say(planB.button);
  if (button.textContent !== text) {
    button.textContent = text;
  }
  const { focus } = state.step;
  if (focus?.extras !== undefined) {
    focusExtraRow(focus.extras, focus.row);
  }
}

// What each plan compared holds, its rise and extra payments too, as
// read (page-state.js answerView's plans).
function plansLine({ planA, planB }, words) {
  return words.say('join.sentences', {
    sentence: words.say('compare.planA', { figures: figuresLine(planA, words) }),
    next: words.say('compare.planB', { figures: figuresLine(planB, words) }),
  });
}

// The answer's line, the table and the summary; until there is a table,
// the answer's place under the fields says what is missing (the status
// says it to screen readers).
function showFirst(shown, answer, state, page, words) {
  const { limits } = page;
  const { tables, summary } = shown;
  byId('results').hidden = !tables;
  byId('actions').hidden = !tables;
  const answerLine = byId('result-line');
  answerLine.classList.toggle('waiting', !tables);
  byId('status').classList.add('visually-hidden');
  if (!tables) {
    answerLine.textContent = byId('status').textContent;
  }
  byId('summary-section').hidden = summary === null;
  byId('years-note').textContent = studyYearsNote(state.years, answer.studyYears, limits, words);
  if (tables) {
    showTable(answer.rows, answer.studyYears, page.choose, limits, words);
    const plan = planOf(answer.figures, words.locale);
    showSummary(summary.years, summaryEntries(summary, shown.clearing, shown.clearIn, limits, words, plan),
      answer.studyYears !== 0, words);
    answerLine.textContent = resultLine(summary, shown.clearing, shown.clearIn, limits, words, plan);
    byId('print-figures').textContent = figuresLine(answer.figures, words);
    byId('not-made').textContent = notMadeNote(summary, words);
    if (performance.getEntriesByName('studyloan-first-table').length === 0) {
      performance.mark('studyloan-first-table'); // for bench/web.mjs
    }
  }
}

// The comparison, the payments that clear and the schedule.
function showTablesBelow(shown, answer, { limits }, words) {
  const { compared } = shown;
  byId('compare-section').hidden = compared === null;
  showComparison(answer.comparison, words);
  byId('compare-summary').textContent = compared ? comparisonLine(compared, limits, words) : '';
  byId('compare-plans').textContent = compared ? plansLine(shown.plans, words) : '';
  byId('clear-in-section').hidden = !shown.clearingRows;
  showClearing(answer.clearing, words, planOf(answer.figures, words.locale));
  byId('schedule-section').hidden = !shown.schedule;
  if (shown.schedule) {
    showSchedule(answer.schedule, answer.summary, limits, words);
  }
}

// The summary brought into view when a row was chosen (at once where the
// reader's `motion` query says they want less motion); the boxes that
// scroll made reachable.
function settle(shown, motion) {
  if (shown.reveal) {
    const heading = byId('summary-heading');
    heading.focus({ preventScroll: true });
    heading.scrollIntoView({ behavior: motion.matches ? 'auto' : 'smooth', block: 'start' });
  }
  makeScrollBoxesReachable();
}

// Runs the parts, or (`inSteps`) each in a task of its own, so that no
// task holds the page long, while `current()` (no later drawing has drawn
// everything anew); gives a promise of the last.
function runParts(parts, inSteps, current) {
  if (!inSteps) {
    parts.forEach((part) => part());
    return Promise.resolve();
  }
  return parts.reduce((before, part) => before.then(() => new Promise((done) => {
    setTimeout(() => {
      if (current()) {
        part();
      }
      done();
    }, 0);
  })), Promise.resolve());
}

// The fields' messages, the marks of a table out of date and the status;
// the rest while not out of date: in steps (the first answer, as the page
// opens) the answer line, the table and the summary in one task, then the
// tables below, the chart and the rest each in a task of its own. A later
// drawing draws everything anew, and what is left of this one is then
// dropped. Gives a promise of the last step.
function showAnswer(view, state, answer, words, inSteps) {
  const { page, status } = view;
  view.drawings += 1;
  const thisDrawing = view.drawings;
  const shownPage = pageView(state, answer, page.names);
  view.messages.show(shownPage.errors, answer.figures, { ...words, locale: page.readingLocale });
  byId('output').classList.toggle('stale', shownPage.stale);
  byId('result-line').classList.toggle('stale', shownPage.stale);
  byId('example').hidden = !shownPage.exampleOffered;
  // The status is a live region: written again with the same text, a
  // screen reader says it again, so only a new text is written.
  const text = shownPage.status === '' ? '' : words.say(shownPage.status);
  if (status.textContent !== text) {
    status.textContent = text;
  }
  if (shownPage.stale) {
    status.classList.remove('visually-hidden');
    return Promise.resolve();
  }
  const shown = answerView(state, answer, page.names);
  showFirst(shown, answer, state, page, words);
  const showChart = () => {
    if (shown.schedule) {
      view.chart.show(answer.schedule, answer.summary, page.limits, words);
    }
  };
  return runParts([() => showTablesBelow(shown, answer, page, words), showChart, () => settle(shown, view.motion)],
    inSteps, () => thisDrawing === view.drawings);
}

// The view of the page: `page` is { names, fields, limits, marks,
// readingLocale, choose(years) } (names and fields the contract's: see
// contract.js), choose called when a row of the table is chosen.
export function createView(page) {
  const view = {
    page, chart: createChart(), messages: createFieldMessages(page.names, page.marks), status: byId('status'),
    motion: window.matchMedia('(prefers-reduced-motion: reduce)'), drawings: 0, words: null,
  };
  return {
    // Draws the state with its answer in the language of `words`; after a
    // person's step the address follows, so that it can be shared.
    render(state, answer, words, inSteps = false) {
      showControls(state, page, words, words !== view.words);
      view.words = words;
      if (state.step.address) {
        window.history.replaceState(null, '', stateAddress(state, answer, page.names));
      }
      const drawn = showAnswer(view, state, answer, words, inSteps);
      const { focus } = state.step;
      if (focus?.field !== undefined) {
        byId(focus.field).focus();
        if (focus.select) {
          byId(focus.field).select();
        }
      }
      return drawn;
    },
  };
}
