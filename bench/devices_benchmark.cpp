// What each of the program's speed devices is worth, each timed against
// the plain way it replaces, on the batch's everyday figures:
//
//   number_text      the fixed-point facet against the stream's own
//                    formatting: a row's schedule, the same bytes
//   dialogue_output  standard output's own buffer against the standard
//                    file buffer: the whole dialogue on 1,000 sets, its
//                    output to /dev/null, a write call at every flush
//   soft_run         the fused soft assignments against the operations
//                    they are made of: a 50-year repayment run
//
// The STUDYLOAN_INLINE marks are a build's choice, timed by building the
// benchmarks with -DSTUDYLOAN_INLINE=inline beside a plain build.
#include "console_dialogue.h"
#include "console_tables.h"
#include "descriptor_output.h"
#include "everyday_sets.h"
#include "fixed_point_facet.h"
#include "loan_model.h"
#include "soft_extended_fused.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

std::vector<figure_set> everyday_sets(int count)
{
    generator random(1);
    std::vector<figure_set> sets;
    for (int i = 0; i < count; ++i) {
        sets.push_back(as_read(everyday_set(random)));
    }
    return sets;
}

// A stream buffer that keeps nothing: the cost of the text alone. (A
// stream buffer has to be a class.)
class discarding_buffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        return count;
    }
};

// The schedule of each set's 7-year row, `facet` with the program's
// number format, or else the stream's own formatting with the same flags.
void number_text(benchmark::State& state, bool facet)
{
    const std::vector<figure_set> sets = everyday_sets(256);
    std::vector<repayment_schedule> schedules;
    std::vector<loan_terms> terms;
    for (const figure_set& set : sets) {
        terms.push_back(level_loan(set.rate, set.loan, set.payment));
        schedules.push_back(compute_schedule(terms.back(), 7));
    }
    discarding_buffer buffer;
    std::ostream output(&buffer);
    if (facet) {
        set_number_format(output);
    } else {
        output.imbue(std::locale::classic());
        output << std::setprecision(2)
               << std::setiosflags(std::ios::fixed | std::ios::showpoint);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        write_plan_schedule(output, schedules[next], terms[next]);
        next = (next + 1) % schedules.size();
    }
}

BENCHMARK_CAPTURE(number_text, facet, true);
BENCHMARK_CAPTURE(number_text, stream, false);

// The dialogue on 1,000 everyday sets, its output to /dev/null through
// the program's buffer or through a standard file buffer.
void dialogue_output(benchmark::State& state, bool own_buffer)
{
    std::string text;
    char line[96];
    generator random(1);
    for (int i = 0; i < 1000; ++i) {
        print_set(line, sizeof line, everyday_set(random));
        text += line;
    }
    text += "-1\n";
    const int descriptor = ::open("/dev/null", O_WRONLY);
    descriptor_output own(descriptor);
    std::filebuf standard;
    standard.open("/dev/null", std::ios::out);
    std::ostream output(own_buffer ? static_cast<std::streambuf*>(&own)
                                   : &standard);
    std::ostringstream errors;
    for (auto _ : state) {
        std::istringstream input(text);
        benchmark::DoNotOptimize(run_dialogue(input, output, errors));
    }
    output.flush();
    ::close(descriptor);
}

BENCHMARK_CAPTURE(dialogue_output, descriptor_output, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dialogue_output, filebuf, false)
    ->Unit(benchmark::kMicrosecond);

// A level run of 50 years in the integer arithmetic: interest, payment,
// total, as the model's step takes them, fused or composed.
void soft_run(benchmark::State& state, bool fused)
{
    using namespace soft_float;
    const std::vector<figure_set> sets = everyday_sets(256);
    std::size_t next = 0;
    for (auto _ : state) {
        const figure_set& set = sets[next];
        next = (next + 1) % sets.size();
        const soft_extended growth =
            soft_add(soft_widen(1.0),
                     soft_multiply(soft_widen(set.rate), soft_widen(0.01)));
        double debt = set.loan * 7;
        double total = 0.0;
        for (int year = 0; year < 50; ++year) {
            if (fused) {
                debt = soft_store_product(growth, debt);
                total = soft_store_sum(total, set.payment);
                debt = soft_store_difference(debt, set.payment);
            } else {
                debt = soft_store(soft_multiply(growth, soft_widen(debt)));
                total = soft_store(
                    soft_add(soft_widen(total), soft_widen(set.payment)));
                debt = soft_store(
                    soft_subtract(soft_widen(debt), soft_widen(set.payment)));
            }
        }
        benchmark::DoNotOptimize(debt);
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK_CAPTURE(soft_run, fused, true);
BENCHMARK_CAPTURE(soft_run, composed, false);

} // namespace

BENCHMARK_MAIN();
