// The CSV of plans: the fields of a plan that is not level after the
// level plan's, so that a script reading those by place reads on.
#include "csv_report.h"

#include "loan_model.h"
#include "test_terms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// At rate 0 the debt is the loans' sum: 250 a year gives 1000 after 4
// years. 300 a year and 200 more in the first repayment year clear it in
// three (500, 300, 200); 300 rising 10 % pays 300, 330, 363 and the 7
// left.
TEST(CsvReport, APlansScheduleHasItsExtraPayments)
{
    loan_terms extra = level_loan(0, 0, 300);
    set_extra(extra.extras, 1, 200);
    std::string with_extra;
    append_csv_schedule(with_extra,
                        compute_schedule(with_figures(extra, 0, 250), 4), true);
    EXPECT_EQ(with_extra, "year,phase,borrowed,paid,extra,debt\n"
                          "1,study,250.00,0.00,0.00,250.00\n"
                          "2,study,250.00,0.00,0.00,500.00\n"
                          "3,study,250.00,0.00,0.00,750.00\n"
                          "4,study,250.00,0.00,0.00,1000.00\n"
                          "5,repayment,0.00,300.00,200.00,500.00\n"
                          "6,repayment,0.00,300.00,0.00,200.00\n"
                          "7,repayment,0.00,200.00,0.00,0.00\n");

    loan_terms rising = level_loan(0, 0, 300);
    rising.rise_hundredths = 1000;
    std::string risen;
    append_csv_schedule(risen,
                        compute_schedule(with_figures(rising, 0, 250), 4));
    EXPECT_EQ(risen, "year,phase,borrowed,paid,debt\n"
                     "1,study,250.00,0.00,250.00\n"
                     "2,study,250.00,0.00,500.00\n"
                     "3,study,250.00,0.00,750.00\n"
                     "4,study,250.00,0.00,1000.00\n"
                     "5,repayment,0.00,300.00,700.00\n"
                     "6,repayment,0.00,330.00,370.00\n"
                     "7,repayment,0.00,363.00,7.00\n"
                     "8,repayment,0.00,7.00,0.00\n");
}

// The rows' plan fields: the rise as written ("2.5", "20", "0.05"), the
// extra payments as YEAR:AMOUNT in rising years, then what it saves (1
// year, 0.00 at rate 0 with 200 more in the first year), empty where the
// same payment every year would not repay it.
// A payment of -0.004 is written as two decimals write it unsigned, 0.00,
// and so are the zero cents that rise from it; 100 a year at rate 0 then
// stays at 400 (the row keeps on growing).
TEST(CsvReport, ZeroCentsHaveNoSign)
{
    loan_terms rising = level_loan(0, 0, -0.004);
    rising.rise_hundredths = 500;
    std::string text;
    append_csv_schedule(text,
                        compute_schedule(with_figures(rising, 0, 100), 4));
    EXPECT_EQ(text.find("-0.00"), std::string::npos) << text;
    EXPECT_NE(text.find("\n5,repayment,0.00,0.00,400.00\n"
                        "6,repayment,0.00,0.00,400.00\n"),
              std::string::npos)
        << text;
}

TEST(CsvReport, APlansRowsEndWithItsFields)
{
    std::string header;
    append_csv_header(header, level_loan(0, 0, 5));
    EXPECT_EQ(header, "rate,loan,payment,study_years,graduation_debt,"
                      "payment_years,total_paid,debt_left,outcome\n");
    loan_terms plan = level_loan(0, 0, 300);
    plan.rise_hundredths = 250;
    std::string plan_header;
    append_csv_header(plan_header, plan);
    EXPECT_EQ(plan_header, "rate,loan,payment,study_years,graduation_debt,"
                           "payment_years,total_paid,debt_left,outcome,rise,"
                           "extras,years_saved,interest_saved\n");
    loan_terms extras = level_loan(0, 0, 300);
    set_extra(extras.extras, 9, 1);
    set_extra(extras.extras, 1, 200);
    std::string rows;
    append_csv_rows(rows, with_figures(extras, 0, 250));
    EXPECT_EQ(rows.substr(0, rows.find('\n') + 1),
              "0,250,300,4,1000.00,3,1000.00,0.00,repaid,0,1:200;9:1,1,0.00\n");
    loan_terms never = level_loan(0, 0, 0);
    set_extra(never.extras, 1, 5000);
    never.rise_hundredths = 5;
    std::string unknown;
    append_csv_rows(unknown, with_figures(never, 0, 250));
    EXPECT_EQ(unknown.substr(0, unknown.find('\n') + 1),
              "0,250,0,4,1000.00,1,1000.00,0.00,repaid,0.05,1:5000,,\n");
    loan_terms steep = level_loan(0, 0, 300);
    steep.rise_hundredths = 2000;
    std::string clearing;
    append_csv_clearing_header(clearing, steep);
    append_csv_clearing_rows(clearing, with_figures(steep, 0, 250), 2);
    // P + 1.2 P clears 1000 in two years from 454.55: 545.45 is left, less
    // than its second year's 545.46, and is paid as it is; 454.54 leaves
    // 545.46, more than 545.45.
    EXPECT_EQ(clearing.substr(0, clearing.find('\n', 100) + 1),
              "rate,loan,clear_in_years,study_years,graduation_debt,payment,"
              "payment_years,total_paid,rise,extras\n"
              "0,250,2,4,1000.00,454.55,2,1000.00,20,\n");
}

} // namespace
