// Les textes de la page en français (clés et paramètres comme dans
// en.js), en vouvoyant. Espaces insécables : une espace
// insécable (U+00A0) avant les deux-points et dans les guillemets, une
// espace fine insécable (U+202F) avant le point-virgule, le point
// d’exclamation, le point d’interrogation et le signe %. Une année
// numérotée s’écrit en ordinal (« la 1re année », « la 4e année ») ; un
// nombre d’années de 0 ou 1 au singulier (« 0 an », « 1 an »).

// Un mot pour chaque notion, celui d’un prêt étudiant en France ;
// `instead` : les mots que le catalogue n’emploie pas pour elle (cherchés
// en début de mot, sans tenir compte de la casse).
export const glossary = {
  loan: { word: 'prêt étudiant', instead: ['emprunt étudiant', 'crédit'] },
  calculator: { word: 'simulateur', instead: ['calculateur', 'calculatrice'] },
  'yearly payment': { word: 'annuité', instead: ['versement', 'mensualité', 'remboursement annuel', 'paiement'] },
  debt: { word: 'capital restant dû', instead: ['dette', 'solde', 'endettement'] },
  schedule: { word: 'échéancier', instead: ['calendrier', 'tableau d’amortissement', 'plan de remboursement'] },
  'pay the debt off': { word: 'rembourser', instead: ['acquitter', 'apurer'] },
  'years of repayment': { word: 'années de remboursement', instead: ['années de versement', 'années de paiement'] },
  graduation: { word: 'fin d’études', instead: ['diplôme'] },
  'interest rate': { word: 'taux d’intérêt', instead: ['taux d’intérêts'] },
};

export default {
  'page.title': 'Simulateur de prêt étudiant',
  'page.description': 'Simulez un prêt étudiant\u00a0: le capital restant dû en fin d’études pour 4 à 10 ans d’études, les années de remboursement avec une annuité donnée, le total et les intérêts payés, et l’annuité qui rembourse le prêt à temps. Fonctionne dans votre navigateur, même hors ligne.',
  'page.intro': 'Ce que coûte un prêt étudiant pour 4 à 10 ans d’études\u00a0: le capital restant dû en fin d’études, les années de remboursement et le total payé. Rien de ce que vous saisissez ne quitte votre navigateur.',
  'label.language': 'Langue',
  'label.rate': 'Taux d’intérêt (% par an)',
  'label.loan': 'Montant emprunté par année d’études',
  'label.payment': 'Annuité après les études',
  'label.clear_in': 'Délai de remboursement (années)',
  'label.start': 'Année de début des études',
  'label.rate_b': 'Plan B\u00a0: taux d’intérêt (% par an)',
  'label.loan_b': 'Plan B\u00a0: montant emprunté par année d’études',
  'label.payment_b': 'Plan B\u00a0: annuité après les études',
  'legend.optional': 'Facultatif',
  'legend.planB': 'Plan B, à comparer avec les valeurs ci-dessus',
  'limits.range': 'de {low} à {high}',
  'limits.optional': 'facultatif, de {low} à {high}',

  'name.rate': 'Le taux d’intérêt',
  'name.loan': 'Le montant emprunté',
  'name.payment': 'L’annuité',
  'name.clear_in': 'Le délai de remboursement',
  'name.start': 'L’année de début des études',
  'name.rate_b': 'Le taux d’intérêt du plan B',
  'name.loan_b': 'Le montant emprunté du plan B',
  'name.payment_b': 'L’annuité du plan B',
  'error.control_characters': 'Les caractères de contrôle ne sont pas autorisés\u00a0: «\u00a0{text}\u00a0»',
  'error.not_a_number': 'Ce n’est pas un nombre\u00a0: «\u00a0{text}\u00a0» (écrivez-le sous la forme {example})',
  'error.negative': '{name} ne peut pas être un nombre négatif\u00a0: «\u00a0{text}\u00a0»',
  'error.above_limit': '{name} ne peut pas dépasser {high}\u00a0: «\u00a0{text}\u00a0»',
  'error.not_whole_in_range': '{name} doit être un nombre entier de {low} à {high}\u00a0: «\u00a0{text}\u00a0»',
  'example.twoForms': '{written} ou {plain}',
  'note.readAs': 'lu comme {figure}',
  'note.studyYears': {
    one: 'Pas d’échéancier pour years={text} dans l’adresse\u00a0: choisissez dans le tableau une durée d’études de {first} à {count} an.',
    other: 'Pas d’échéancier pour years={text} dans l’adresse\u00a0: choisissez dans le tableau une durée d’études de {first} à {count} ans.',
  },

  'status.loading': 'Chargement du simulateur…',
  'status.loadFailed': 'Le simulateur n’a pas pu être chargé\u00a0: {error}',
  'status.outOfDate': 'Pas à jour\u00a0: les tableaux ci-dessous correspondent aux dernières valeurs complètes.',
  'status.allGood': 'Le tableau s’affiche dès que les trois valeurs sont valides.',
  'status.enter': 'Saisissez les trois valeurs pour voir le tableau.',
  'example.link': 'Essayer un exemple',
  'example.figures': '\u00a0: taux d’intérêt de 10\u202f% par an, montant emprunté de 10 par année d’études et annuité de 20.',
  'button.compare': 'Comparer avec un autre plan',
  'button.stopComparing': 'Arrêter la comparaison',
  'button.copyLink': 'Copier le lien',
  'copy.done': 'Lien copié.',
  'copy.failed': 'Le navigateur n’a pas autorisé la copie\u00a0: copiez l’adresse depuis la barre d’adresse.',

  'heading.table': 'Pour chaque durée d’études',
  'hint.table': 'Choisissez une durée d’études pour voir son échéancier année par année.',
  'heading.summary': 'Résumé',
  'heading.summaryFor': { one: 'Résumé pour {count} an d’études', other: 'Résumé pour {count} ans d’études' },
  'hint.summary': 'La durée d’études la plus courte\u202f; choisissez-en une autre dans le tableau ci-dessus.',
  'heading.compare': 'Plan A et plan B',
  'heading.clearing': 'L’annuité qui rembourse le prêt à temps',
  'hint.clearing': 'Pour chaque durée d’études, la plus petite annuité, en centimes entiers, qui rembourse le capital restant dû en fin d’études dans le délai choisi.',
  'heading.schedule': 'Échéancier',
  'heading.scheduleFor': { one: 'Échéancier pour {count} an d’études', other: 'Échéancier pour {count} ans d’études' },
  'heading.scheduleTable': 'Année par année, avec le capital restant dû à la fin de chaque année',
  'download.table': 'Télécharger le tableau (CSV)',
  'download.clearing': 'Télécharger les annuités qui remboursent le prêt à temps (CSV)',
  'download.schedule': 'Télécharger l’échéancier (CSV)',
  'how.summary': 'Comment le prêt est calculé',
  'how.text': 'Le même montant est emprunté au début de chaque année d’études. Une fois par an, à la fin de l’année, les intérêts sont calculés sur tout le capital restant dû et s’y ajoutent. À partir de l’année qui suit la fin des études, la même annuité est payée à la fin de chaque année, après les intérêts de l’année, jusqu’au remboursement complet du prêt\u202f; la dernière annuité ne couvre que ce qui reste dû, elle est donc en général plus faible. Les montants peuvent être dans n’importe quelle devise\u00a0: la page n’en nomme aucune.',
  'footer.text': 'Les chiffres sont calculés par le même code que le programme en ligne de commande studyloan, avec la même arithmétique fixe sur chaque appareil\u00a0: la page affiche donc partout les mêmes centimes que le programme. Les montants sont arrondis au centime et écrits selon les conventions de la langue choisie. La page accepte les taux et les montants jusqu’aux limites indiquées à côté des champs, pour que chaque chiffre reste lisible\u202f; le programme en ligne de commande accepte toutes les valeurs. Partagez l’adresse pour partager les chiffres\u202f; une fois chargée, la page fonctionne aussi hors ligne et peut être installée.',

  'column.studyYears': 'Années d’études',
  'column.graduationDebt': 'Capital restant dû en fin d’études',
  'column.paymentYears': 'Années de remboursement',
  'column.totalPaid': 'Total payé',
  'column.outcome': 'Résultat',
  'column.yearlyPayment': 'Annuité',
  'column.planAYears': 'Plan A\u00a0: années de remboursement',
  'column.planATotal': 'Plan A\u00a0: total payé',
  'column.planBYears': 'Plan B\u00a0: années de remboursement',
  'column.planBTotal': 'Plan B\u00a0: total payé',
  'column.yearsLess': 'Années, B moins A',
  'column.totalLess': 'Total payé, B moins A',
  'column.interestLess': 'Intérêts, B moins A',
  'column.year': 'Année',
  'column.phase': 'Phase',
  'column.borrowed': 'Montant emprunté',
  'column.paid': 'Annuité payée',
  'column.debt': 'Capital restant dû',
  'short.debt': 'Restant dû',
  'short.years': 'Années',
  'short.paid': 'Payé',
  'short.payment': 'Annuité',
  'short.planAYears': 'A\u00a0: années',
  'short.planATotal': 'A\u00a0: payé',
  'short.planBYears': 'B\u00a0: années',
  'short.planBTotal': 'B\u00a0: payé',
  'short.yearsLess': 'Années ±',
  'short.totalLess': 'Payé ±',
  'short.interestLess': 'Intérêts ±',
  'table.showSchedule': {
    one: '{count} an d’études\u00a0: voir l’échéancier',
    other: '{count} ans d’études\u00a0: voir l’échéancier',
  },
  'phase.study': 'études',
  'phase.repayment': 'remboursement',
  'schedule.total': 'Total',
  'schedule.interestPaid': 'Intérêts payés',
  'compare.notRepaidCell': 'Non remboursé',

  'study.years': { one: '{count} an d’études', other: '{count} ans d’études' },
  'year.number': { one: '{nth}re', other: '{nth}e' },
  'join.sentences': '{sentence} {next}',

  'verdict.growing': 'L’annuité ne couvre pas les intérêts d’une année\u00a0: le capital restant dû ne cesse de croître',
  'verdict.steady': 'L’annuité ne réduit pas le capital restant dû, qui stagne à {debt}',
  'verdict.aborted': {
    one: 'Prêt non remboursé après {count} an, capital restant dû\u00a0: {debt}',
    other: 'Prêt non remboursé après {count} ans, capital restant dû\u00a0: {debt}',
  },
  'rowVerdict.growing': 'Jamais remboursé\u00a0: le capital restant dû ne cesse de croître',
  'rowVerdict.steady': 'Jamais remboursé\u00a0: le capital restant dû stagne à {debt}',
  'rowVerdict.aborted': {
    one: 'Non remboursé en {count} an, capital restant dû\u00a0: {debt}',
    other: 'Non remboursé en {count} ans, capital restant dû\u00a0: {debt}',
  },
  'clearing.none': 'Aucune annuité en centimes entiers ne rembourse le prêt à temps.',

  'summary.paymentYears': 'Années de remboursement',
  'summary.total': 'Total payé',
  'summary.interest': 'Intérêts payés',
  'summary.outcome': 'Résultat',
  'summary.debtLeft': {
    one: 'Capital restant dû après {count} an de remboursement',
    other: 'Capital restant dû après {count} ans de remboursement',
  },
  'summary.paymentWithin': { one: 'Annuité qui rembourserait le prêt en {count} an', other: 'Annuité qui rembourserait le prêt en {count} ans' },
  'summary.noPayment': 'Aucune en centimes entiers',
  'summary.lastPayment': 'Année de la dernière annuité',
  'summary.repaymentEnd': {
    one: 'Année où s’achève la période de remboursement de {count} an',
    other: 'Année où s’achève la période de remboursement de {count} ans',
  },

  'line.repaid': {
    one: '{study}\u00a0: prêt remboursé en {count} an, pour un total payé de {total}.',
    other: '{study}\u00a0: prêt remboursé en {count} ans, pour un total payé de {total}.',
  },
  'line.repaidBy': {
    one: '{study}\u00a0: prêt remboursé en {count} an, à la fin de {year}, pour un total payé de {total}.',
    other: '{study}\u00a0: prêt remboursé en {count} ans, à la fin de {year}, pour un total payé de {total}.',
  },
  'line.growing': '{study}\u00a0: prêt jamais remboursé, car le capital restant dû ne cesse de croître.',
  'line.growingBy': '{study}\u00a0: prêt jamais remboursé, car le capital restant dû croît encore à la fin de {year}.',
  'line.steady': '{study}\u00a0: prêt jamais remboursé, car le capital restant dû stagne à {debt}.',
  'line.steadyBy': '{study}\u00a0: prêt jamais remboursé, car le capital restant dû est encore de {debt} à la fin de {year}.',
  'line.aborted': {
    one: '{study}\u00a0: prêt non remboursé en {count} an, avec un capital restant dû de {debt}.',
    other: '{study}\u00a0: prêt non remboursé en {count} ans, avec un capital restant dû de {debt}.',
  },
  'line.abortedBy': {
    one: '{study}\u00a0: prêt non remboursé en {count} an, avec un capital restant dû de {debt} à la fin de {year}.',
    other: '{study}\u00a0: prêt non remboursé en {count} ans, avec un capital restant dû de {debt} à la fin de {year}.',
  },
  'line.wouldRepay': {
    one: 'Une annuité de {payment} rembourserait le prêt en {count} an.',
    other: 'Une annuité de {payment} rembourserait le prêt en {count} ans.',
  },
  'line.noneWouldRepay': {
    one: 'Aucune annuité en centimes entiers ne rembourserait le prêt en {count} an.',
    other: 'Aucune annuité en centimes entiers ne rembourserait le prêt en {count} ans.',
  },

  'readout.studyNumbered': '{nth} année (études)\u00a0: montant emprunté {amount}, capital restant dû {debt}',
  'readout.studyCalendar': '{year} (études)\u00a0: montant emprunté {amount}, capital restant dû {debt}',
  'readout.repaymentNumbered': '{nth} année (remboursement)\u00a0: annuité {amount}, capital restant dû {debt}',
  'readout.repaymentCalendar': '{year} (remboursement)\u00a0: annuité {amount}, capital restant dû {debt}',
  'chart.repaidNumbered': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt remboursé la {last} année, pour un total payé de {paid}.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt remboursé la {last} année, pour un total payé de {paid}.',
  },
  'chart.repaidCalendar': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt remboursé en {last}, pour un total payé de {paid}.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt remboursé en {last}, pour un total payé de {paid}.',
  },
  'chart.growingNumbered': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne couvre pas les intérêts d’une année.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne couvre pas les intérêts d’une année.',
  },
  'chart.growingCalendar': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne couvre pas les intérêts d’une année.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne couvre pas les intérêts d’une année.',
  },
  'chart.steadyNumbered': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne réduit pas le capital restant dû.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne réduit pas le capital restant dû.',
  },
  'chart.steadyCalendar': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne réduit pas le capital restant dû.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt jamais remboursé, car l’annuité ne réduit pas le capital restant dû.',
  },
  'chart.abortedNumbered': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt non remboursé, avec un capital restant dû de {left} à la fin.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut la {peak} année, à {debt}\u202f; prêt non remboursé, avec un capital restant dû de {left} à la fin.',
  },
  'chart.abortedCalendar': {
    one: 'Capital restant dû à la fin de chaque année, sur {study} et {count} an de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt non remboursé, avec un capital restant dû de {left} à la fin.',
    other: 'Capital restant dû à la fin de chaque année, sur {study} et {count} ans de remboursement\u00a0: au plus haut en {peak}, à {debt}\u202f; prêt non remboursé, avec un capital restant dû de {left} à la fin.',
  },
  'chart.yearAxis': 'Année',
  'chart.debtAxis': 'Capital restant dû en fin d’année',
  'chart.legendStudy': 'années d’études',
  'chart.legendRepayment': 'années de remboursement',
  'chart.graduation': 'fin des études\u00a0:',
  'chart.limit': { one: 'limite de {count} an\u00a0:', other: 'limite de {count} ans\u00a0:' },
  'chart.owed': 'restant dû\u00a0: {debt}',
  'label.chartYear': 'Année sur le graphique',

  'print.figures': 'Taux d’intérêt\u00a0: {rate}\u202f% par an\u202f; montant emprunté par année d’études\u00a0: {loan}\u202f; annuité après les études\u00a0: {payment}.',
  'print.figuresWithin': {
    one: 'Taux d’intérêt\u00a0: {rate}\u202f% par an\u202f; montant emprunté par année d’études\u00a0: {loan}\u202f; annuité après les études\u00a0: {payment}\u202f; délai de remboursement\u00a0: {count} an.',
    other: 'Taux d’intérêt\u00a0: {rate}\u202f% par an\u202f; montant emprunté par année d’études\u00a0: {loan}\u202f; annuité après les études\u00a0: {payment}\u202f; délai de remboursement\u00a0: {count} ans.',
  },
  'print.figuresFrom': 'Taux d’intérêt\u00a0: {rate}\u202f% par an\u202f; montant emprunté par année d’études\u00a0: {loan}\u202f; annuité après les études\u00a0: {payment}\u202f; début des études\u00a0: {year}.',
  'print.figuresWithinFrom': {
    one: 'Taux d’intérêt\u00a0: {rate}\u202f% par an\u202f; montant emprunté par année d’études\u00a0: {loan}\u202f; annuité après les études\u00a0: {payment}\u202f; délai de remboursement\u00a0: {count} an\u202f; début des études\u00a0: {year}.',
    other: 'Taux d’intérêt\u00a0: {rate}\u202f% par an\u202f; montant emprunté par année d’études\u00a0: {loan}\u202f; annuité après les études\u00a0: {payment}\u202f; délai de remboursement\u00a0: {count} ans\u202f; début des études\u00a0: {year}.',
  },

  'compare.sameYearsSameInterest': 'Plan B, {study}\u00a0: prêt remboursé dans le même nombre d’années, avec les mêmes intérêts.',
  'compare.sameYearsLessInterest': 'Plan B, {study}\u00a0: prêt remboursé dans le même nombre d’années, avec {amount} d’intérêts en moins.',
  'compare.sameYearsMoreInterest': 'Plan B, {study}\u00a0: prêt remboursé dans le même nombre d’années, avec {amount} d’intérêts en plus.',
  'compare.soonerSameInterest': {
    one: 'Plan B, {study}\u00a0: prêt remboursé {count} an plus tôt, avec les mêmes intérêts.',
    other: 'Plan B, {study}\u00a0: prêt remboursé {count} ans plus tôt, avec les mêmes intérêts.',
  },
  'compare.soonerLessInterest': {
    one: 'Plan B, {study}\u00a0: prêt remboursé {count} an plus tôt, avec {amount} d’intérêts en moins.',
    other: 'Plan B, {study}\u00a0: prêt remboursé {count} ans plus tôt, avec {amount} d’intérêts en moins.',
  },
  'compare.soonerMoreInterest': {
    one: 'Plan B, {study}\u00a0: prêt remboursé {count} an plus tôt, avec {amount} d’intérêts en plus.',
    other: 'Plan B, {study}\u00a0: prêt remboursé {count} ans plus tôt, avec {amount} d’intérêts en plus.',
  },
  'compare.laterSameInterest': {
    one: 'Plan B, {study}\u00a0: prêt remboursé {count} an plus tard, avec les mêmes intérêts.',
    other: 'Plan B, {study}\u00a0: prêt remboursé {count} ans plus tard, avec les mêmes intérêts.',
  },
  'compare.laterLessInterest': {
    one: 'Plan B, {study}\u00a0: prêt remboursé {count} an plus tard, avec {amount} d’intérêts en moins.',
    other: 'Plan B, {study}\u00a0: prêt remboursé {count} ans plus tard, avec {amount} d’intérêts en moins.',
  },
  'compare.laterMoreInterest': {
    one: 'Plan B, {study}\u00a0: prêt remboursé {count} an plus tard, avec {amount} d’intérêts en plus.',
    other: 'Plan B, {study}\u00a0: prêt remboursé {count} ans plus tard, avec {amount} d’intérêts en plus.',
  },
  'compare.onlyB': {
    one: 'Plan B, {study}\u00a0: prêt remboursé en {count} an, pour un total payé de {total}.',
    other: 'Plan B, {study}\u00a0: prêt remboursé en {count} ans, pour un total payé de {total}.',
  },
  'compare.aNeverRepaid': 'Avec le plan A, le prêt n’est jamais remboursé.',
  'compare.aNotRepaidIn': { one: 'Avec le plan A, le prêt n’est pas remboursé en {count} an.', other: 'Avec le plan A, le prêt n’est pas remboursé en {count} ans.' },
  'compare.bNeverRepaid': 'Plan B, {study}\u00a0: prêt jamais remboursé.',
  'compare.bNotRepaidIn': {
    one: 'Plan B, {study}\u00a0: prêt non remboursé en {count} an.',
    other: 'Plan B, {study}\u00a0: prêt non remboursé en {count} ans.',
  },
  'compare.neitherNeverRepaid': 'Plan B, {study}\u00a0: prêt jamais remboursé\u202f; avec le plan A non plus.',
  'compare.neitherNotRepaidIn': {
    one: 'Plan B, {study}\u00a0: prêt non remboursé en {count} an\u202f; avec le plan A non plus.',
    other: 'Plan B, {study}\u00a0: prêt non remboursé en {count} ans\u202f; avec le plan A non plus.',
  },
};
