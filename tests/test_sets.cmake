# The optional test sets (the page in the browsers, the screen reader, the real window, the
# Windows program under Wine) need programs the machine may lack and files that other scripts
# build. Each set is declared with what it lacks; configure prints one block saying which sets
# are on and why any is off, and warns of a built page or program older than its sources.
#
# -DMONOSTABIL_REQUIRE_ALL_TESTS=ON (test.sh gives it under CI=true) makes this one configure
# fail when a set is off. It is not kept in the cache: the configures that build-web.sh and
# build-windows.sh run are there to build what a set lacks, and must not fail for it.
set(monostabil_require_all_tests ${MONOSTABIL_REQUIRE_ALL_TESTS})
unset(MONOSTABIL_REQUIRE_ALL_TESTS CACHE)

# Finds each PROGRAM into the cache variable MONOSTABIL_<PROGRAM> (so -DMONOSTABIL_CHROMIUM=...
# can name another) and adds to the list named LACKS_VAR one reason naming those not installed
# and what installs them: `bash scripts/setup.sh PART` (PART "" for the base set-up).
function(monostabil_find_programs lacks_var part)
  set(missing)
  foreach(program IN LISTS ARGN)
    monostabil_program_variable(variable ${program})
    find_program(${variable} ${program})
    if(NOT ${variable})
      list(APPEND missing ${program})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing " and " names)
    string(STRIP "bash scripts/setup.sh ${part}" setup)
    set(${lacks_var} ${${lacks_var}} "${names} not installed: run ${setup}" PARENT_SCOPE)
  endif()
endfunction()

# The cache variable monostabil_find_programs keeps PROGRAM's path in.
function(monostabil_program_variable variable program)
  string(MAKE_C_IDENTIFIER "MONOSTABIL_${program}" name)
  string(TOUPPER ${name} name)
  set(${variable} ${name} PARENT_SCOPE)
endfunction()

# Adds to the list named LACKS_VAR "WHAT missing: run MAKE" unless every FILE exists.
function(monostabil_need_files lacks_var what make)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${file})
      set(${lacks_var} ${${lacks_var}} "${what} missing: run ${make}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Declares the test set TITLE: on when no REASON follows, off with the reasons otherwise. Sets
# the variable named ON_VAR to whether the set's tests are to be registered.
function(monostabil_test_set on_var title)
  if(ARGN)
    list(JOIN ARGN ", " why)
    set_property(GLOBAL APPEND PROPERTY MONOSTABIL_TEST_SETS "${title}: off (${why})")
    set_property(GLOBAL APPEND PROPERTY MONOSTABIL_TEST_SETS_OFF "${title}")
    set(${on_var} FALSE PARENT_SCOPE)
  else()
    set_property(GLOBAL APPEND PROPERTY MONOSTABIL_TEST_SETS "${title}: on")
    set(${on_var} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Declares the test set TITLE as one this build does not run (the sanitizer build leaves the
# browsers and Wine to the release build); never a failure.
function(monostabil_test_set_elsewhere title)
  set_property(GLOBAL APPEND PROPERTY MONOSTABIL_TEST_SETS_ELSEWHERE "${title}")
endfunction()

# Warns in the block when the file ARTEFACT is older than the newest file among SOURCES (files
# and folders of the project; paths matching the regular expression EXCLUDE, relative to the
# project, left out). NAME is what the warning calls the artefact, MAKE what builds it again.
function(monostabil_warn_if_older)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "ARTEFACT;NAME;MAKE;EXCLUDE" "SOURCES")
  if(NOT EXISTS ${arg_ARTEFACT})
    return()
  endif()
  set(files)
  foreach(source IN LISTS arg_SOURCES)
    set(path ${PROJECT_SOURCE_DIR}/${source})
    if(IS_DIRECTORY ${path})
      file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR} ${path}/*)
      list(APPEND files ${found})
    elseif(EXISTS ${path})
      list(APPEND files ${source})
    endif()
  endforeach()
  if(arg_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  file(TIMESTAMP ${arg_ARTEFACT} built "%s" UTC)
  set(newest_time ${built})
  set(newest)
  foreach(file IN LISTS files)
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/${file} changed "%s" UTC)
    if(changed GREATER newest_time)
      set(newest_time ${changed})
      set(newest ${file})
    endif()
  endforeach()
  if(newest)
    set_property(GLOBAL APPEND PROPERTY MONOSTABIL_TEST_SET_WARNINGS
      "warning: ${arg_NAME} is older than ${newest}: run ${arg_MAKE}")
  endif()
endfunction()

# Warns in the block when FOLDER/node_modules does not hold the versions FOLDER/package-lock.json
# locks, which `npm ci --prefix FOLDER` installs.
function(monostabil_warn_if_modules_differ folder)
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${folder})
  if(NOT EXISTS ${folder}/node_modules OR NOT EXISTS ${folder}/package-lock.json)
    return()
  endif()
  file(READ ${folder}/package-lock.json lock)
  string(JSON count LENGTH "${lock}" packages)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON path MEMBER "${lock}" packages ${index})
    if(NOT path MATCHES "^node_modules/(.*)$")
      continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    string(JSON locked GET "${lock}" packages ${path} version)
    set(installed "no ${name}")
    if(EXISTS ${folder}/${path}/package.json)
      file(READ ${folder}/${path}/package.json manifest)
      string(JSON version ERROR_VARIABLE unreadable GET "${manifest}" version)
      set(installed "${name} ${version}")
    endif()
    if(NOT installed STREQUAL "${name} ${locked}")
      set_property(GLOBAL APPEND PROPERTY MONOSTABIL_TEST_SET_WARNINGS
        "warning: ${shown}/node_modules holds ${installed}, not ${name} ${locked} as its package-lock.json says: run npm ci --prefix ${shown}")
      return()
    endif()
  endforeach()
endfunction()

# Prints the block of test sets; fails the configure when any set is off and all are required.
function(monostabil_report_test_sets)
  get_property(sets GLOBAL PROPERTY MONOSTABIL_TEST_SETS)
  get_property(off_sets GLOBAL PROPERTY MONOSTABIL_TEST_SETS_OFF)
  get_property(elsewhere GLOBAL PROPERTY MONOSTABIL_TEST_SETS_ELSEWHERE)
  get_property(warnings GLOBAL PROPERTY MONOSTABIL_TEST_SET_WARNINGS)
  message(STATUS "Test sets:")
  foreach(line IN LISTS sets)
    message(STATUS "  ${line}")
  endforeach()
  if(elsewhere)
    list(JOIN elsewhere ", " titles)
    message(STATUS "  in the release build only: ${titles}")
  endif()
  foreach(line IN LISTS warnings)
    message(STATUS "  ${line}")
  endforeach()
  if(off_sets AND monostabil_require_all_tests)
    list(JOIN off_sets ", " titles)
    message(FATAL_ERROR "Every test set must run here (MONOSTABIL_REQUIRE_ALL_TESTS=ON, which "
      "test.sh gives under CI=true), but these are off: ${titles}. The list of test sets above "
      "says why.")
  endif()
endfunction()
