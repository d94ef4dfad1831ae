#include "command_request.h"

#include "number_text.h"
#include "repayment_model.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace {

command_request misuse(const std::string& problem)
{
    command_request request;
    request.action = command_action::misuse;
    request.problem = problem;
    return request;
}

// A figure may be negative: a word of a minus sign and a digit or a point
// is a figure, not an option.
bool is_option(const std::string& argument)
{
    if (argument.size() < 2 || argument[0] != '-') {
        return false;
    }
    const char next = argument[1];
    return !(next == '.' || (next >= '0' && next <= '9'));
}

// What an option that takes a number of years counts, and its range.
struct years_option {
    const char* name; // "--schedule"
    const char* what; // "study years"
    int first;
    int last;
};

const years_option schedule_option{"--schedule", "study years",
                                   first_study_years, last_study_years};
const years_option clear_in_option{"--clear-in", "years", 1, max_payment_years};

bool names_option(const std::string& argument, const std::string& name)
{
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

// The value of OPTION VALUE or OPTION=VALUE at argv[i]; takes the next
// argument for the first form. False when there is none.
bool option_value(int argc, const char* const argv[], int& i,
                  const std::string& name, std::string& text)
{
    const std::string argument = argv[i];
    if (argument.size() > name.size()) {
        text = argument.substr(name.size() + 1); // after the '='
        return true;
    }
    if (i + 1 < argc) {
        text = argv[++i];
        return true;
    }
    return false;
}

// OPTION YEARS or OPTION=YEARS at argv[i]. Sets `years`; returns the
// problem, or "".
std::string read_years_option(int argc, const char* const argv[], int& i,
                              const years_option& option, int& years)
{
    const std::string name = option.name;
    std::string text;
    if (!option_value(argc, argv, i, name, text)) {
        return "option \"" + name + "\" needs the number of " + option.what;
    }
    const std::optional<int> read =
        read_whole_number_text(text, option.first, option.last);
    if (!read) {
        return std::string(option.what) + " for \"" + name +
               "\" must be a whole number from " +
               std::to_string(option.first) + " to " +
               std::to_string(option.last) + ": \"" + quoted_text(text) + "\"";
    }
    years = *read;
    return {};
}

// --rise PERCENT: 0 to 20 with at most two decimals. Returns the problem,
// or "".
std::string read_rise_option(int argc, const char* const argv[], int& i,
                             repayment_plan& plan)
{
    static_assert(max_rise_hundredths == 2000, "the message names the range");
    std::string text;
    if (!option_value(argc, argv, i, "--rise", text)) {
        return "option \"--rise\" needs the yearly rise in percent";
    }
    const std::optional<int> hundredths =
        read_hundredths_text(text, max_rise_hundredths);
    if (!hundredths) {
        return "the rise for \"--rise\" must be a percentage from 0 to 20 "
               "with at most two decimals: \"" +
               quoted_text(text) + "\"";
    }
    plan.rise_hundredths = *hundredths;
    return {};
}

// --extra YEAR=AMOUNT: a repayment year from 1 to 50, once each, and an
// amount of 0 or more. Returns the problem, or "".
std::string read_extra_option(int argc, const char* const argv[], int& i,
                              repayment_plan& plan)
{
    std::string text;
    if (!option_value(argc, argv, i, "--extra", text)) {
        return "option \"--extra\" needs YEAR=AMOUNT";
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        return "option \"--extra\" needs YEAR=AMOUNT: \"" + quoted_text(text) +
               "\"";
    }
    const std::string year_text = text.substr(0, equals);
    const std::string amount_text = text.substr(equals + 1);
    const std::optional<int> read_year =
        read_whole_number_text(year_text, 1, max_payment_years);
    if (!read_year) {
        return "the year for \"--extra\" must be a whole number from 1 to " +
               std::to_string(max_payment_years) + ": \"" +
               quoted_text(year_text) + "\"";
    }
    const int year = *read_year;
    if (has_extra(plan, year)) {
        return "an extra payment for year " + std::to_string(year) +
               " given more than once";
    }
    const read_result amount = read_number_text(amount_text);
    if (amount.status != read_status::number || !(amount.value >= 0.0) ||
        !std::isfinite(amount.value)) {
        return "the amount for \"--extra\" must be a number of 0 or more: "
               "\"" +
               quoted_text(amount_text) + "\"";
    }
    set_extra(plan, year, amount.value);
    return {};
}

// An option given twice would leave one of its values unused: which one
// counts is no guess to make for the user.
std::string repeated_option_problem(const std::string& name)
{
    return "option \"" + name + "\" given more than once";
}

} // namespace

command_request parse_command_line(int argc, const char* const argv[])
{
    command_request request;
    bool options_ended = false;
    bool rise_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options_ended || !is_option(argument)) {
            request.figures.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "--help" || argument == "-h") {
            request.action = command_action::help;
            return request;
        } else if (argument == "--version") {
            request.action = command_action::version;
            return request;
        } else if (argument == "--csv") {
            if (request.csv) {
                return misuse(repeated_option_problem("--csv"));
            }
            request.csv = true;
        } else if (names_option(argument, "--rise")) {
            if (rise_given) {
                return misuse(repeated_option_problem("--rise"));
            }
            rise_given = true;
            const std::string problem =
                read_rise_option(argc, argv, i, request.plan);
            if (!problem.empty()) {
                return misuse(problem);
            }
        } else if (names_option(argument, "--extra")) {
            const std::string problem =
                read_extra_option(argc, argv, i, request.plan);
            if (!problem.empty()) {
                return misuse(problem);
            }
        } else if (names_option(argument, schedule_option.name) ||
                   names_option(argument, clear_in_option.name)) {
            const years_option& option =
                names_option(argument, schedule_option.name) ? schedule_option
                                                             : clear_in_option;
            int& years = &option == &schedule_option ? request.schedule_years
                                                     : request.clear_in_years;
            if (years != 0) {
                return misuse(repeated_option_problem(option.name));
            }
            const std::string problem =
                read_years_option(argc, argv, i, option, years);
            if (!problem.empty()) {
                return misuse(problem);
            }
        } else {
            return misuse("unknown option \"" + quoted_text(argument) + "\"");
        }
    }

    // With --clear-in the payment is what is looked for.
    const bool clearing = request.clear_in_years != 0;
    const std::size_t needed = clearing ? 2 : 3;
    const std::string names = clearing ? "RATE LOAN" : "RATE LOAN PAYMENT";
    const std::size_t given = request.figures.size();
    if (given == 0 && request.schedule_years != 0) {
        return misuse("option \"--schedule\" needs the figures " + names);
    }
    if (given == 0 && clearing && !request.csv) {
        return misuse("option \"--clear-in\" needs the figures " + names);
    }
    // The dialogue asks for no plan: a plan needs figures or a batch.
    if (given == 0 && !request.csv &&
        (rise_given || request.plan.extra_years != 0)) {
        return misuse(std::string("option \"") +
                      (rise_given ? "--rise" : "--extra") +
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
