// The calculator's contract with the page, as the calculator describes it
// (page_contract.h in the program's sources): its fields in the order it
// takes their texts, what each is for, each record of its answer with its
// columns, and its downloads. The page knows no field or column by place:
// it builds its list of fields from here and reads every record by the
// names of its columns.

// The lines of a text, each split into its tab-separated fields.
export function splitLines(text) {
  return text.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
}

// A column's name as the script names it: payment_years -> paymentYears.
const scriptName = (column) => column.replace(/_([a-z0-9])/g, (_, next) => next.toUpperCase());

// The contract from the calculator's description:
//   fields     [{ name, role, beside, kind, low, high, optional }] in the
//              calculator's order; role figure (one of the three a table
//              needs), option, or plan_b (plan B's, each beside plan A's
//              field of the same meaning, named by beside; '' for plan A's
//              own); kind rate, amount, years, calendar_year, rise or
//              extras; low and high the range it takes (numbers); optional
//              whether it may be left empty
//   names      { all, figures, options, planB }: the fields' names by
//              role; beside { name: plan A's } for plan B's; kinds
//              { name: kind }
//   codes      { code: [field] } each message's code and the fields that
//              give it
//   records    { kind: [column] } with the columns named as the script
//              names them
//   texts      [name] the texts the calculator takes after the fields',
//              in order (study_years, decimal, group)
//   arguments  [name] the arguments of its answers for the texts, in order
//   downloads  [name] in the calculator's order
export function parseDescription(text) {
  const contract = { fields: [], codes: {}, records: {}, texts: [], arguments: [], downloads: [] };
  for (const [kind, name, ...rest] of splitLines(text)) {
    if (kind === 'field') {
      const [role, beside = '', fieldKind = '', low = '', high = '', need = ''] = rest;
      contract.fields.push({
        name, role, beside, kind: fieldKind, low: Number(low), high: Number(high), optional: need === 'optional',
      });
    } else if (kind === 'code') {
      contract.codes[name] = rest;
    } else if (kind === 'record') {
      contract.records[name] = rest.map(scriptName);
    } else if (kind === 'text') {
      contract.texts.push(name);
    } else if (kind === 'argument') {
      contract.arguments.push(name);
    } else if (kind === 'download') {
      contract.downloads.push(name);
    }
  }
  const named = (role) => contract.fields.filter((field) => field.role === role).map((field) => field.name);
  contract.names = {
    all: contract.fields.map((field) => field.name), figures: named('figure'), options: named('option'),
    planB: named('plan_b'),
    kinds: Object.fromEntries(contract.fields.map((field) => [field.name, field.kind])),
    beside: Object.fromEntries(contract.fields.filter((field) => field.role === 'plan_b')
      .map((field) => [field.name, field.beside])),
  };
  return contract;
}

// The records of an answer, in order: { kind, values: { column: text } },
// a column the line leaves off ''. Lines of a kind the contract does not
// have are passed over.
export function readRecords(text, contract) {
  const records = [];
  for (const [kind, ...values] of splitLines(text)) {
    const columns = contract.records[kind];
    if (columns !== undefined) {
      records.push({ kind, values: Object.fromEntries(columns.map((column, index) => [column, values[index] ?? ''])) });
    }
  }
  return records;
}
