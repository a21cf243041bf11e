# tavix_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV K=V ...])
# One test executable; each gtest case becomes its own CTest test.
if(TAVIX_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# A private runtime directory for everything the tests start (Qt wants one,
# the clipboard file lives in it).
set(TAVIX_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${TAVIX_TEST_RUNTIME_DIR})
file(CHMOD ${TAVIX_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(TAVIX_TEST_ENV
  "XDG_RUNTIME_DIR=${TAVIX_TEST_RUNTIME_DIR}"
  "QT_QPA_PLATFORM=offscreen"
  "TAVIX_BIN_DIR=${PROJECT_BINARY_DIR}/bin"
  "TAVIX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
)

function(tavix_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Discovered tests take their properties as a flat list, so every
  # environment entry needs its own ENVIRONMENT keyword.
  set(_env ${TAVIX_TEST_ENV} ${T_ENV})
  set(_props)
  foreach(_e ${_env})
    list(APPEND _props ENVIRONMENT "${_e}")
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${_props} TIMEOUT 300)
endfunction()

# Adds every subdirectory of the calling folder that has a CMakeLists.txt,
# so each library's tests, fuzz targets and benchmarks live in a folder of
# their own and nobody edits a shared list.
# TAVIX_SKIP_FOLDERS (a list of folder names) leaves some out of a build.
set(TAVIX_SKIP_FOLDERS "" CACHE STRING "Test, fuzz and bench folders to leave out")
macro(tavix_add_subfolders)
  file(GLOB _children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _children)
  foreach(_c ${_children})
    get_filename_component(_d ${_c} DIRECTORY)
    if(NOT _d IN_LIST TAVIX_SKIP_FOLDERS)
      add_subdirectory(${_d})
    endif()
  endforeach()
endmacro()
