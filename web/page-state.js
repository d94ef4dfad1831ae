// The page's state and its decisions, without the page: what each field
// holds, which of those texts are still the address's, the length of study
// chosen, the language the reader chose, whether plan B is open and
// whether a table has been shown; what a person's steps do to it, and what
// the page then shows, says and writes in its address. studyloan.js wires
// the events to these functions and places what they decide.
//
// A state is a plain record, never changed: each step gives a new one.
//   texts        { name: text } for every field, as the calculator gets it
//   fromAddress  { name: true } for the fields that still hold the
//                address's text (read in the plain form, not the reader's)
//   years        the text of the length of study chosen ('' for none)
//   language     the code of the language the reader or the address chose;
//                '' where the browser's languages chose it
//   planB        whether plan B's fields are open
//   shownOnce    whether a table has been shown
//   step         what the step that gave the state does on the page besides
//                drawing it: { address, fill, rows, focus }
//                  address  whether the page's address follows (a
//                           person's step; not the opening or a new width)
//                  fill     the names of the fields that are written the
//                           state's texts: what is typed is the field's
//                           already, and writing it again would move an
//                           amount from under the person's cursor
//                  rows     the names of the extra payments whose rows are
//                           drawn again, so too
//                  focus    where the keyboard goes: null (stays),
//                           { field, select }, { extras, row } (row null for
//                           the button that adds one) or { summary: true }
//                           (the chosen row's summary, brought into view)
import { addressFor } from './address.js';
import { clearingFor } from './answer.js';
import { extraFieldNames, extraRows, extraText, holdsExtras, maxExtraRows } from './extra-rows.js';

// The state of a page opened at an address (address.js readAddress), with
// the fields named ({ all, figures, planB } of the contract) and the code
// of the language shown.
export function openedState(address, names, languageCode) {
  const texts = Object.fromEntries(names.all.map((name) => [name, address.texts[name] ?? '']));
  return {
    texts,
    fromAddress: Object.fromEntries(Object.keys(address.texts).map((name) => [name, true])),
    years: address.years,
    language: address.language === '' ? '' : languageCode,
    planB: names.planB.some((name) => texts[name] !== ''),
    shownOnce: false,
    step: { address: false, fill: names.all, rows: extraFieldNames(names), focus: null },
  };
}

// What a person's step does besides: the address follows; `effects` says
// which fields and rows are written and where the focus goes.
const personStep = (effects = {}) => ({ address: true, fill: [], rows: [], focus: null, ...effects });
// Every field written, as from an address.
const everyField = (names) => ({ fill: names.all, rows: extraFieldNames(names) });

// What a field shows of its text: a text field holds no line breaks.
export function fieldValue(text) {
  return text.replace(/[\r\n]/g, '');
}

const without = (record, names) => Object.fromEntries(Object.entries(record).filter(([name]) => !names.includes(name)));

// A field's text typed (or pasted, or cleared): from now on it is the
// reader's, read their way.
export function typed(state, name, text) {
  return { ...state, texts: { ...state.texts, [name]: text }, fromAddress: without(state.fromAddress, [name]),
    step: personStep() };
}

// A field typed in (`name`), with the text each field that is not an
// extra payments' shows (`values`): another whose text changed without an
// event of its own (filled in by the browser) is read too.
export function fieldTyped(state, name, values) {
  return Object.entries(values).reduce((read, [other, value]) => (value === fieldValue(read.texts[other]) ? read
    : typed(read, other, value)), typed(state, name, values[name]));
}

// The extra payments' rows as the fields show them, plan A's or (name
// extra_b) plan B's: no more than a plan can have.
export function extraFields(state, name = 'extra') {
  return extraRows(state.texts[name] ?? '').slice(0, maxExtraRows);
}

// The extra payments' text with its rows changed by `change(rows)`: the
// rows shown, so that an address's list too long to show goes once it is
// edited. Rows still the address's are first written the reader's way
// (`written(plain)` gives a figure's plain form as the reader writes it),
// so that each amount keeps its value once all are read the reader's way.
function extrasChanged(state, name, change, written) {
  let rows = extraFields(state, name);
  if (state.fromAddress[name]) {
    const plain = /^\d+(\.\d+)?$/;
    rows = rows.map(([year, amount]) => [year, plain.test(amount.trim()) ? written(amount.trim()) : amount]);
  }
  return typed(state, name, extraText(change(rows).slice(0, maxExtraRows)));
}

// A row added or removed: its rows are shown again and the keyboard goes
// to the year of the row at `index`, or of the last row, or to the button
// that adds one when there is none.
function extrasRedrawn(state, name, index) {
  const last = extraFields(state, name).length - 1;
  const row = last < 0 ? null : Math.min(index, last);
  return { ...state, step: personStep({ rows: [name], focus: { extras: name, row } }) };
}

// Another extra payment, empty, after the others (while there is room):
// its year is then typed.
export function extraAdded(state, written, name = 'extra') {
  return extrasRedrawn(extrasChanged(state, name, (rows) => [...rows, ['', '']], written), name, maxExtraRows);
}

// The extra payment at `index` (from 0) removed: the focus goes to the
// row that takes its place.
export function extraRemoved(state, index, written, name = 'extra') {
  return extrasRedrawn(extrasChanged(state, name, (rows) => rows.filter((_, at) => at !== index), written), name,
    index);
}

// An extra payment's year (part 0) or amount (part 1) typed.
export function extraTyped(state, index, part, text, written, name = 'extra') {
  return extrasChanged(state, name, (rows) => rows.map((row, at) => (at === index
    ? row.map((old, which) => (which === part ? text : old)) : row)), written);
}

// "Compare" opens plan B as a copy of plan A to change, its figures, its
// rise and its extra payments, each read as plan A's is, the payment's
// text selected to be typed over; "Stop comparing" closes it and drops its
// fields.
export function compareToggled(state, names) {
  const opening = !state.planB;
  const texts = { ...state.texts };
  const fromAddress = without(state.fromAddress, names.planB);
  names.planB.forEach((name) => {
    const own = names.beside[name];
    const shown = holdsExtras(names, own) ? state.texts[own] : fieldValue(state.texts[own]);
    texts[name] = opening ? shown : '';
    if (opening && state.fromAddress[own] && texts[name] === state.texts[own]) {
      fromAddress[name] = true;
    }
  });
  const payment = names.planB.find((name) => names.beside[name] === 'payment');
  return { ...state, texts, fromAddress, planB: opening,
    step: personStep({ ...everyField(names), focus: opening ? { field: payment, select: true } : null }) };
}

// The example (its address read by address.js): every field as it has
// it, plan B closed.
export function exampleTried(state, example, names) {
  return {
    ...state,
    texts: Object.fromEntries(names.all.map((name) => [name, example.texts[name] ?? ''])),
    fromAddress: {},
    years: example.years,
    planB: false,
    step: personStep(everyField(names)),
  };
}

// Another language chosen: only the words change; the figures stay as
// typed and are read as before.
export function languageChosen(state, code) {
  return { ...state, language: code, step: personStep() };
}

// A length of study chosen in the table: its summary is brought into view.
export function rowChosen(state, years) {
  return { ...state, years: String(years), step: personStep({ focus: { summary: true } }) };
}

// The page laid out again for another width: drawn anew, and nothing
// else done again (no focus moved, no field written).
export function widthChanged(state) {
  return { ...state, step: { address: false, fill: [], rows: [], focus: null } };
}

// What the page shows for the state and the calculator's answer to it
// (answer.js parseAnswer):
//   errors         { name: error } for the fields to show a message beside:
//                  an empty field waits for its figure (extra payments'
//                  rows only when there are none)
//   stale          the last tables stay up, marked out of date: a figure of
//                  plan A's, its rise or an extra payment is still being
//                  typed ("-", "1e", a year without its amount) after a
//                  table was shown
//   exampleOffered the example, while every field is empty
//   status         the key of what the status says ('' for nothing)
export function pageView(state, answer, names) {
  const errors = {};
  for (const name of names.all) {
    // Empty extra payments' rows are none, but too many of them is wrong.
    const given = holdsExtras(names, name) ? state.texts[name] !== '' : state.texts[name].trim() !== '';
    if (answer.errors[name] && given) {
      errors[name] = answer.errors[name];
    }
  }
  const hasRows = answer.rows.length > 0;
  const figureErrors = names.figures.map((name) => answer.errors[name]).filter(Boolean);
  // Plan A's fields, those plan B mirrors, each stop the table.
  const planErrors = Object.values(names.beside).map((name) => answer.errors[name]).filter(Boolean);
  const stale = !hasRows && state.shownOnce && planErrors.length > 0 && planErrors.every((error) => error.unfinished);
  const complete = names.figures.every((name) => state.texts[name].trim() !== '');
  let status = '';
  if (stale) {
    status = 'status.outOfDate';
  } else if (!hasRows) {
    status = complete ? refusedStatus(names.all.filter((name) => answer.errors[name] && !names.figures.includes(name)),
      figureErrors.length > 0, names) : 'status.enter';
  }
  return { errors, stale, exampleOffered: names.all.every((name) => state.texts[name].trim() === ''), status };
}

// What the status says when the three figures are all given and there is
// no table: with the three good, the optional fields that hold it up
// (`refused`, their names) are named, as they are what the reader has to
// change: the plan's rise, its extra payments, both, or any other (plan
// A's own options of those kinds, `names` the contract's).
function refusedStatus(refused, figureRefused, names) {
  if (figureRefused || refused.length === 0) {
    return 'status.allGood';
  }
  const plan = names.options.filter((name) => ['rise', 'extras'].includes(names.kinds[name]));
  if (refused.some((name) => !plan.includes(name))) {
    return 'status.optionalRefused';
  }
  if (refused.length === 2) {
    return 'status.planRefused';
  }
  return names.kinds[refused[0]] === 'rise' ? 'status.riseRefused' : 'status.extraRefused';
}

// What the page shows of an answer that is not out of date:
//   tables        whether there are tables: the table, the downloads, the
//                 summary's place; without them the answer's line says
//                 what the status says is missing
//   summary       the chosen row's summary, or null
//   clearing      the payment that clears the chosen row in time (answer.js
//                 clearingFor), or null
//   clearIn       the years it clears within, as taken ('' for none)
//   compared      the chosen row's comparison, or null for none shown
//   plans         what each plan compared holds, { planA, planB }, each
//                 { name: figure } by plan A's names; null with no comparison
//   clearingRows  whether the payments that clear are shown
//   schedule      whether the chosen row's schedule (and chart) is shown
//   reveal        whether the summary is brought into view (a row chosen)
export function answerView(state, answer, names) {
  const { summary } = answer;
  const compared = answer.comparison.find((row) => row.years === summary?.years) ?? null;
  const ownNames = Object.entries(names.beside);
  return {
    tables: answer.rows.length > 0,
    summary,
    clearing: summary === null ? null : clearingFor(answer, summary.years),
    clearIn: answer.figures.clear_in?.plain ?? '',
    compared,
    plans: compared === null ? null : {
      planA: Object.fromEntries(ownNames.map(([, own]) => [own, answer.figures[own]])),
      planB: Object.fromEntries(ownNames.map(([name, own]) => [own, answer.figures[name]])),
    },
    clearingRows: answer.clearing.length > 0,
    schedule: answer.schedule !== null,
    reveal: state.step.focus?.summary === true && summary !== null,
  };
}

// What the page's controls show of the state: plan B's fields open or
// closed and the button's word ({ open, button }); each plan's extra
// payments' rows, whether another can be added (a plan has an extra
// payment a year at most) and whether they are plan B's, to name them so:
// { name: { rows, full, planB } }.
export function controlsView(state, names) {
  const extras = extraFieldNames(names).map((name) => [name, extraFields(state, name)]);
  return {
    planB: { open: state.planB, button: state.planB ? 'button.stopComparing' : 'button.compare' },
    extras: Object.fromEntries(extras.map(([name, rows]) => [name,
      { rows, full: rows.length >= maxExtraRows, planB: names.planB.includes(name) }])),
  };
}

// The state once the answer is shown.
export function answerShown(state, answer) {
  return answer.rows.length > 0 && !state.shownOnce ? { ...state, shownOnce: true } : state;
}

// The address for the state and its answer.
export function stateAddress(state, answer, names) {
  return addressFor({ texts: state.texts, fromAddress: state.fromAddress, figures: answer.figures, years: state.years,
    language: state.language }, names);
}

// Which field messages have been announced ({ name: message }), once the
// messages shown are `messages` ({ name: message }): a field whose message
// went is announced again when it goes wrong again, even the same way.
export function messagesShown(announced, messages) {
  return Object.fromEntries(Object.entries(announced).filter(([name]) => (messages[name] ?? '') !== ''));
}

// What to announce of a field's message ({ message, unfinished }) when the
// person pauses in it or leaves it: { announced, text }, text null for
// nothing. A message is announced once; the start of a number only when
// they leave the field.
export function fieldAnnouncement(announced, name, error, leaving) {
  if (error === undefined || (error.unfinished && !leaving) || announced[name] === error.message) {
    return { announced, text: null };
  }
  return { announced: { ...announced, [name]: error.message }, text: error.message };
}
