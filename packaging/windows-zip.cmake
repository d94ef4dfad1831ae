# Runs inside cpack, after the zip is packed: packs it again with
# scripts/pack-zip.py, so that two builds give the same bytes (entries in
# name order, each stamped with the release time or SOURCE_DATE_EPOCH, no
# access times or owners) and the README, licence and changes have Windows
# line ends.
set(epoch "${CPACK_STUDYLOAN_RELEASE_EPOCH}")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  set(unpacked "${zip}.unpacked")
  file(REMOVE_RECURSE "${unpacked}")
  file(ARCHIVE_EXTRACT INPUT "${zip}" DESTINATION "${unpacked}")
  file(GLOB_RECURSE entries RELATIVE "${unpacked}" "${unpacked}/*")
  list(SORT entries)
  execute_process(
    COMMAND "${CPACK_STUDYLOAN_PYTHON}" "${CPACK_STUDYLOAN_PACK_ZIP}" --crlf
            "${epoch}" "${zip}" "${unpacked}" ${entries}
    RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${unpacked}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "packing ${zip} again failed")
  endif()
endforeach()
