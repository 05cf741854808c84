# pc_sqlite_database(TARGET name OUTPUT file SOURCES sql...): builds a SQLite
# database file from SQL sources, run in the order given through the sqlite3
# shell. The database is written beside OUTPUT under a temporary name and
# renamed into place only when every source ran without an error, so a failed
# build stops loudly and never leaves a half-built database behind.
find_program(PC_SQLITE3_SHELL sqlite3 REQUIRED)

function(pc_sqlite_database)
  cmake_parse_arguments(DB "" "TARGET;OUTPUT" "SOURCES" ${ARGN})
  string(REPLACE ";" "|" sources "${DB_SOURCES}")
  add_custom_command(OUTPUT ${DB_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DSQLITE3=${PC_SQLITE3_SHELL} -DOUTPUT=${DB_OUTPUT} -DSOURCES=${sources}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuildSqliteDatabase.cmake
    DEPENDS ${DB_SOURCES} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuildSqliteDatabase.cmake
    COMMENT "Building ${DB_OUTPUT}"
    VERBATIM)
  add_custom_target(${DB_TARGET} ALL DEPENDS ${DB_OUTPUT})
endfunction()
