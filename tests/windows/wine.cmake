# The Windows programs of the test suites run under Wine, each in the one Wine prefix of the build
# folder, which a fixture makes before the first of them starts: a new prefix takes seconds to set up,
# and two programs setting up the same prefix at once get in each other's way.
set(TOBRELIN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
find_program(WINE wine REQUIRED)
find_program(WINEBOOT wineboot REQUIRED)
find_program(WINESERVER wineserver REQUIRED)

add_test(NAME wine_prefix
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${TOBRELIN_WINE_PREFIX} WINEDEBUG=-all
            ${CMAKE_CURRENT_LIST_DIR}/make_wine_prefix.sh ${WINEBOOT} ${WINESERVER} ${TOBRELIN_WINE_PREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix LABELS wine TIMEOUT 120)

# tobrelin_run_under_wine(<test>...)
# The tests, already added, run in the prefix, with Wine's own messages left out.
# Suites of the offscreen platform that are not in TOBRELIN_WINE_SUITES are left out of the run.
function(tobrelin_run_under_wine)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION
        "WINEPREFIX=set:${TOBRELIN_WINE_PREFIX}" "WINEDEBUG=set:-all")
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
    set_property(TEST ${ARGN} APPEND PROPERTY LABELS wine)
    foreach(test IN LISTS ARGN)
        get_property(labels TEST ${test} PROPERTY LABELS)
        if("offscreen" IN_LIST labels AND NOT test IN_LIST TOBRELIN_WINE_SUITES)
            set_property(TEST ${test} PROPERTY DISABLED ON)
        endif()
    endforeach()
endfunction()
