# Script mode (cmake -P): SQLITE3 is the sqlite3 shell, OUTPUT the database to
# build, SOURCES the SQL files separated by "|", run in that order.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(partial "${OUTPUT}.partial")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(REMOVE "${partial}")

foreach(source IN LISTS SOURCES)
  # -bail stops at the first failing statement with a non-zero exit code;
  # foreign keys are enforced while the data are loaded.
  execute_process(
    COMMAND "${SQLITE3}" -bail -batch -cmd "PRAGMA foreign_keys = ON" "${partial}" ".read '${source}'"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    file(REMOVE "${partial}")
    message(FATAL_ERROR "SQL error in ${source}:\n${errors}${output}")
  endif()
endforeach()

file(RENAME "${partial}" "${OUTPUT}")
