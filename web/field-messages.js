// Each field's message and how its figure was read, beside the field. A
// message is shown at once, and announced when the person pauses or leaves
// the field, once; the start of a number ("-", "1e") only when they leave
// it (page-state.js fieldAnnouncement decides).
import { holdsExtras } from './extra-rows.js';
import { fieldAnnouncement, messagesShown } from './page-state.js';
import { errorMessage, readingNote } from './words.js';

// How long a pause in typing is before a field's message is announced.
const pauseMilliseconds = 1000;

const field = (name) => document.getElementById(name);

// Marks a field's messages as they stand: the start of a number is not
// wrong yet, its message stands muted and the field is not marked invalid.
function showMessage(name, error, note, words) {
  const message = error?.message ?? '';
  const unfinished = error?.unfinished ?? false;
  const shown = document.getElementById(`${name}-error`);
  shown.textContent = message;
  shown.classList.toggle('unfinished', unfinished);
  const invalid = message && !unfinished ? 'true' : 'false';
  field(name).setAttribute('aria-invalid', invalid);
  // The extra payments are typed in their rows' fields, which a screen
  // reader reads: each is marked as their message stands.
  if (holdsExtras(name)) {
    for (const input of document.querySelectorAll(`#${name}-rows input`)) {
      input.setAttribute('aria-invalid', invalid);
    }
  }
  const noteShown = document.getElementById(`${name}-note`);
  if (noteShown !== null) {
    noteShown.textContent = readingNote(note, words);
  }
}

// The messages of the fields named `names`; `marks` are the reader's
// number marks, for the messages' examples.
export function createFieldMessages(names, marks) {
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
  for (const name of names) {
    // The extra payments are typed in their rows' fields.
    const typedIn = holdsExtras(name) ? document.getElementById(`${name}-rows`) : field(name);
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
      for (const name of names) {
        showMessage(name, errors[name], figures[name], words);
      }
    },
  };
}
