# The core library must stay free of Qt: fail the configure step if anything
# made it link a Qt target.
get_target_property(_core_links glyphmaze_core LINK_LIBRARIES)
if(_core_links)
  foreach(_lib IN LISTS _core_links)
    if(_lib MATCHES "^Qt")
      message(FATAL_ERROR "glyphmaze_core links ${_lib}; the core must not depend on Qt")
    endif()
  endforeach()
endif()
