# cmake -DLINKS_FILE=<file> [-DSOURCE_ROOT=<folder>] -P CheckLibraryOrder.cmake
# Fails when a library links one that stands above it in the library order,
# or when a library has no place in that order. With SOURCE_ROOT, and the
# file's "folders:" lines, it also fails when a source file of a library
# folder includes a header of a folder that stands above its own (a file
# belongs to the deepest library folder that holds it), or when a widget-side
# folder includes a header of ours outside the widget side and its base. The file is written by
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
set(folders "")
set(widgetfolders "")
set(widgetbasefolders "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ":.*" "" library "${line}")
  if(library MATCHES "^(widgets|widgetbase|folders|widgetfolders|widgetbasefolders)$")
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

# The library folder a path belongs to: the deepest listed folder that
# holds it; empty for a path outside them all.
function(owning_folder path out)
  set(best "")
  set(best_length 0)
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      set(best "${folder}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(checked_files 0)
if(SOURCE_ROOT AND folders)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}"
         "${SOURCE_ROOT}/${folder}/*.h" "${SOURCE_ROOT}/${folder}/*.cpp")
    list(FIND folders "${folder}" level)
    foreach(source IN LISTS sources)
      owning_folder("${source}" owner)
      if(NOT owner STREQUAL folder)
        continue()
      endif()
      math(EXPR checked_files "${checked_files} + 1")
      file(STRINGS "${SOURCE_ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${include}")
        owning_folder("${header}" header_folder)
        if(header_folder STREQUAL "" OR header_folder STREQUAL folder)
          continue()
        endif()
        list(FIND folders "${header_folder}" header_level)
        if(header_level GREATER level)
          list(APPEND failures "${source} includes ${header}, which stands above it")
        endif()
        if(folder IN_LIST widgetfolders AND NOT header_folder IN_LIST widgetfolders
           AND NOT header_folder IN_LIST widgetbasefolders)
          list(APPEND failures "${source} includes ${header}: widget-side libraries use only Platform, CommonUtilities and each other")
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()

if(failures)
  foreach(failure IN LISTS failures)
    message(STATUS "${failure}")
  endforeach()
  message(FATAL_ERROR "Link lines and includes must point downwards only")
endif()
string(REPLACE ";" " < " order "${below}")
message(STATUS "Library order: ${order}")
if(SOURCE_ROOT)
  message(STATUS "Includes of ${checked_files} files point downwards")
endif()
