// The downloads' file names: what each holds, and for which figures and
// plan, in the plain forms the address holds ("studyloan-table-rate-10-
// loan-10-payment-20.csv", "...-payment-20-rise-2.5-extras-2-10-9-5.csv").

// The longest name a plan's extra payments are spelt out in; beyond it
// they are counted ("extras-12"), so that a name stays well within what
// file systems take.
const longestName = 160;

// The plan's part of a name: its rise and its extra payments (each year
// and amount), '' for none. Only digits, points and hyphens: safe in a
// file name anywhere.
function planPart(figures, before) {
  const parts = [];
  if (figures.rise !== undefined && Number(figures.rise.plain) !== 0) {
    parts.push(`rise-${figures.rise.plain}`);
  }
  if (figures.extra !== undefined) {
    const payments = figures.extra.plain.split(',');
    const spelt = `extras-${payments.map((payment) => payment.replace(':', '-')).join('-')}`;
    parts.push(before.length + spelt.length < longestName ? spelt : `extras-${payments.length}`);
  }
  return parts.map((part) => `-${part}`).join('');
}

// The name of a download (table, schedule or clearing) for the figures
// read ({ rate, loan, payment, clear_in, rise, extra }: { plain }), the
// schedule's length of study, and the years within which the debt is
// cleared.
export function downloadName(download, figures, studyYears) {
  const figure = (name) => `${name}-${figures[name].plain}`;
  const loan = [figure('rate'), figure('loan')];
  let name;
  switch (download) {
    case 'table':
      name = `studyloan-table-${[...loan, figure('payment')].join('-')}`;
      break;
    case 'schedule':
      name = `studyloan-schedule-${studyYears}-study-years-${[...loan, figure('payment')].join('-')}`;
      break;
    default:
      name = `studyloan-clear-within-${figures.clear_in.plain}-years-${loan.join('-')}`;
  }
  return `${name}${planPart(figures, name)}.csv`;
}
