// The downloads' file names: what each holds, and for which figures, in
// the plain forms the address holds ("studyloan-table-rate-10-loan-10-
// payment-20.csv").

// The name of a download (table, schedule or clearing) for the figures
// read ({ rate, loan, payment, clear_in }: { plain }), the schedule's
// length of study, and the years within which the debt is cleared.
export function downloadName(download, figures, studyYears) {
  const figure = (name) => `${name}-${figures[name].plain}`;
  const loan = [figure('rate'), figure('loan')];
  switch (download) {
    case 'table':
      return `studyloan-table-${[...loan, figure('payment')].join('-')}.csv`;
    case 'schedule':
      return `studyloan-schedule-${studyYears}-study-years-${[...loan, figure('payment')].join('-')}.csv`;
    default:
      return `studyloan-clear-within-${figures.clear_in.plain}-years-${loan.join('-')}.csv`;
  }
}
