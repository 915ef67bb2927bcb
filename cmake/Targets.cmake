# sorrelwick_sources(<variable> <folder>...): every .cpp file below the folders.
function(sorrelwick_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# sorrelwick_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...]): the static
# library sorrelwick_<name>.
function(sorrelwick_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    sorrelwick_sources(sources ${ARG_FOLDERS})
    add_library(sorrelwick_${name} STATIC ${sources})
    target_link_libraries(sorrelwick_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# sorrelwick_tests(<folder> <library>...): the program test-<folder>, whose tests carry the folder's name as
# their CTest label.
function(sorrelwick_tests folder)
    sorrelwick_sources(sources ${folder})
    add_executable(test-${folder} ${sources})
    target_include_directories(test-${folder} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test-${folder} PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(test-${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${folder})
endfunction()
