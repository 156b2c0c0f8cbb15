# Targets are made from folders, so that adding a file edits no list.

include(GoogleTest)

# One precompiled header of the standard library serves every target; a second one adds the test framework.
function(tarnix_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_compile_options(${name} PRIVATE ${TARNIX_WARNINGS})
    list(TRANSFORM ARGN REPLACE ".+" "<\\0>")
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(standard_headers algorithm array atomic charconv cmath cstdint cstring deque filesystem functional list map memory
    mutex optional ranges set span string string_view unordered_map unordered_set variant vector)
tarnix_precompiled(StandardHeaders ${standard_headers})
tarnix_precompiled(TestHeaders ${standard_headers} gtest/gtest.h gmock/gmock.h)
target_link_libraries(TestHeaders PRIVATE GTest::gmock)

function(tarnix_configure target headers)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${TARNIX_WARNINGS})
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# A library of every source under `folder` but main.cpp; the other arguments are what it stands on.
function(tarnix_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/StandardHeaders.cpp)
    endif()
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(folder MATCHES "^tests/")
        tarnix_configure(${name} TestHeaders)
    else()
        tarnix_configure(${name} StandardHeaders)
    endif()
endfunction()

function(tarnix_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
        tarnix_configure(${name} StandardHeaders)
    endif()
endfunction()

function(tarnix_benchmarks name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark_main)
        tarnix_configure(${name} StandardHeaders)
    endif()
endfunction()

# The program <name>Tests from tests/<name>. The argument Content stands for the built starter content.
function(tarnix_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/tests/${name}/Support/")
    add_executable(${name}Tests ${sources} tests/Support/main.cpp)
    if(Content IN_LIST ARGN)
        list(REMOVE_ITEM ARGN Content)
        add_dependencies(${name}Tests Content)
    endif()
    target_link_libraries(${name}Tests PRIVATE ${ARGN})
    tarnix_configure(${name}Tests TestHeaders)
    # A time-out only ends a hang: beside a busy machine's other work, the longest play takes several times its own.
    gtest_discover_tests(${name}Tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1500)
endfunction()

# Each Lua file directly in `folder` is played by the real client.
function(tarnix_scenarios folder)
    file(GLOB scenarios CONFIGURE_DEPENDS ${folder}/*.lua)
    foreach(scenario ${scenarios})
        cmake_path(GET scenario STEM name)
        add_test(NAME Scenario.${name} COMMAND tarnix-drive ${scenario})
        set_tests_properties(Scenario.${name} PROPERTIES TIMEOUT 1500 COST 100)
    endforeach()
endfunction()
