# Registers a gtest program's cases with ctest in groups, one process for each group
# instead of one for each case, so the cases no longer pay a start of the program each.
# A plain suite is one group, `PROGRAM.Suite`; the cases of parameterised tables are
# grouped by their row's name across every table of the program, `PROGRAM/row`, so
# that a level's checks run together and `ctest -R /row$` selects them; a row named
# for a level and a detail of it runs with the level's row. ctest includes
# this file before it runs the tests; the program's list of cases is read again only
# when the program is newer than the groups written from it.
#
# Set before including: program, name (the ctest name prefix), label, workdir, groups_file,
# and first_groups: the groups ("Suite" or "row") that ctest should start before the
# others, the longest, which would otherwise finish alone at the end of a parallel run.

if(NOT EXISTS "${program}")
    add_test("${name}_NOT_BUILT" "${program}")
    return()
endif()

if(NOT EXISTS "${groups_file}" OR NOT "${groups_file}" IS_NEWER_THAN "${program}"
   OR NOT "${groups_file}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(COMMAND "${program}" --gtest_list_tests
        WORKING_DIRECTORY "${workdir}" TIMEOUT 120
        OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
        # Left to ctest to report: the same listing, run as a test, fails there.
        file(WRITE "${groups_file}" "add_test(\"${name}.list\" \"${program}\" --gtest_list_tests)\n")
    else()
        # "Suite." lines start a suite, indented lines are its cases; "  # GetParam() = ..."
        # comments follow either.
        string(REPLACE ";" "\\;" listing "${listing}")
        string(REPLACE "\n" ";" lines "${listing}")
        set(groups "")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE " *#.*$" "" line "${line}")
            if(line MATCHES "^([^ ].*)\\.$")
                set(suite "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^  [^ /]+/([^ /]+)$")
                list(APPEND groups "/${CMAKE_MATCH_1}")
            elseif(line MATCHES "^  [^ ]+$")
                list(APPEND groups ".${suite}")
            endif()
        endforeach()
        list(REMOVE_DUPLICATES groups)
        # A row named for a level and a detail of it ("grass_2_02_sheep_473") runs in
        # the level's group ("grass_2_02"), the shortest row its name starts with.
        set(rows "")
        foreach(group IN LISTS groups)
            if(group MATCHES "^/(.*)$")
                list(APPEND rows "${CMAKE_MATCH_1}")
            endif()
        endforeach()
        set(joined "")
        foreach(row IN LISTS rows)
            foreach(other IN LISTS rows)
                string(FIND "${row}" "${other}_" at)
                if(at EQUAL 0)
                    list(APPEND joined "/${row}")
                    break()
                endif()
            endforeach()
        endforeach()
        list(REMOVE_ITEM groups ${joined})
        set(content "")
        foreach(group IN LISTS groups)
            # ".Suite" runs "Suite.*", "/row" runs "*/row" and the rows joined to it, "*/row_*".
            if(group MATCHES "^\\.(.*)$")
                set(filter "${CMAKE_MATCH_1}.*")
            else()
                set(filter "*${group}:*${group}_*")
            endif()
            string(SUBSTRING "${group}" 1 -1 group_name)
            list(FIND first_groups "${group_name}" first)
            set(cost 0)
            if(first GREATER -1)
                set(cost 1000)
            endif()
            string(APPEND content
                "add_test([==[${name}${group}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
                "set_tests_properties([==[${name}${group}]==] PROPERTIES LABELS [==[${label}]==]"
                " WORKING_DIRECTORY [==[${workdir}]==] COST ${cost})\n")
        endforeach()
        file(WRITE "${groups_file}" "${content}")
    endif()
endif()
include("${groups_file}")
