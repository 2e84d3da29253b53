# cmake -P Changelog.cmake: makes the package's Debian changelog and the
# metainfo's <releases> from CHANGELOG.md, run by the build whenever either
# source changes.
#
#   CHANGELOG      CHANGELOG.md
#   VERSION        the project's version: the newest release must be it
#   PACKAGE        the Debian package's name
#   REVISION       the Debian revision of every release
#   MAINTAINER     "Name <address>", who signs each entry
#   DEBIAN_OUT     the Debian changelog to write
#   METAINFO_IN    the metainfo template; @GLYPHMAZE_RELEASES@ takes the
#   METAINFO_OUT   releases, its other @VARIABLES@ come from -D too
#
# CHANGELOG.md's form: "## Unreleased" (left out of both) or
# "## VERSION - YYYY-MM-DD", then "### Heading" groups of "- " items whose
# wrapped lines begin with two spaces. In the Debian changelog a heading is
# a "  * " item and an item a "    - " one, so a line of at most 76
# characters stays within the 80 that Debian allows.

# A CMake list splits at ";" and keeps "[" and "]" paired: stand-ins keep
# them as text until the files are written.
string(ASCII 1 _semicolon)
string(ASCII 2 _open)
string(ASCII 3 _close)
file(READ "${CHANGELOG}" _text)
string(REPLACE ";" "${_semicolon}" _text "${_text}")
string(REPLACE "[" "${_open}" _text "${_text}")
string(REPLACE "]" "${_close}" _text "${_text}")
string(REPLACE "\n" ";" _lines "${_text}")

# Day of the week of a date, by Sakamoto's method.
function(_weekday year month day out)
  set(_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR _index "${month} - 1")
  list(GET _offsets ${_index} _offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR _dow "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${_offset} + ${day}) % 7")
  set(_names Sun Mon Tue Wed Thu Fri Sat)
  list(GET _names ${_dow} _name)
  set(${out} ${_name} PARENT_SCOPE)
endfunction()

function(_xml_text text out)
  string(REPLACE "`" "" text "${text}")
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(_debian "")
set(_releases "")
set(_version "")  # the release being read; empty outside one
set(_item "")  # the XML item being read, its lines joined
set(_in_list FALSE)
set(_trailer "")
set(_number 0)

macro(_end_item)
  if(NOT _item STREQUAL "")
    _xml_text("${_item}" _escaped)
    string(APPEND _releases "          <li>${_escaped}</li>\n")
    set(_item "")
  endif()
endmacro()

macro(_end_group)
  _end_item()
  if(_in_list)
    string(APPEND _releases "        </ul>\n")
    set(_in_list FALSE)
  endif()
endmacro()

macro(_end_release)
  _end_group()
  if(NOT _version STREQUAL "")
    string(APPEND _releases "      </description>\n    </release>\n")
    string(APPEND _debian "\n${_trailer}\n")
  endif()
  set(_version "")
endmacro()

foreach(_line IN LISTS _lines)
  math(EXPR _number "${_number} + 1")
  if(_line MATCHES "^## ")
    _end_release()
    if(_line MATCHES "^## ([0-9][0-9.]*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
      set(_version ${CMAKE_MATCH_1})
      set(_date ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
      if(_releases STREQUAL "" AND NOT _version STREQUAL "${VERSION}")
        message(FATAL_ERROR "CHANGELOG.md:${_number}: the newest release is ${_version}, the project is ${VERSION}")
      endif()
      set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
      math(EXPR _month "${CMAKE_MATCH_3}")
      math(EXPR _day "${CMAKE_MATCH_4}")
      math(EXPR _month_index "${_month} - 1")
      list(GET _months ${_month_index} _month_name)
      _weekday(${CMAKE_MATCH_2} ${_month} ${_day} _dow)
      set(_trailer " -- ${MAINTAINER}  ${_dow}, ${CMAKE_MATCH_4} ${_month_name} ${CMAKE_MATCH_2} 12:00:00 +0000")
      if(NOT _debian STREQUAL "")
        string(APPEND _debian "\n")
      endif()
      string(APPEND _debian "${PACKAGE} (${_version}-${REVISION}) unstable${_semicolon} urgency=medium\n")
      string(APPEND _releases "    <release version=\"${_version}\" date=\"${_date}\">\n      <description>\n")
    elseif(NOT _line STREQUAL "## Unreleased")
      message(FATAL_ERROR "CHANGELOG.md:${_number}: a release is '## Unreleased' or '## VERSION - YYYY-MM-DD'")
    endif()
  elseif(_version STREQUAL "" OR _line STREQUAL "")
    # Outside a release, or between its paragraphs.
  else()
    string(LENGTH "${_line}" _length)
    if(_length GREATER 76)
      message(FATAL_ERROR "CHANGELOG.md:${_number}: a release's line is longer than 76 characters")
    endif()
    if(_line MATCHES "^### (.*)$")
      _end_group()
      set(_heading "${CMAKE_MATCH_1}")
      string(REPLACE "`" "" _plain "${_heading}")
      string(APPEND _debian "\n  * ${_plain}:\n")
      _xml_text("${_heading}" _escaped)
      string(APPEND _releases "        <p>${_escaped}</p>\n        <ul>\n")
      set(_in_list TRUE)
    elseif(_in_list AND _line MATCHES "^- (.*)$")
      _end_item()
      set(_item "${CMAKE_MATCH_1}")
      string(REPLACE "`" "" _plain "${_line}")
      string(APPEND _debian "    ${_plain}\n")
    elseif(NOT _item STREQUAL "" AND _line MATCHES "^  ([^ ].*)$")
      string(APPEND _item " ${CMAKE_MATCH_1}")
      string(REPLACE "`" "" _plain "${_line}")
      string(APPEND _debian "    ${_plain}\n")
    else()
      message(FATAL_ERROR "CHANGELOG.md:${_number}: a release holds '### ' headings of '- ' items")
    endif()
  endif()
endforeach()
_end_release()
if(_debian STREQUAL "")
  message(FATAL_ERROR "CHANGELOG.md holds no release")
endif()

foreach(_var _debian _releases)
  string(REPLACE "${_semicolon}" ";" ${_var} "${${_var}}")
  string(REPLACE "${_open}" "[" ${_var} "${${_var}}")
  string(REPLACE "${_close}" "]" ${_var} "${${_var}}")
endforeach()
file(WRITE "${DEBIAN_OUT}" "${_debian}")
string(STRIP "${_releases}" GLYPHMAZE_RELEASES)
configure_file("${METAINFO_IN}" "${METAINFO_OUT}" @ONLY)
