# The Windows download: a zip by `cpack -G ZIP` in a MinGW build directory,
# holding studyloan.exe, the README, the licence and the manual page
# rendered as text (where groff is there to render it).
# The same program from every build: no link time in the header. The
# linker strips it too (strip would stamp the time again).
if(MINGW)
  target_link_options(studyloan PRIVATE -Wl,--no-insert-timestamp
                      $<$<NOT:$<CONFIG:Debug>>:-s>)
endif()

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
# The zip packed again, the same bytes from every build: entries in a fixed
# order, stamped with the release time, text files with Windows line ends.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(CPACK_STUDYLOAN_PYTHON ${Python3_EXECUTABLE})
  set(CPACK_STUDYLOAN_PACK_ZIP ${PROJECT_SOURCE_DIR}/scripts/pack-zip.py)
  set(CPACK_STUDYLOAN_RELEASE_EPOCH ${STUDYLOAN_RELEASE_EPOCH})
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows-zip.cmake)
else()
  message(STATUS "python3 not found: the Windows zip is left as cpack packs it")
endif()
include(CPack)
