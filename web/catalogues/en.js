// The page's words in English: every other catalogue has the same keys
// with the same placeholders ({name}). A text that counts years or
// payments ({count}) has a form for each of the language's plural forms it
// needs ({ one, other }); so has a text with the number of a numbered year
// ({nth}) where the language writes it as an ordinal. Each sentence the
// page shows is one text here, whole, with its punctuation.

// One word for each concept, the one an English student loan is worded
// with; `instead` are the words the catalogue leaves out for it (each
// matched at the start of a word, in any case).
export const glossary = {
  loan: { word: 'student loan', instead: ['study loan'] },
  'length of study': { word: 'years of study', instead: ['study year'] },
  'debt at graduation': { word: 'debt at graduation', instead: ['graduation debt'] },
  'yearly payment': { word: 'yearly payment', instead: ['annual payment', 'amount repaid', 'instalment', 'installment'] },
  'years of repayment': { word: 'years of repayment', instead: ['payment years', 'years of payments'] },
  'pay the debt off': { word: 'repay', instead: ['clear', 'pay off', 'paid off'] },
  debt: { word: 'debt', instead: ['balance'] },
  schedule: { word: 'schedule', instead: ['timetable'] },
};

export default {
  'page.title': 'Student loan calculator',
  'page.description': 'Work out a student loan: the debt at graduation for 4 to 10 years of study, the years of repayment a yearly payment needs, the total and the interest paid, and the yearly payment that repays the debt in time. Runs in your browser, also offline.',
  'page.intro': 'What a student loan costs for 4 to 10 years of study: the debt at graduation, the years of repayment and the total paid. Nothing you type leaves your browser.',
  'label.language': 'Language',
  'label.rate': 'Interest rate (% a year)',
  'label.loan': 'Amount borrowed each year of study',
  'label.payment': 'Yearly payment after graduation',
  'label.clear_in': 'Repay the debt within (years)',
  'label.start': 'First year of study',
  'label.rate_b': 'Plan B: interest rate (% a year)',
  'label.loan_b': 'Plan B: amount borrowed each year of study',
  'label.payment_b': 'Plan B: yearly payment after graduation',
  'legend.optional': 'Optional',
  'legend.planB': 'Plan B, to compare with the figures above',
  'limits.range': '{low} to {high}',
  'limits.optional': 'optional, {low} to {high}',

  'name.rate': 'The interest rate',
  'name.loan': 'The amount borrowed',
  'name.payment': 'The yearly payment',
  'name.clear_in': 'The number of years to repay the debt',
  'name.start': 'The first year of study',
  'name.rate_b': 'Plan B\'s interest rate',
  'name.loan_b': 'Plan B\'s amount borrowed',
  'name.payment_b': 'Plan B\'s yearly payment',
  'error.control_characters': 'Control characters are not allowed: "{text}"',
  'error.not_a_number': 'Not a number: "{text}" (write it as {example})',
  'error.negative': '{name} cannot be negative: "{text}"',
  'error.above_limit': '{name} must be at most {high}: "{text}"',
  'error.not_whole_in_range': '{name} must be a whole number from {low} to {high}: "{text}"',
  'example.twoForms': '{written} or {plain}',
  'note.readAs': 'read as {figure}',
  'note.studyYears': {
    one: 'No schedule for years={text} in the address: choose a length of study from {first} to {count} year in the table.',
    other: 'No schedule for years={text} in the address: choose a length of study from {first} to {count} years in the table.',
  },

  'status.loading': 'Loading the calculator…',
  'status.loadFailed': 'The calculator could not be loaded: {error}',
  'status.outOfDate': 'Out of date: the tables below are for the last complete figures.',
  'status.allGood': 'The table shows once all three figures are good.',
  'status.enter': 'Enter the three figures to see the table.',
  'example.link': 'Try an example',
  'example.figures': ': 10% a year, 10 borrowed each year of study and a yearly payment of 20.',
  'button.compare': 'Compare with another plan',
  'button.stopComparing': 'Stop comparing',
  'button.copyLink': 'Copy link',
  'copy.done': 'Link copied.',
  'copy.failed': 'The browser did not let the page copy: copy the address from the address bar.',

  'heading.table': 'For each length of study',
  'hint.table': 'Choose a length of study to see its year-by-year schedule.',
  'heading.summary': 'In brief',
  'heading.summaryFor': { one: '{count} year of study in brief', other: '{count} years of study in brief' },
  'hint.summary': 'The shortest length of study; choose another in the table above.',
  'heading.compare': 'Plan A and plan B',
  'heading.clearing': 'The yearly payment that repays the debt in time',
  'hint.clearing': 'The smallest yearly payment in whole cents that repays the debt at graduation of each length of study within the years chosen.',
  'heading.schedule': 'Schedule',
  'heading.scheduleFor': { one: 'Schedule for {count} year of study', other: 'Schedule for {count} years of study' },
  'heading.scheduleTable': 'Year by year, with the debt at the end of each year',
  'download.table': 'Download the table (CSV)',
  'download.clearing': 'Download the yearly payments that repay in time (CSV)',
  'download.schedule': 'Download the schedule (CSV)',
  'how.summary': 'How the loan is worked out',
  'how.text': 'The same amount is borrowed at the start of each year of study. Interest is added once a year, at the end of each year, on the whole debt. From the year after graduation the same yearly payment is made at the end of each year, after that year\'s interest, until the debt is repaid; the last payment is only what is left, so it is usually smaller. Amounts can be in any one currency: the page names none.',
  'footer.text': 'The figures are worked out by the same code as the studyloan console program, with the same fixed arithmetic on every device, so the page shows the same cents as the program everywhere. Amounts are rounded to the cent and written the way your chosen language writes numbers. The page takes rates and amounts up to the limits beside the fields, so that every figure stays readable; the console program takes any. Share the address to share the figures; once loaded, the page also works offline and can be installed.',

  'column.studyYears': 'Years of study',
  'column.graduationDebt': 'Debt at graduation',
  'column.paymentYears': 'Years of repayment',
  'column.totalPaid': 'Total paid',
  'column.outcome': 'Outcome',
  'column.yearlyPayment': 'Yearly payment',
  'column.planAYears': 'Plan A: years of repayment',
  'column.planATotal': 'Plan A: total paid',
  'column.planBYears': 'Plan B: years of repayment',
  'column.planBTotal': 'Plan B: total paid',
  'column.yearsLess': 'Years, B less A',
  'column.totalLess': 'Total paid, B less A',
  'column.interestLess': 'Interest, B less A',
  'column.year': 'Year',
  'column.phase': 'Phase',
  'column.borrowed': 'Borrowed',
  'column.paid': 'Paid',
  'column.debt': 'Debt',
  'short.debt': 'Debt',
  'short.years': 'Years',
  'short.paid': 'Paid',
  'short.payment': 'Payment',
  'short.planAYears': 'A: years',
  'short.planATotal': 'A: paid',
  'short.planBYears': 'B: years',
  'short.planBTotal': 'B: paid',
  'short.yearsLess': 'Years ±',
  'short.totalLess': 'Paid ±',
  'short.interestLess': 'Interest ±',
  'table.showSchedule': { one: '{count} year of study: show the schedule', other: '{count} years of study: show the schedule' },
  'phase.study': 'study',
  'phase.repayment': 'repayment',
  'schedule.total': 'Total',
  'schedule.interestPaid': 'Interest paid',
  'compare.notRepaidCell': 'Not repaid',

  // The length of study that leads a line ("4 years of study: ..."), and
  // the number of a numbered year as the sentences write it ("in year 4").
  'study.years': { one: '{count} year of study', other: '{count} years of study' },
  'year.number': '{nth}',
  // Two sentences of a line, one after the other.
  'join.sentences': '{sentence} {next}',

  'verdict.growing': 'The yearly payment does not cover a year\'s interest: the debt keeps growing',
  'verdict.steady': 'The yearly payment does not reduce the debt, which stays at {debt}',
  'verdict.aborted': {
    one: 'Not repaid after {count} year: {debt} still owed',
    other: 'Not repaid after {count} years: {debt} still owed',
  },
  'rowVerdict.growing': 'Never repaid: the debt keeps growing',
  'rowVerdict.steady': 'Never repaid: the debt stays at {debt}',
  'rowVerdict.aborted': { one: 'Not repaid in {count} year: {debt} still owed', other: 'Not repaid in {count} years: {debt} still owed' },
  'clearing.none': 'No yearly payment in whole cents repays the debt at graduation in time.',

  'summary.paymentYears': 'Years of repayment',
  'summary.total': 'Total paid',
  'summary.interest': 'Interest paid',
  'summary.outcome': 'Outcome',
  'summary.debtLeft': { one: 'Debt left after {count} year of repayment', other: 'Debt left after {count} years of repayment' },
  'summary.paymentWithin': {
    one: 'Yearly payment that would repay the debt at graduation within {count} year',
    other: 'Yearly payment that would repay the debt at graduation within {count} years',
  },
  'summary.noPayment': 'None in whole cents',
  'summary.lastPayment': 'Year of the last payment',
  'summary.repaymentEnd': { one: 'Year the {count} year of repayment ends', other: 'Year the {count} years of repayment end' },

  'line.repaid': { one: '{study}: repaid in {count} year, {total} paid.', other: '{study}: repaid in {count} years, {total} paid.' },
  'line.repaidBy': {
    one: '{study}: repaid in {count} year, {total} paid, debt-free at the end of {year}.',
    other: '{study}: repaid in {count} years, {total} paid, debt-free at the end of {year}.',
  },
  'line.growing': '{study}: never repaid, as the debt keeps growing.',
  'line.growingBy': '{study}: never repaid, as the debt is still growing at the end of {year}.',
  'line.steady': '{study}: never repaid, as the debt stays at {debt}.',
  'line.steadyBy': '{study}: never repaid, as the debt is still {debt} at the end of {year}.',
  'line.aborted': {
    one: '{study}: not repaid in {count} year, {debt} still owed.',
    other: '{study}: not repaid in {count} years, {debt} still owed.',
  },
  'line.abortedBy': {
    one: '{study}: not repaid in {count} year, {debt} still owed at the end of {year}.',
    other: '{study}: not repaid in {count} years, {debt} still owed at the end of {year}.',
  },
  'line.wouldRepay': {
    one: 'A yearly payment of {payment} would repay the loan within {count} year.',
    other: 'A yearly payment of {payment} would repay the loan within {count} years.',
  },
  'line.noneWouldRepay': {
    one: 'No yearly payment in whole cents would repay the loan within {count} year.',
    other: 'No yearly payment in whole cents would repay the loan within {count} years.',
  },

  'readout.studyNumbered': 'Year {nth} (study): borrowed {amount}, debt {debt}',
  'readout.studyCalendar': '{year} (study): borrowed {amount}, debt {debt}',
  'readout.repaymentNumbered': 'Year {nth} (repayment): paid {amount}, debt {debt}',
  'readout.repaymentCalendar': '{year} (repayment): paid {amount}, debt {debt}',
  'chart.repaidNumbered': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in year {peak}; repaid in year {last}, {paid} paid in all.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in year {peak}; repaid in year {last}, {paid} paid in all.',
  },
  'chart.repaidCalendar': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in {peak}; repaid in {last}, {paid} paid in all.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in {peak}; repaid in {last}, {paid} paid in all.',
  },
  'chart.growingNumbered': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in year {peak}; never repaid, as the yearly payment does not cover a year\'s interest.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in year {peak}; never repaid, as the yearly payment does not cover a year\'s interest.',
  },
  'chart.growingCalendar': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in {peak}; never repaid, as the yearly payment does not cover a year\'s interest.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in {peak}; never repaid, as the yearly payment does not cover a year\'s interest.',
  },
  'chart.steadyNumbered': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in year {peak}; never repaid, as the yearly payment does not reduce the debt.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in year {peak}; never repaid, as the yearly payment does not reduce the debt.',
  },
  'chart.steadyCalendar': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in {peak}; never repaid, as the yearly payment does not reduce the debt.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in {peak}; never repaid, as the yearly payment does not reduce the debt.',
  },
  'chart.abortedNumbered': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in year {peak}; not repaid, {left} still owed at the end.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in year {peak}; not repaid, {left} still owed at the end.',
  },
  'chart.abortedCalendar': {
    one: 'Debt at the end of each year over {study} and {count} year of repayment: the largest, {debt}, in {peak}; not repaid, {left} still owed at the end.',
    other: 'Debt at the end of each year over {study} and {count} years of repayment: the largest, {debt}, in {peak}; not repaid, {left} still owed at the end.',
  },
  'chart.yearAxis': 'Year',
  'chart.debtAxis': 'Debt at year end',
  'chart.legendStudy': 'years of study',
  'chart.legendRepayment': 'years of repayment',
  'chart.graduation': 'graduation:',
  'chart.limit': { one: '{count}-year limit:', other: '{count}-year limit:' },
  'chart.owed': '{debt} owed',
  'label.chartYear': 'Year on the chart',

  'print.figures': 'Interest rate {rate}% a year; {loan} borrowed each year of study; a yearly payment of {payment} after graduation.',
  'print.figuresWithin': {
    one: 'Interest rate {rate}% a year; {loan} borrowed each year of study; a yearly payment of {payment} after graduation; the debt at graduation repaid within {count} year.',
    other: 'Interest rate {rate}% a year; {loan} borrowed each year of study; a yearly payment of {payment} after graduation; the debt at graduation repaid within {count} years.',
  },
  'print.figuresFrom': 'Interest rate {rate}% a year; {loan} borrowed each year of study; a yearly payment of {payment} after graduation; study starting in {year}.',
  'print.figuresWithinFrom': {
    one: 'Interest rate {rate}% a year; {loan} borrowed each year of study; a yearly payment of {payment} after graduation; the debt at graduation repaid within {count} year; study starting in {year}.',
    other: 'Interest rate {rate}% a year; {loan} borrowed each year of study; a yearly payment of {payment} after graduation; the debt at graduation repaid within {count} years; study starting in {year}.',
  },

  // Plan B against plan A where both repay: in as many years, sooner or
  // later, each with the same interest, less or more.
  'compare.sameYearsSameInterest': 'Plan B, {study}: repaid in as many years, paying the same interest.',
  'compare.sameYearsLessInterest': 'Plan B, {study}: repaid in as many years, paying {amount} less interest.',
  'compare.sameYearsMoreInterest': 'Plan B, {study}: repaid in as many years, paying {amount} more interest.',
  'compare.soonerSameInterest': {
    one: 'Plan B, {study}: repaid {count} year sooner, paying the same interest.',
    other: 'Plan B, {study}: repaid {count} years sooner, paying the same interest.',
  },
  'compare.soonerLessInterest': {
    one: 'Plan B, {study}: repaid {count} year sooner, paying {amount} less interest.',
    other: 'Plan B, {study}: repaid {count} years sooner, paying {amount} less interest.',
  },
  'compare.soonerMoreInterest': {
    one: 'Plan B, {study}: repaid {count} year sooner, paying {amount} more interest.',
    other: 'Plan B, {study}: repaid {count} years sooner, paying {amount} more interest.',
  },
  'compare.laterSameInterest': {
    one: 'Plan B, {study}: repaid {count} year later, paying the same interest.',
    other: 'Plan B, {study}: repaid {count} years later, paying the same interest.',
  },
  'compare.laterLessInterest': {
    one: 'Plan B, {study}: repaid {count} year later, paying {amount} less interest.',
    other: 'Plan B, {study}: repaid {count} years later, paying {amount} less interest.',
  },
  'compare.laterMoreInterest': {
    one: 'Plan B, {study}: repaid {count} year later, paying {amount} more interest.',
    other: 'Plan B, {study}: repaid {count} years later, paying {amount} more interest.',
  },
  // Only plan B repays: its sentence, then plan A's.
  'compare.onlyB': { one: 'Plan B, {study}: repaid in {count} year, {total} paid.', other: 'Plan B, {study}: repaid in {count} years, {total} paid.' },
  'compare.aNeverRepaid': 'Under plan A, the debt is never repaid.',
  'compare.aNotRepaidIn': { one: 'Under plan A, the debt is not repaid in {count} year.', other: 'Under plan A, the debt is not repaid in {count} years.' },
  // Plan B does not repay; plan A does, or does not either.
  'compare.bNeverRepaid': 'Plan B, {study}: never repaid.',
  'compare.bNotRepaidIn': { one: 'Plan B, {study}: not repaid in {count} year.', other: 'Plan B, {study}: not repaid in {count} years.' },
  'compare.neitherNeverRepaid': 'Plan B, {study}: never repaid; under plan A, the debt is not repaid either.',
  'compare.neitherNotRepaidIn': {
    one: 'Plan B, {study}: not repaid in {count} year; under plan A, the debt is not repaid either.',
    other: 'Plan B, {study}: not repaid in {count} years; under plan A, the debt is not repaid either.',
  },
};
