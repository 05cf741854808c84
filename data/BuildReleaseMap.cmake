# Writes the release map: the release name of the engine and the sample data
# as each data component makes them up, without and with the program's
# version. The keys are what pcprobe reports of an engine bound through each
# component, and the program's version is its version record's, so the map
# follows every version where that version is set.
#
# cmake -DPROBE=pcprobe -DDATA=PENDATA.MDB -DVERSION_RECORD=ZORIQPC.version
#       -DRELEASE_NAME=text -DOUTPUT=RELEASE.MAP -P BuildReleaseMap.cmake

# The program shows its version as major.minor.revision (the build number
# is not part of it).
file(STRINGS "${VERSION_RECORD}" product REGEX "^ProductVersion=")
if(NOT product MATCHES "^ProductVersion=([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "${VERSION_RECORD} holds no ProductVersion=a.b.c.d")
endif()
set(program_version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_4}")

# A value of `pcprobe version` through the data component `link` on `data`.
function(probe_versions link data out_engine out_data)
  # The driver manager keeps what it reads for the process's life; a build
  # step has no leak to report.
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
  execute_process(COMMAND "${PROBE}" --link "${link}" --data "${data}" version
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "pcprobe version through ${link} failed: ${err}")
  endif()
  string(REGEX MATCH "(^|\n)EngineVersion=([^\n]*)" _ "${out}")
  set(engine "${CMAKE_MATCH_2}")
  string(REGEX MATCH "(^|\n)PensionDataVersion=([^\n]*)" _ "${out}")
  set(version "${CMAKE_MATCH_2}")
  if(engine STREQUAL "" OR version STREQUAL "")
    message(FATAL_ERROR "pcprobe version through ${link} gave no versions: ${out}")
  endif()
  set(${out_engine} "${engine}" PARENT_SCOPE)
  set(${out_data} "${version}" PARENT_SCOPE)
endfunction()

# The key without the program's version first: an engine read alone (as
# pcprobe reads it) takes the first line that begins with its key.
set(map "")
function(add_release_lines link data)
  probe_versions("${link}" "${data}" engine version)
  string(APPEND map "${engine}/${version} : ${RELEASE_NAME}\n")
  string(APPEND map "${engine}/${version}/${program_version} : ${RELEASE_NAME}\n")
  set(map "${map}" PARENT_SCOPE)
endfunction()
add_release_lines(QVRPData2.PCData "${DATA}")
add_release_lines(QVRPADO2.PCData "Driver=SQLite3;Database=${DATA};NoCreat=1")

# Replaced whole, so the engine never reads half a map.
file(WRITE "${OUTPUT}.tmp" "${map}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
