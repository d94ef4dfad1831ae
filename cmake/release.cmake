# The release history in NEWS.md is the one place where the version, its
# release date and the changelog text are written. The newest entry gives
# the version and the date; the build, the manual page and the Debian
# package take them from here.
#
# An entry is a heading `## VERSION (YYYY-MM-DD HH:MM)`, the release time
# in UTC, followed by items that start with `- `, continued on lines
# indented by two blanks.

set(studyloan_news "${CMAKE_CURRENT_LIST_DIR}/../NEWS.md")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${studyloan_news}")
file(STRINGS "${studyloan_news}" studyloan_news_lines)

set(studyloan_heading "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]) ([0-9][0-9]):([0-9][0-9])\\)$")

# Seconds since 1970 at a time in UTC (days from the civil calendar, valid
# from 1970 on).
function(studyloan_epoch_of year month day hour minute result)
  foreach(part month day hour minute)
    string(REGEX REPLACE "^0([0-9])$" "\\1" ${part} "${${part}}")
  endforeach()
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR shifted_month "${month} + 9")
  else()
    math(EXPR shifted_month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR seconds
       "(${era} * 146097 + ${day_of_era} - 719468) * 86400 + ${hour} * 3600 + ${minute} * 60")
  set(${result} ${seconds} PARENT_SCOPE)
endfunction()

foreach(line IN LISTS studyloan_news_lines)
  if(line MATCHES "${studyloan_heading}")
    set(STUDYLOAN_VERSION ${CMAKE_MATCH_1})
    set(STUDYLOAN_RELEASE_DATE ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
    studyloan_epoch_of(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
                       ${CMAKE_MATCH_5} ${CMAKE_MATCH_6} STUDYLOAN_SOURCE_DATE_EPOCH)
    break()
  endif()
endforeach()
if(NOT STUDYLOAN_VERSION)
  message(FATAL_ERROR "NEWS.md has no entry `## VERSION (YYYY-MM-DD HH:MM)`")
endif()
# For scripts that stamp what they pack with the release time.
set(STUDYLOAN_RELEASE_EPOCH "${STUDYLOAN_SOURCE_DATE_EPOCH}" CACHE INTERNAL
    "The release time of the newest entry of NEWS.md, in seconds since 1970")

# Writes the history as a Debian changelog to `output`, each entry signed
# by `maintainer` at its release time.
function(studyloan_write_debian_changelog output maintainer)
  set(text "")
  set(trailer "")
  foreach(line IN LISTS studyloan_news_lines)
    if(line MATCHES "${studyloan_heading}")
      set(version ${CMAKE_MATCH_1})
      studyloan_epoch_of(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
                         ${CMAKE_MATCH_5} ${CMAKE_MATCH_6} epoch)
      # string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH when it is set.
      set(saved "$ENV{SOURCE_DATE_EPOCH}")
      set(ENV{SOURCE_DATE_EPOCH} ${epoch})
      string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
      set(ENV{SOURCE_DATE_EPOCH} "${saved}")
      string(APPEND text "${trailer}studyloan (${version}) unstable; urgency=medium\n\n")
      set(trailer "\n -- ${maintainer}  ${date}\n\n")
    elseif(line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
  file(WRITE "${output}" "${text}${trailer}")
endfunction()
