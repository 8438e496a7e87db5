# Globbed source lists whose additions reach Qt's automoc.
#
# CONFIGURE_DEPENDS re-runs CMake when a file comes or goes, but the automoc
# step of CMake 3.25 does not depend on the file list, so a new Q_OBJECT header
# would stay without its moc until a clean build. Every listfile is a
# dependency of every automoc step: the globbed names are kept in one, which is
# rewritten only when they change, so automoc re-runs exactly then.

function(morvane_glob_sources var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${var} ${found} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY MORVANE_GLOBBED_SOURCES ${found})
endfunction()

# Called once, after the last morvane_glob_sources().
function(morvane_track_globbed_sources)
  get_property(names GLOBAL PROPERTY MORVANE_GLOBBED_SOURCES)
  list(SORT names)
  list(JOIN names "\n# " text)
  set(list_file ${CMAKE_BINARY_DIR}/GlobbedSources.cmake)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "# Generated: the globbed sources.\n# ${text}\n")
  include(${list_file})
endfunction()
