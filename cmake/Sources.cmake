# glyphmaze_sources(<variable> <folder> [<pattern>...]): the files of <folder>
# (not its subfolders) whose names match a pattern, *.cpp when none is given,
# in <variable>. Every folder lists its sources this way: a file added or
# removed is picked up at the next build, without an edit to a list.
function(glyphmaze_sources variable folder)
  set(_patterns ${ARGN})
  if(NOT _patterns)
    set(_patterns *.cpp)
  endif()
  list(TRANSFORM _patterns PREPEND ${folder}/)
  file(GLOB _found CONFIGURE_DEPENDS ${_patterns})
  set(${variable} ${_found} PARENT_SCOPE)
endfunction()
