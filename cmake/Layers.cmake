# The core is one library per folder, each linking only the folders below it:
#
#   text <- files  <- storage <- games <- seams <- play, designer
#   text <- engine <- games
#           engine <- controls <------------ play, designer
#
# The engine links text alone; storage reaches the forms through games, and
# the seams take pages and worksheets, not forms, so they sit beside the
# controls.
#
# A folder's headers are found through a folder of the build tree that holds
# a link to that folder alone, so a source sees only its own folder and the
# folders its library links: an include in the wrong direction does not
# compile.
function(glyphmaze_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 _layer "" "" "LINKS")
  set(_view ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${_view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${_view}/${folder} SYMBOLIC)
  set(_target glyphmaze_${folder})
  glyphmaze_sources(_sources ${PROJECT_SOURCE_DIR}/${folder})
  if(_sources)
    add_library(${_target} STATIC ${_sources})
    target_include_directories(${_target} PUBLIC ${_view})
    target_link_libraries(${_target} PUBLIC ${_layer_LINKS})
  else()
    add_library(${_target} INTERFACE)
    target_include_directories(${_target} INTERFACE ${_view})
    target_link_libraries(${_target} INTERFACE ${_layer_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY GLYPHMAZE_CORE_LAYERS ${_target})
endfunction()
