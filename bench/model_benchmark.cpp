// One table's arithmetic: graduation debt and repayment run for study
// years 4 to 10, on inputs whose rows are repaid, growing or aborted; and
// the seven rows' payments that clear the debt within a number of years.
#include "everyday_sets.h"
#include "loan_model.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct table_inputs {
    double interest_rate;
    double loan_amount;
    double payment_amount;
};

void compute_table(benchmark::State& state, table_inputs inputs)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(::compute_table(level_loan(
            inputs.interest_rate, inputs.loan_amount, inputs.payment_amount)));
    }
}

// Rate 10, loan 10, payment 20: every row repaid, in 4 to 22 years.
BENCHMARK_CAPTURE(compute_table, repaid, table_inputs{10, 10, 20});
// Rate 5, loan 100, payment 50: repaid up to 7 years, then growing for 50.
BENCHMARK_CAPTURE(compute_table, repaid_and_growing, table_inputs{5, 100, 50});
// Rate 0, loan 100, payment 1: every row runs 50 years and is aborted.
BENCHMARK_CAPTURE(compute_table, aborted, table_inputs{0, 100, 1});
// Ordinary figures with cents.
BENCHMARK_CAPTURE(compute_table, ordinary,
                  table_inputs{4.35, 5234.17, 3120.55});

// The batch's everyday figures, 256 sets in turn: the table as the model
// works it out, its seven rows together, and the same rows one by one.
void everyday_tables(benchmark::State& state, bool together)
{
    generator random(1);
    std::vector<figure_set> sets;
    for (int i = 0; i < 256; ++i) {
        sets.push_back(as_read(everyday_set(random)));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const figure_set& set = sets[next];
        next = (next + 1) % sets.size();
        if (together) {
            benchmark::DoNotOptimize(
                ::compute_table(level_loan(set.rate, set.loan, set.payment)));
            continue;
        }
        for (int years = first_study_years; years <= last_study_years;
             ++years) {
            const double debt =
                accumulate_graduation_debt(set.rate, set.loan, years);
            benchmark::DoNotOptimize(
                simulate_repayment(set.rate, debt, set.payment));
        }
    }
}

BENCHMARK_CAPTURE(everyday_tables, together, true);
BENCHMARK_CAPTURE(everyday_tables, row_by_row, false);

// The same figures under a plan that rises 3 % a year with an extra
// payment of a tenth of the first in each of the 50 years, its table with
// what it saves against the level payment: set beside compute_table's.
void compute_plan_table(benchmark::State& state, table_inputs inputs)
{
    loan_terms plan = level_loan(inputs.interest_rate, inputs.loan_amount,
                                 inputs.payment_amount);
    plan.rise_hundredths = 300;
    for (int year = 1; year <= max_payment_years; ++year) {
        set_extra(plan.extras, year, inputs.payment_amount / 10);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(::compute_table(plan));
    }
}

BENCHMARK_CAPTURE(compute_plan_table, repaid, table_inputs{10, 10, 20});
BENCHMARK_CAPTURE(compute_plan_table, repaid_and_growing,
                  table_inputs{5, 100, 50});
BENCHMARK_CAPTURE(compute_plan_table, aborted, table_inputs{0, 100, 1});
BENCHMARK_CAPTURE(compute_plan_table, ordinary,
                  table_inputs{4.35, 5234.17, 3120.55});

struct clearing_inputs {
    double interest_rate;
    double loan_amount;
    int years;
};

void payments_to_clear(benchmark::State& state, clearing_inputs inputs)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(compute_clearing_table(
            level_loan(inputs.interest_rate, inputs.loan_amount, 0),
            inputs.years));
    }
}

// Cleared in 10 years, as a student might ask; in 50, the longest runs;
// in 1; and large amounts, where the search has more cents to cover.
BENCHMARK_CAPTURE(payments_to_clear, in_10_years, clearing_inputs{10, 10, 10});
BENCHMARK_CAPTURE(payments_to_clear, in_50_years,
                  clearing_inputs{4.35, 5234.17, 50});
BENCHMARK_CAPTURE(payments_to_clear, in_1_year,
                  clearing_inputs{4.35, 5234.17, 1});
BENCHMARK_CAPTURE(payments_to_clear, billions_in_25_years,
                  clearing_inputs{7.5, 3e9, 25});

} // namespace

BENCHMARK_MAIN();
