# Precompiled headers: the standard headers nearly every source reads (and GoogleTest for the
# suites), compiled once for all libraries and once for all suites. Only headers that do not
# change with the tree go here, so that touching a header of the tree rebuilds only its readers.
set(TRIO_PCH_STD
  <algorithm> <any> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector>)

# trio_pch(TARGET LIBRARY|SUITE): the target reuses the shared precompiled header of its kind.
# Every library has the same flags, and so has every suite, which a reused header needs.
function(trio_pch target kind)
  if(NOT TRIO_PCH)
    return()
  endif()
  if(kind STREQUAL "SUITE")
    set(donor trio_pch_suite)
  else()
    set(donor trio_pch_library)
  endif()
  if(NOT TARGET ${donor})
    set(stub ${PROJECT_BINARY_DIR}/pch/${donor}.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// The shared precompiled header is built with this empty source.\n")
    endif()
    add_library(${donor} OBJECT ${stub})
    if(kind STREQUAL "SUITE")
      target_link_libraries(${donor} PRIVATE GTest::gtest)
      target_compile_definitions(${donor} PRIVATE TRIO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      target_precompile_headers(${donor} PRIVATE ${TRIO_PCH_STD} <gtest/gtest.h>)
    else()
      target_precompile_headers(${donor} PRIVATE ${TRIO_PCH_STD})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# trio_library(NAME [DEPS lib...] [PRIVATE_DEPS lib...])
# One static library per folder, made of every .cpp below it. A folder with no sources yet
# becomes an interface library so that dependants still link.
function(trio_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    trio_pch(${name} LIBRARY)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# trio_tests_in(LIB DIR [SIM]): one GoogleTest program per library, from every .cpp below DIR,
# registered with CTest. A suite links the library it tests and what that library links; SIM
# adds the test helpers of engine/testing (and the host, input and preferences they run on).
function(trio_tests_in lib dir)
  cmake_parse_arguments(ARG "SIM" "" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(exe test_${lib})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gtest_main)
  if(ARG_SIM)
    target_link_libraries(${exe} PRIVATE engine_testing)
  endif()
  target_compile_definitions(${exe} PRIVATE TRIO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  trio_pch(${exe} SUITE)
  # Plain names: a printed parameter holds padding and pointer bytes that change every build.
  gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "TRIO_CONTENT=${PROJECT_SOURCE_DIR}/content")
endfunction()

# trio_bench(NAME LIBS...): a Google Benchmark program from the .cpp files of the folder.
function(trio_bench name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
