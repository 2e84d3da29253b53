# Adds the translations of the catalogues to the menu entry or to the
# metainfo with msgfmt --desktop or --xml, every language in one run:
#
#   MODE        desktop or xml
#   TEMPLATE    the English file
#   OUT         the file with every language's fields
#   CATALOGUES  the .po files, separated by "|"
#   MSGFMT      the msgfmt program
#
# msgfmt reads the languages from a folder holding their .po files and a
# LINGUAS file that names them, made here beside OUT.
string(REPLACE "|" ";" _catalogues "${CATALOGUES}")
get_filename_component(_name ${OUT} NAME)
get_filename_component(_folder ${OUT} DIRECTORY)
set(_linguas ${_folder}/catalogues-${MODE})
file(REMOVE_RECURSE ${_linguas})
file(MAKE_DIRECTORY ${_linguas})
set(_languages)
foreach(_po IN LISTS _catalogues)
  get_filename_component(_language ${_po} NAME_WE)
  file(COPY_FILE ${_po} ${_linguas}/${_language}.po)
  list(APPEND _languages ${_language})
endforeach()
if(NOT _languages)
  file(COPY_FILE ${TEMPLATE} ${OUT})
  return()
endif()
list(JOIN _languages "\n" _list)
file(WRITE ${_linguas}/LINGUAS "${_list}\n")
execute_process(COMMAND ${MSGFMT} --${MODE} --template=${TEMPLATE} -d ${_linguas} -o ${OUT} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "msgfmt could not add the catalogues' texts to ${_name}")
endif()
