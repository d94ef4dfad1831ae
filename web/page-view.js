// The page drawn from its state (page-state.js) and the calculator's
// answer to it: the fields and their messages, plan B's fields, the
// extra payments' rows, the answer's line, the tables, the summary, the
// chart, the status and the address. What shows is decided by
// page-state.js; this places it.
import { createChart } from './chart.js';
import { showExtraRows, focusExtraRow } from './extra-fields.js';
import { createFieldMessages } from './field-messages.js';
import { answerView, controlsView, fieldValue, pageView, stateAddress } from './page-state.js';
import { showClearing, showComparison, showSchedule, showSummary, showTable } from './tables.js';
import {
  comparisonLine, figuresLine, limitTexts, notMadeNote, planOf, resultLine, studyYearsNote, summaryEntries,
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

// The fields the step wrote, the extra payments' rows (worded again in
// another language: `relabel`), plan B's fields and the keyboard's place
// in the rows.
function showControls(state, names, limits, words, relabel) {
  if (relabel) {
    for (const [name, text] of Object.entries(limitTexts(limits, words))) {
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

// The view of the page: `page` is { names, limits, marks, readingLocale,
// choose(years) }, choose called when a row of the table is chosen.
export function createView(page) {
  const view = {
    page, chart: createChart(), messages: createFieldMessages(page.names.all, page.marks), status: byId('status'),
    motion: window.matchMedia('(prefers-reduced-motion: reduce)'), drawings: 0, words: null,
  };
  return {
    // Draws the state with its answer in the language of `words`; after a
    // person's step the address follows, so that it can be shared.
    render(state, answer, words, inSteps = false) {
      showControls(state, page.names, page.limits, words, words !== view.words);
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
