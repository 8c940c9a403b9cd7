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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# trio_tests_in(LIB DIR): one GoogleTest program per library, from every .cpp below DIR,
# registered with CTest. Suites link every library so they can use any fixture they need.
function(trio_tests_in lib dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(exe test_${lib})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${lib} engine_testing GTest::gtest GTest::gtest_main)
  target_compile_definitions(${exe} PRIVATE TRIO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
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
