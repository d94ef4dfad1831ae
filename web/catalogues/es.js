// Los textos de la página en español de España (claves y marcadores como
// en el catálogo en.js), tratando al lector de usted. Un año numerado se
// escribe con su número detrás («en el año 4», «Año 1»): un ordinal
// delante pediría «1.er» y «21.er» ante «año», y el español no tiene
// formas de ordinal que lo distingan.

// Una palabra para cada concepto, la de un préstamo para estudios en
// España; `instead`: las palabras que el catálogo no usa para él (buscadas
// al comienzo de una palabra, sin distinguir mayúsculas).
export const glossary = {
  loan: { word: 'préstamo para estudios', instead: ['préstamo de estudios', 'préstamo estudiantil', 'crédito'] },
  calculator: { word: 'simulador', instead: ['calculadora'] },
  'yearly payment': {
    word: 'cuota anual', instead: [/(?<!\p{L})pagos?(?!\p{L})/iu, 'abono', 'mensualidad', 'importe devuelto'],
  },
  debt: { word: 'deuda pendiente', instead: [/(?<!\p{L})deudas?(?! pendiente)/iu, 'saldo'] },
  schedule: { word: 'cuadro de amortización', instead: ['calendario', 'tabla de amortización'] },
  'pay the debt off': { word: 'amortizar', instead: ['sald', 'devol', 'devuel', 'liquidar'] },
  'years of repayment': { word: 'años de amortización', instead: ['años de pago'] },
  graduation: { word: 'terminar los estudios', instead: ['graduación'] },
  'interest rate': { word: 'tipo de interés', instead: ['tasa de interés'] },
};

export default {
  'page.title': 'Simulador de préstamo para estudios',
  'page.description': 'Simule un préstamo para estudios: la deuda pendiente al terminar los estudios si se estudia de 4 a 10 años, los años de amortización con una cuota anual dada, el total y los intereses pagados, y la cuota anual que amortiza el préstamo a tiempo. Funciona en su navegador, también sin conexión.',
  'page.intro': 'Lo que cuesta un préstamo para estudios si se estudia de 4 a 10 años: la deuda pendiente al terminar los estudios, los años de amortización y el total pagado. Nada de lo que escriba sale de su navegador.',
  'label.language': 'Idioma',
  'label.rate': 'Tipo de interés (% anual)',
  'label.loan': 'Importe prestado por año de estudio',
  'label.payment': 'Cuota anual tras terminar los estudios',
  'label.clear_in': 'Plazo de amortización (años)',
  'label.start': 'Año de inicio de los estudios',
  'label.rate_b': 'Plan B: tipo de interés (% anual)',
  'label.loan_b': 'Plan B: importe prestado por año de estudio',
  'label.payment_b': 'Plan B: cuota anual tras terminar los estudios',
  'legend.optional': 'Opcional',
  'legend.planB': 'Plan B, para comparar con las cifras de arriba',
  'limits.range': 'de {low} a {high}',
  'limits.optional': 'opcional, de {low} a {high}',

  'name.rate': 'El tipo de interés',
  'name.loan': 'El importe prestado',
  'name.payment': 'La cuota anual',
  'name.clear_in': 'El plazo de amortización',
  'name.start': 'El año de inicio de los estudios',
  'name.rate_b': 'El tipo de interés del plan B',
  'name.loan_b': 'El importe prestado del plan B',
  'name.payment_b': 'La cuota anual del plan B',
  'error.control_characters': 'No se admiten caracteres de control: «{text}»',
  'error.not_a_number': 'No es un número: «{text}» (escríbalo como {example})',
  'error.negative': '{name} no puede ser un número negativo: «{text}»',
  'error.above_limit': '{name} no puede superar {high}: «{text}»',
  'error.not_whole_in_range': '{name} debe ser un número entero de {low} a {high}: «{text}»',
  'example.twoForms': '{written} o {plain}',
  'note.readAs': 'leído como {figure}',
  'note.studyYears': {
    one: 'No hay cuadro de amortización para years={text} en la dirección: elija en la tabla una duración de estudios de {first} a {count} año.',
    other: 'No hay cuadro de amortización para years={text} en la dirección: elija en la tabla una duración de estudios de {first} a {count} años.',
  },

  'status.loading': 'Cargando el simulador…',
  'status.loadFailed': 'No se pudo cargar el simulador: {error}',
  'status.outOfDate': 'Desactualizado: las tablas de abajo corresponden a las últimas cifras completas.',
  'status.allGood': 'La tabla aparecerá cuando las tres cifras sean válidas.',
  'status.enter': 'Introduzca las tres cifras para ver la tabla.',
  'example.link': 'Probar un ejemplo',
  'example.figures': ': tipo de interés del 10 % anual, importe prestado de 10 por año de estudio y cuota anual de 20.',
  'button.compare': 'Comparar con otro plan',
  'button.stopComparing': 'Dejar de comparar',
  'button.copyLink': 'Copiar enlace',
  'copy.done': 'Enlace copiado.',
  'copy.failed': 'El navegador no ha permitido copiar: copie la dirección desde la barra de direcciones.',

  'heading.table': 'Para cada duración de estudios',
  'hint.table': 'Elija una duración de estudios para ver su cuadro de amortización año por año.',
  'heading.summary': 'Resumen',
  'heading.summaryFor': { one: 'Resumen para {count} año de estudio', other: 'Resumen para {count} años de estudio' },
  'hint.summary': 'La duración de estudios más corta; elija otra en la tabla de arriba.',
  'heading.compare': 'Plan A y plan B',
  'heading.clearing': 'La cuota anual que amortiza el préstamo a tiempo',
  'hint.clearing': 'Para cada duración de estudios, la menor cuota anual en céntimos enteros que amortiza la deuda pendiente al terminar los estudios dentro del plazo elegido.',
  'heading.schedule': 'Cuadro de amortización',
  'heading.scheduleFor': {
    one: 'Cuadro de amortización para {count} año de estudio',
    other: 'Cuadro de amortización para {count} años de estudio',
  },
  'heading.scheduleTable': 'Año por año, con la deuda pendiente al final de cada año',
  'download.table': 'Descargar la tabla (CSV)',
  'download.clearing': 'Descargar las cuotas anuales que amortizan el préstamo a tiempo (CSV)',
  'download.schedule': 'Descargar el cuadro de amortización (CSV)',
  'how.summary': 'Cómo se calcula el préstamo',
  'how.text': 'Al comienzo de cada año de estudio se toma prestado el mismo importe. Una vez al año, al final del año, se calculan los intereses sobre toda la deuda pendiente y se suman a ella. Desde el año siguiente al de terminar los estudios se paga la misma cuota anual al final de cada año, después de los intereses de ese año, hasta amortizar el préstamo; la última cuota cubre solo lo que queda pendiente, por lo que suele ser menor. Los importes pueden estar en cualquier moneda: la página no nombra ninguna.',
  'footer.text': 'Las cifras se calculan con el mismo código que el programa de consola studyloan, con la misma aritmética fija en todos los dispositivos, así que la página muestra en todas partes los mismos resultados que el programa, céntimo a céntimo. Los importes se redondean al céntimo y se escriben según las convenciones del idioma elegido. La página acepta tipos e importes hasta los límites que se indican junto a los campos, para que cada cifra siga siendo legible; el programa de consola acepta cualquier valor. Comparta la dirección para compartir las cifras; una vez cargada, la página funciona también sin conexión y se puede instalar.',

  'column.studyYears': 'Años de estudio',
  'column.graduationDebt': 'Deuda pendiente al terminar los estudios',
  'column.paymentYears': 'Años de amortización',
  'column.totalPaid': 'Total pagado',
  'column.outcome': 'Resultado',
  'column.yearlyPayment': 'Cuota anual',
  'column.planAYears': 'Plan A: años de amortización',
  'column.planATotal': 'Plan A: total pagado',
  'column.planBYears': 'Plan B: años de amortización',
  'column.planBTotal': 'Plan B: total pagado',
  'column.yearsLess': 'Años, B menos A',
  'column.totalLess': 'Total pagado, B menos A',
  'column.interestLess': 'Intereses, B menos A',
  'column.year': 'Año',
  'column.phase': 'Fase',
  'column.borrowed': 'Prestado',
  'column.paid': 'Cuota pagada',
  'column.debt': 'Deuda pendiente',
  'short.debt': 'Pendiente',
  'short.years': 'Años',
  'short.paid': 'Pagado',
  'short.payment': 'Cuota',
  'short.planAYears': 'A: años',
  'short.planATotal': 'A: pagado',
  'short.planBYears': 'B: años',
  'short.planBTotal': 'B: pagado',
  'short.yearsLess': 'Años ±',
  'short.totalLess': 'Pagado ±',
  'short.interestLess': 'Intereses ±',
  'table.showSchedule': {
    one: '{count} año de estudio: ver el cuadro de amortización',
    other: '{count} años de estudio: ver el cuadro de amortización',
  },
  'phase.study': 'estudio',
  'phase.repayment': 'amortización',
  'schedule.total': 'Total',
  'schedule.interestPaid': 'Intereses pagados',
  'compare.notRepaidCell': 'Sin amortizar',

  'study.years': { one: '{count} año de estudio', other: '{count} años de estudio' },
  'year.number': '{nth}',
  'join.sentences': '{sentence} {next}',

  'verdict.growing': 'La cuota anual no cubre los intereses de un año: la deuda pendiente no deja de crecer',
  'verdict.steady': 'La cuota anual no reduce la deuda pendiente, que se queda en {debt}',
  'verdict.aborted': {
    one: 'Préstamo sin amortizar tras {count} año: deuda pendiente de {debt}',
    other: 'Préstamo sin amortizar tras {count} años: deuda pendiente de {debt}',
  },
  'rowVerdict.growing': 'Nunca se amortiza: la deuda pendiente no deja de crecer',
  'rowVerdict.steady': 'Nunca se amortiza: la deuda pendiente se queda en {debt}',
  'rowVerdict.aborted': {
    one: 'Sin amortizar en {count} año: deuda pendiente de {debt}',
    other: 'Sin amortizar en {count} años: deuda pendiente de {debt}',
  },
  'clearing.none': 'Ninguna cuota anual en céntimos enteros amortiza el préstamo a tiempo.',

  'summary.paymentYears': 'Años de amortización',
  'summary.total': 'Total pagado',
  'summary.interest': 'Intereses pagados',
  'summary.outcome': 'Resultado',
  'summary.debtLeft': {
    one: 'Deuda pendiente tras {count} año de amortización',
    other: 'Deuda pendiente tras {count} años de amortización',
  },
  'summary.paymentWithin': {
    one: 'Cuota anual que amortizaría el préstamo en {count} año',
    other: 'Cuota anual que amortizaría el préstamo en {count} años',
  },
  'summary.noPayment': 'Ninguna en céntimos enteros',
  'summary.lastPayment': 'Año de la última cuota',
  'summary.repaymentEnd': {
    one: 'Año en que se cumple {count} año de amortización',
    other: 'Año en que se cumplen {count} años de amortización',
  },

  'line.repaid': {
    one: '{study}: préstamo amortizado en {count} año, con un total pagado de {total}.',
    other: '{study}: préstamo amortizado en {count} años, con un total pagado de {total}.',
  },
  'line.repaidBy': {
    one: '{study}: préstamo amortizado en {count} año, a finales de {year}, con un total pagado de {total}.',
    other: '{study}: préstamo amortizado en {count} años, a finales de {year}, con un total pagado de {total}.',
  },
  'line.growing': '{study}: el préstamo nunca se amortiza, porque la deuda pendiente no deja de crecer.',
  'line.growingBy': '{study}: el préstamo nunca se amortiza, porque la deuda pendiente sigue creciendo a finales de {year}.',
  'line.steady': '{study}: el préstamo nunca se amortiza, porque la deuda pendiente se queda en {debt}.',
  'line.steadyBy': '{study}: el préstamo nunca se amortiza, porque la deuda pendiente sigue en {debt} a finales de {year}.',
  'line.aborted': {
    one: '{study}: préstamo sin amortizar en {count} año, con una deuda pendiente de {debt}.',
    other: '{study}: préstamo sin amortizar en {count} años, con una deuda pendiente de {debt}.',
  },
  'line.abortedBy': {
    one: '{study}: préstamo sin amortizar en {count} año, con una deuda pendiente de {debt} a finales de {year}.',
    other: '{study}: préstamo sin amortizar en {count} años, con una deuda pendiente de {debt} a finales de {year}.',
  },
  'line.wouldRepay': {
    one: 'Una cuota anual de {payment} amortizaría el préstamo en {count} año.',
    other: 'Una cuota anual de {payment} amortizaría el préstamo en {count} años.',
  },
  'line.noneWouldRepay': {
    one: 'Ninguna cuota anual en céntimos enteros amortizaría el préstamo en {count} año.',
    other: 'Ninguna cuota anual en céntimos enteros amortizaría el préstamo en {count} años.',
  },

  'readout.studyNumbered': 'Año {nth} (estudio): importe prestado {amount}, deuda pendiente {debt}',
  'readout.studyCalendar': '{year} (estudio): importe prestado {amount}, deuda pendiente {debt}',
  'readout.repaymentNumbered': 'Año {nth} (amortización): cuota {amount}, deuda pendiente {debt}',
  'readout.repaymentCalendar': '{year} (amortización): cuota {amount}, deuda pendiente {debt}',
  'chart.repaidNumbered': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en el año {peak}; préstamo amortizado en el año {last}, con un total pagado de {paid}.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en el año {peak}; préstamo amortizado en el año {last}, con un total pagado de {paid}.',
  },
  'chart.repaidCalendar': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en {peak}; préstamo amortizado en {last}, con un total pagado de {paid}.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en {peak}; préstamo amortizado en {last}, con un total pagado de {paid}.',
  },
  'chart.growingNumbered': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en el año {peak}; el préstamo nunca se amortiza, porque la cuota anual no cubre los intereses de un año.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en el año {peak}; el préstamo nunca se amortiza, porque la cuota anual no cubre los intereses de un año.',
  },
  'chart.growingCalendar': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en {peak}; el préstamo nunca se amortiza, porque la cuota anual no cubre los intereses de un año.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en {peak}; el préstamo nunca se amortiza, porque la cuota anual no cubre los intereses de un año.',
  },
  'chart.steadyNumbered': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en el año {peak}; el préstamo nunca se amortiza, porque la cuota anual no reduce la deuda pendiente.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en el año {peak}; el préstamo nunca se amortiza, porque la cuota anual no reduce la deuda pendiente.',
  },
  'chart.steadyCalendar': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en {peak}; el préstamo nunca se amortiza, porque la cuota anual no reduce la deuda pendiente.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en {peak}; el préstamo nunca se amortiza, porque la cuota anual no reduce la deuda pendiente.',
  },
  'chart.abortedNumbered': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en el año {peak}; préstamo sin amortizar, con una deuda pendiente de {left} al final.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en el año {peak}; préstamo sin amortizar, con una deuda pendiente de {left} al final.',
  },
  'chart.abortedCalendar': {
    one: 'Deuda pendiente al final de cada año durante {study} y {count} año de amortización: la más alta, {debt}, en {peak}; préstamo sin amortizar, con una deuda pendiente de {left} al final.',
    other: 'Deuda pendiente al final de cada año durante {study} y {count} años de amortización: la más alta, {debt}, en {peak}; préstamo sin amortizar, con una deuda pendiente de {left} al final.',
  },
  'chart.yearAxis': 'Año',
  'chart.debtAxis': 'Deuda pendiente al final del año',
  'chart.legendStudy': 'años de estudio',
  'chart.legendRepayment': 'años de amortización',
  'chart.graduation': 'fin de los estudios:',
  'chart.limit': { one: 'límite de {count} año:', other: 'límite de {count} años:' },
  'chart.owed': 'pendiente: {debt}',
  'label.chartYear': 'Año en el gráfico',

  'print.figures': 'Tipo de interés: {rate} % anual; importe prestado por año de estudio: {loan}; cuota anual tras terminar los estudios: {payment}.',
  'print.figuresWithin': {
    one: 'Tipo de interés: {rate} % anual; importe prestado por año de estudio: {loan}; cuota anual tras terminar los estudios: {payment}; plazo de amortización: {count} año.',
    other: 'Tipo de interés: {rate} % anual; importe prestado por año de estudio: {loan}; cuota anual tras terminar los estudios: {payment}; plazo de amortización: {count} años.',
  },
  'print.figuresFrom': 'Tipo de interés: {rate} % anual; importe prestado por año de estudio: {loan}; cuota anual tras terminar los estudios: {payment}; inicio de los estudios: {year}.',
  'print.figuresWithinFrom': {
    one: 'Tipo de interés: {rate} % anual; importe prestado por año de estudio: {loan}; cuota anual tras terminar los estudios: {payment}; plazo de amortización: {count} año; inicio de los estudios: {year}.',
    other: 'Tipo de interés: {rate} % anual; importe prestado por año de estudio: {loan}; cuota anual tras terminar los estudios: {payment}; plazo de amortización: {count} años; inicio de los estudios: {year}.',
  },

  'compare.sameYearsSameInterest': 'Plan B, {study}: préstamo amortizado en el mismo número de años, con los mismos intereses.',
  'compare.sameYearsLessInterest': 'Plan B, {study}: préstamo amortizado en el mismo número de años, con {amount} menos en intereses.',
  'compare.sameYearsMoreInterest': 'Plan B, {study}: préstamo amortizado en el mismo número de años, con {amount} más en intereses.',
  'compare.soonerSameInterest': {
    one: 'Plan B, {study}: préstamo amortizado {count} año antes, con los mismos intereses.',
    other: 'Plan B, {study}: préstamo amortizado {count} años antes, con los mismos intereses.',
  },
  'compare.soonerLessInterest': {
    one: 'Plan B, {study}: préstamo amortizado {count} año antes, con {amount} menos en intereses.',
    other: 'Plan B, {study}: préstamo amortizado {count} años antes, con {amount} menos en intereses.',
  },
  'compare.soonerMoreInterest': {
    one: 'Plan B, {study}: préstamo amortizado {count} año antes, con {amount} más en intereses.',
    other: 'Plan B, {study}: préstamo amortizado {count} años antes, con {amount} más en intereses.',
  },
  'compare.laterSameInterest': {
    one: 'Plan B, {study}: préstamo amortizado {count} año después, con los mismos intereses.',
    other: 'Plan B, {study}: préstamo amortizado {count} años después, con los mismos intereses.',
  },
  'compare.laterLessInterest': {
    one: 'Plan B, {study}: préstamo amortizado {count} año después, con {amount} menos en intereses.',
    other: 'Plan B, {study}: préstamo amortizado {count} años después, con {amount} menos en intereses.',
  },
  'compare.laterMoreInterest': {
    one: 'Plan B, {study}: préstamo amortizado {count} año después, con {amount} más en intereses.',
    other: 'Plan B, {study}: préstamo amortizado {count} años después, con {amount} más en intereses.',
  },
  'compare.onlyB': {
    one: 'Plan B, {study}: préstamo amortizado en {count} año, con un total pagado de {total}.',
    other: 'Plan B, {study}: préstamo amortizado en {count} años, con un total pagado de {total}.',
  },
  'compare.aNeverRepaid': 'Con el plan A, el préstamo nunca se amortiza.',
  'compare.aNotRepaidIn': {
    one: 'Con el plan A, el préstamo no se amortiza en {count} año.',
    other: 'Con el plan A, el préstamo no se amortiza en {count} años.',
  },
  'compare.bNeverRepaid': 'Plan B, {study}: el préstamo nunca se amortiza.',
  'compare.bNotRepaidIn': {
    one: 'Plan B, {study}: préstamo sin amortizar en {count} año.',
    other: 'Plan B, {study}: préstamo sin amortizar en {count} años.',
  },
  'compare.neitherNeverRepaid': 'Plan B, {study}: el préstamo nunca se amortiza; con el plan A, tampoco.',
  'compare.neitherNotRepaidIn': {
    one: 'Plan B, {study}: préstamo sin amortizar en {count} año; con el plan A, tampoco.',
    other: 'Plan B, {study}: préstamo sin amortizar en {count} años; con el plan A, tampoco.',
  },
};
