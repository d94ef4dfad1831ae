# A Debian package by `cpack -G DEB` in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "studyloan developers <studyloan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "study loan calculator: debt at graduation and years to repay")
# The extended description; cpack puts the summary above it as the synopsis
# and indents it as Debian's control format wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "studyloan asks for a yearly interest rate, the amount borrowed in each
study year and the amount repaid in each year after graduation. For every
length of study from 4 to 10 years it prints the debt at graduation, the
number of years the payment needs to clear it and the total paid, or says
that the debt keeps growing or is not cleared within 50 years. Given the
three figures as arguments it writes their table alone, the year-by-year
schedule of one row (--schedule), or comma-separated values for scripts
(--csv). Given the rate and the loan, it finds for each length of study
the smallest yearly payment in whole cents that repays the debt within a
chosen number of years (--clear-in).

It also works out repayment plans: a rising payment, which grows each
year by a percentage from 0 to 20 counted in whole cents (--rise), extra
payments in chosen repayment years (--extra), or both. The table then
shows the years and the interest that the plan saves against the same
payment every year, the schedule shows each year's extra payment, and
--clear-in finds the smallest first payment of the plan. Plans work with
every form but the dialogue.

Every figure comes from one fixed arithmetic rule (a 64-bit significand
for each step, one rounding to double on store), so the same input gives
the same table on every platform it is checked on; amounts are shown
rounded to the nearest cent of their stored binary value.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dependencies from the libraries the program links against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Debian's own files, added to the staged tree before it is packed: the
# copyright file, the changelog, and the manual page compressed as Debian
# compresses it.
studyloan_write_debian_changelog(${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
                                 "${CPACK_PACKAGE_CONTACT}")
set(CPACK_STUDYLOAN_COPYRIGHT ${CMAKE_CURRENT_LIST_DIR}/copyright)
set(CPACK_STUDYLOAN_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-files.cmake)

# The same package from every build: cpack stamps every file and archive
# member with SOURCE_DATE_EPOCH, which is the release date unless the
# environment sets it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/cpack-project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/cpack-project.cmake)

include(CPack)
