# cmake -DLINKS_FILE=<file> -P CheckLibraryOrder.cmake
# Fails when a library links one that stands above it in the library order,
# or when a library has no place in that order. The file is written by
# brelt_write_library_links (cmake/BreltLinkOrder.cmake), lowest library
# first; links to targets that are not among its libraries (Qt, system
# libraries) are not ours to order. The lines "widgets:" and "widgetbase:"
# name the user interface's widget-side libraries and the only libraries of
# ours they may link besides each other.
cmake_minimum_required(VERSION 3.18)

if(NOT LINKS_FILE OR NOT EXISTS "${LINKS_FILE}")
  message(FATAL_ERROR "No link list to check: '${LINKS_FILE}'")
endif()
file(STRINGS "${LINKS_FILE}" lines)

set(libraries "")
set(widgets "")
set(widgetbase "")
set(library_lines "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ":.*" "" library "${line}")
  if(library STREQUAL "widgets" OR library STREQUAL "widgetbase")
    string(REGEX REPLACE "^[^:]*:" "" members "${line}")
    separate_arguments(members UNIX_COMMAND "${members}")
    set(${library} ${members})
    continue()
  endif()
  list(APPEND library_lines "${line}")
  if(NOT library STREQUAL "unplaced")
    list(APPEND libraries ${library})
  endif()
endforeach()

set(failures "")
set(below "")
foreach(line IN LISTS library_lines)
  # Target names hold no ":"; the first one ends the name.
  string(FIND "${line}" ":" colon)
  string(SUBSTRING "${line}" 0 ${colon} library)
  math(EXPR colon "${colon} + 1")
  string(SUBSTRING "${line}" ${colon} -1 links)
  separate_arguments(links UNIX_COMMAND "${links}")
  if(library STREQUAL "unplaced")
    list(APPEND failures "${links} has no place in the library order (BRELT_LIBRARY_FOLDERS)")
    continue()
  endif()
  foreach(linked IN LISTS links)
    if(linked IN_LIST libraries AND NOT linked IN_LIST below)
      list(APPEND failures "${library} links ${linked}, which stands above it")
    endif()
    if(library IN_LIST widgets AND linked IN_LIST libraries
       AND NOT linked IN_LIST widgets AND NOT linked IN_LIST widgetbase)
      list(APPEND failures "${library} links ${linked}: widget-side libraries use only Platform, CommonUtilities and each other")
    endif()
  endforeach()
  list(APPEND below ${library})
endforeach()

if(failures)
  foreach(failure IN LISTS failures)
    message(STATUS "${failure}")
  endforeach()
  message(FATAL_ERROR "Link lines must point downwards only")
endif()
string(REPLACE ";" " < " order "${below}")
message(STATUS "Library order: ${order}")
