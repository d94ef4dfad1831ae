#include "command_request.h"

#include "number_text.h"
#include "repayment_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The help names the model's ranges in words: "(4 to 10)", "(1 to 50)".
static_assert(first_study_years == 4 && last_study_years == 10,
              "the help of --schedule names the lengths of study");
static_assert(max_payment_years == 50,
              "the help of --clear-in and --extra names the years");
static_assert(max_rise_hundredths == 2000,
              "the help and the message of --rise name the range");

command_request misuse(const std::string& problem)
{
    // Built afresh, so nothing gathered from earlier arguments travels with a usage error.
    command_request request;
    request.action = command_action::misuse;
    request.problem = problem;
    return request;
}

// A figure may be negative: a word of a minus sign and a digit or a point
// is a figure, not an option.
bool is_option(const std::string& argument)
{
    // An empty word or a lone "-" counts as a figure, and argument[1] below is read only where it
    // exists.
    if (argument.size() < 2 || argument[0] != '-') {
        return false;
    }
    const char next = argument[1];
    // "-5" and "-.5" become figures, while "-h" and "--" go on to the option tests.
    return !(next == '.' || (next >= '0' && next <= '9'));
}

// The request as the arguments so far make it.
struct parse_state {
    command_request request;
    bool options_ended = false; // after "--", every word is a figure
    unsigned given = 0;         // a bit for each option of the table given
};

// What an option that takes a number of years counts, and its range.
struct years_option {
    const char* name; // "--schedule"
    const char* what; // "study years"
    // Both ends are included. This one must be at least 1, because 0 stands for a failed read and
    // for an option not given.
    int first;
    int last;
};

// parse_command_line tells the two options apart by the address of these objects, so they must be
// passed by reference, not copied.
const years_option schedule_option{"--schedule", "study years",
                                   first_study_years, last_study_years};
const years_option clear_in_option{"--clear-in", "years", 1, max_payment_years};

// Sets `years`; returns the problem, or "".
std::string read_years(const std::string& text, const years_option& option,
                       int& years)
{
    const std::optional<int> read =
        read_whole_number_text(text, option.first, option.last);
    if (!read) {
        return std::string(option.what) + " for \"" + option.name +
               "\" must be a whole number from " +
               std::to_string(option.first) + " to " +
               std::to_string(option.last) + ": \"" + quoted_text(text) + "\"";
    }
    years = *read;
    return {};
}

// Each option's effect on the request, given its value ("" for an option
// that takes none); returns the problem, or "".

std::string take_schedule(const std::string& value, parse_state& state)
{
    return read_years(value, schedule_option, state.request.schedule_years);
}

std::string take_clear_in(const std::string& value, parse_state& state)
{
    return read_years(value, clear_in_option, state.request.clear_in_years);
}

// PERCENT: 0 to 20 with at most two decimals.
std::string take_rise(const std::string& value, parse_state& state)
{
    const std::optional<int> hundredths =
        read_hundredths_text(value, max_rise_hundredths);
    if (!hundredths) {
        return "the rise for \"--rise\" must be a percentage from 0 to 20 "
               "with at most two decimals: \"" +
               quoted_text(value) + "\"";
    }
    state.request.plan.rise_hundredths = *hundredths;
    return {};
}

// YEAR=AMOUNT: a repayment year from 1 to 50, once each, and an amount of
// 0 or more.
std::string take_extra(const std::string& value, parse_state& state)
{
    loan_terms& plan = state.request.plan;
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) {
        return "option \"--extra\" needs YEAR=AMOUNT: \"" + quoted_text(value) +
               "\"";
    }
    const std::string year_text = value.substr(0, equals);
    const std::string amount_text = value.substr(equals + 1);
    const std::optional<int> year =
        read_whole_number_text(year_text, 1, max_payment_years);
    if (!year) {
        return "the year for \"--extra\" must be a whole number from 1 to " +
               std::to_string(max_payment_years) + ": \"" +
               quoted_text(year_text) + "\"";
    }
    if (extra_in(plan.extras, *year)) {
        return "an extra payment for year " + std::to_string(*year) +
               " given more than once";
    }
    const read_result amount = read_number_text(amount_text);
    if (amount.status != read_status::number || !(amount.value >= 0.0) ||
        !std::isfinite(amount.value)) {
        return "the amount for \"--extra\" must be a number of 0 or more: "
               "\"" +
               quoted_text(amount_text) + "\"";
    }
    set_extra(plan.extras, *year, amount.value);
    return {};
}

std::string take_csv(const std::string& /*value*/, parse_state& state)
{
    state.request.csv = true;
    return {};
}

// --help and --version answer at once, whatever follows.
std::string take_help(const std::string& /*value*/, parse_state& state)
{
    state.request.action = command_action::help;
    return {};
}

std::string take_version(const std::string& /*value*/, parse_state& state)
{
    state.request.action = command_action::version;
    return {};
}

std::string take_end_of_options(const std::string& /*value*/,
                                parse_state& state)
{
    state.options_ended = true;
    return {};
}

using form_set = unsigned;

constexpr form_set form_bit(command_form form)
{
    return 1U << static_cast<unsigned>(form);
}

constexpr form_set schedule_forms =
    form_bit(command_form::schedule) | form_bit(command_form::csv_schedule) |
    form_bit(command_form::clearing_schedule) |
    form_bit(command_form::csv_clearing_schedule);
constexpr form_set clearing_forms =
    form_bit(command_form::clearing_table) |
    form_bit(command_form::clearing_schedule) |
    form_bit(command_form::csv_clearing_table) |
    form_bit(command_form::csv_clearing_schedule) |
    form_bit(command_form::csv_clearing_batch);
constexpr form_set csv_forms = form_bit(command_form::csv_table) |
                               form_bit(command_form::csv_schedule) |
                               form_bit(command_form::csv_batch) |
                               form_bit(command_form::csv_clearing_table) |
                               form_bit(command_form::csv_clearing_schedule) |
                               form_bit(command_form::csv_clearing_batch);
// csv_clearing_batch is the last form.
constexpr form_set every_form =
    form_bit(command_form::csv_clearing_batch) * 2 - 1;
// The dialogue asks for no plan: a plan needs figures or a batch.
constexpr form_set plan_forms = every_form & ~form_bit(command_form::dialogue);

struct option_row {
    const char* name;  // "--schedule"
    const char* alias; // "-h"; null for none
    // How the help names the value ("YEARS"), given as OPTION VALUE or
    // OPTION=VALUE; null for an option that takes none.
    const char* value_name;
    const char* value_missing; // what "option ... needs" names
    bool repeatable;
    form_set forms; // the forms that take the option
    std::string (*take)(const std::string& value, parse_state& state);
    // The help: where in the names' column the names start, and what the
    // option does, a line break wherever the help breaks a line.
    int help_indent;
    const char* help;
};

// In the help's order. The order is also the one in which an option that
// needs the figures is named.
const option_row option_table[] = {
    {"--schedule", nullptr, "YEARS", "the number of study years", false,
     schedule_forms, take_schedule, 0,
     "the year-by-year schedule for YEARS (4 to 10) of study"},
    {"--clear-in", nullptr, "YEARS", "the number of years", false,
     clearing_forms, take_clear_in, 0,
     "for each length of study, the smallest yearly payment in\n"
     "whole cents that repays the debt within YEARS (1 to 50);\n"
     "with --rise, the first payment; with --schedule N, the\n"
     "schedule of N study years at it"},
    {"--rise", nullptr, "PERCENT", "the yearly rise in percent", false,
     plan_forms, take_rise, 0,
     "the payment rises by PERCENT (0 to 20, at most two\n"
     "decimals) each year after the first, in whole cents"},
    // Repeated once for each year; the year's own check refuses a year
    // given twice.
    {"--extra", nullptr, "YEAR=AMOUNT", "YEAR=AMOUNT", true, plan_forms,
     take_extra, 0,
     "an extra payment of AMOUNT in repayment year YEAR\n"
     "(1 to 50); repeatable, once for each year"},
    {"--csv", nullptr, nullptr, nullptr, false, csv_forms, take_csv, 0,
     "comma-separated values with a header line; with no\n"
     "figures, reads sets of RATE LOAN PAYMENT from standard\n"
     "input, without prompts, until its end"},
    {"--help", "-h", nullptr, nullptr, false, every_form, take_help, 0,
     "show this help and exit"},
    // Its long name under the one of the option above.
    {"--version", nullptr, nullptr, nullptr, false, every_form, take_version, 4,
     "show the version and exit"},
    // A second "--" is a figure.
    {"--", nullptr, nullptr, nullptr, false, every_form, take_end_of_options, 0,
     "the words after it are figures, even those that begin\n"
     "with '-'"},
};

static_assert(std::size(option_table) <= sizeof(unsigned) * 8,
              "a bit of parse_state::given for each option");

unsigned option_bit(const option_row& row)
{
    return 1U << static_cast<unsigned>(&row - option_table);
}

// An option that takes a value may have it joined by "=".
bool names_option(const std::string& argument, const option_row& row)
{
    return argument == row.name ||
           (row.alias != nullptr && argument == row.alias) ||
           (row.value_name != nullptr &&
            argument.rfind(std::string(row.name) + "=", 0) == 0);
}

const option_row* find_option(const std::string& argument)
{
    const auto* const row = std::find_if(
        std::begin(option_table), std::end(option_table),
        [&](const option_row& each) { return names_option(argument, each); });
    return row == std::end(option_table) ? nullptr : row;
}

// The value of OPTION VALUE or OPTION=VALUE at argv[i]; takes the next
// argument for the first form. False when there is none.
bool option_value(int argc, const char* const argv[], int& i,
                  const std::string& name, std::string& text)
{
    const std::string argument = argv[i];
    // The caller has matched the name already, so a longer argument has its '=' right after it: in
    // "--rise=3" the name takes 6 characters and the value starts at index 7. "--rise=" yields an
    // empty value and still returns true.
    if (argument.size() > name.size()) {
        text = argument.substr(name.size() + 1); // after the '='
        return true;
    }
    if (i + 1 < argc) {
        // The next word is taken whatever it looks like, so "--rise --csv" makes "--csv" the
        // value. Moving i keeps the caller's loop from reading that word a second time.
        text = argv[++i];
        return true;
    }
    return false;
}

// The form the options ask for, with the figures given or without them.
command_form asked_form(const command_request& request, bool with_figures)
{
    const bool clearing = request.clear_in_years != 0;
    if (!with_figures) {
        if (!request.csv) {
            return command_form::dialogue;
        }
        return clearing ? command_form::csv_clearing_batch
                        : command_form::csv_batch;
    }
    // By --clear-in, --csv and --schedule.
    static const command_form figure_forms[2][2][2] = {
        {{command_form::table, command_form::schedule},
         {command_form::csv_table, command_form::csv_schedule}},
        {{command_form::clearing_table, command_form::clearing_schedule},
         {command_form::csv_clearing_table,
          command_form::csv_clearing_schedule}},
    };
    return figure_forms[clearing ? 1 : 0][request.csv ? 1 : 0]
                       [request.schedule_years != 0 ? 1 : 0];
}

// The form and the count of figures, once every argument is read.
command_request finished(parse_state& state)
{
    command_request& request = state.request;
    // With --clear-in the payment is what is looked for.
    const bool clearing = request.clear_in_years != 0;
    const std::size_t needed = clearing ? 2 : 3;
    const std::string names = clearing ? "RATE LOAN" : "RATE LOAN PAYMENT";
    const std::size_t given = request.figures.size();
    request.form = asked_form(request, given != 0);
    // The options choose the form that figures make, and so it takes them
    // all: an option the form does not take is one that needs the figures.
    const auto* const untaken =
        std::find_if(std::begin(option_table), std::end(option_table),
                     [&](const option_row& row) {
                         return (state.given & option_bit(row)) != 0 &&
                                (row.forms & form_bit(request.form)) == 0;
                     });
    if (untaken != std::end(option_table)) {
        return misuse(std::string("option \"") + untaken->name +
                      "\" needs the figures " + names);
    }
    if (given == 0) {
        request.action =
            request.csv ? command_action::csv_batch : command_action::dialogue;
        return request;
    }
    if (given != needed) {
        return misuse(std::string(given < needed ? "too few" : "too many") +
                      " figures: " + std::to_string(given) + " given, " +
                      std::to_string(needed) + " needed (" + names + ")");
    }
    request.action = command_action::figures;
    return request;
}

// An option given twice would leave one of its values unused: which one
// counts is no guess to make for the user.
std::string repeated_option_problem(const std::string& name)
{
    return "option \"" + name + "\" given more than once";
}

// The help's column of what the options do; their names come before it.
constexpr std::size_t help_text_column = 20;

// Help text lines, each after the indent but the first.
std::string indented_help(const char* help)
{
    std::string text;
    for (const char* at = help; *at != '\0'; ++at) {
        text += *at;
        if (*at == '\n') {
            text.append(help_text_column, ' ');
        }
    }
    return text + "\n";
}

} // namespace

command_request parse_command_line(int argc, const char* const argv[])
{
    parse_state state;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (state.options_ended || !is_option(argument)) {
            state.request.figures.push_back(argument);
            continue;
        }
        const option_row* const row = find_option(argument);
        if (row == nullptr) {
            return misuse("unknown option \"" + quoted_text(argument) + "\"");
        }
        if (!row->repeatable && (state.given & option_bit(*row)) != 0) {
            return misuse(repeated_option_problem(row->name));
        }
        state.given |= option_bit(*row);
        std::string value;
        if (row->value_name != nullptr &&
            !option_value(argc, argv, i, row->name, value)) {
            return misuse(std::string("option \"") + row->name + "\" needs " +
                          row->value_missing);
        }
        const std::string problem = row->take(value, state);
        if (!problem.empty()) {
            return misuse(problem);
        }
        if (state.request.action != command_action::dialogue) {
            return state.request; // --help, --version
        }
    }
    return finished(state);
}

std::string options_help_text()
{
    std::string text;
    for (const option_row& row : option_table) {
        std::string names(2 + static_cast<std::size_t>(row.help_indent), ' ');
        if (row.alias != nullptr) {
            names.append(row.alias).append(", ");
        }
        names.append(row.name);
        if (row.value_name != nullptr) {
            names.append(" ").append(row.value_name).append(", ");
            names.append(row.name).append("=").append(row.value_name);
        }
        // Names that reach the help's column stand on a line of their own.
        if (names.size() >= help_text_column) {
            names.append("\n");
            names.append(help_text_column, ' ');
        } else {
            names.resize(help_text_column, ' ');
        }
        text.append(names).append(indented_help(row.help));
    }
    return text;
}
