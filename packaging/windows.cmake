# The Windows download: a zip by `cpack -G ZIP` in a MinGW build directory,
# holding studyloan.exe, the README, the licence and the manual page
# rendered as text (where groff is there to render it).
install(TARGETS studyloan RUNTIME DESTINATION .)
install(FILES README.md LICENSE NEWS.md DESTINATION .)

find_program(STUDYLOAN_GROFF groff)
if(STUDYLOAN_GROFF)
  # Plain text with Windows line ends, so that any editor shows it.
  add_custom_command(
    OUTPUT studyloan.txt
    COMMAND sh -c "\"$0\" -man -Tascii -P-cbou \"$1\" | sed 's/$/\\r/' >studyloan.txt"
            ${STUDYLOAN_GROFF} ${CMAKE_CURRENT_BINARY_DIR}/studyloan.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/studyloan.1
    VERBATIM)
  add_custom_target(studyloan_manual_text ALL DEPENDS studyloan.txt)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/studyloan.txt DESTINATION .)
else()
  message(STATUS "groff not found: the Windows zip has no manual page")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME studyloan-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
