# brelt_add_library(<target> [LINKS <targets>...])
# One static library per folder: every .cpp and .h of the calling folder
# (not its sub-folders); a folder without .cpp files yet gives an interface
# target. The project root is the include root, so headers are
# included as "Platform/WinSystem.h", "Application/Utilities/CInstallerUtils.h".
# The library's link order is checked by a test (cmake/BreltLinkOrder.cmake).
function(brelt_add_library target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  file(GLOB compiled CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(compiled)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  else()
    # Headers only so far: the target still carries its link line.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY BRELT_LIBRARY_TARGETS ${target})
endfunction()

# brelt_add_test(<target> [LINKS <targets>...] [GUI])
# One test program per test folder from every .cpp in it, run through CTest.
# The program sets its own environment (tests/support/TestEnvironment.cpp).
function(brelt_add_test target)
  cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${target} ${sources})
  if(ARG_GUI)
    set(main brelt_test_main_gui)
  else()
    set(main brelt_test_main_core)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} brelt_test_support ${main})
  # Listing a sanitizer build's tests on a busy machine takes longer than
  # CTest's default of 5 s.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()
