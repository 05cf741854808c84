# Writes one help page per line of a topics list: context number, title and
# text separated by tabs; lines starting with "#" are comments.
#   cmake -DTOPICS=list.txt -DOUT=folder -P TopicPages.cmake
# A page is rewritten only when its content changes.
# A ";" would split the list of lines: it travels as a marker and becomes an entity.
file(READ "${TOPICS}" content)
string(REPLACE ";" "@SEMICOLON@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9]+)\t([^\t]+)\t([^\t]+)$")
    message(FATAL_ERROR "Help topic line not of the form number<TAB>title<TAB>text: ${line}")
  endif()
  set(number "${CMAKE_MATCH_1}")
  set(title "${CMAKE_MATCH_2}")
  set(text "${CMAKE_MATCH_3}")
  foreach(part title text)
    string(REPLACE "&" "&amp;" ${part} "${${part}}")
    string(REPLACE "<" "&lt;" ${part} "${${part}}")
    string(REPLACE ">" "&gt;" ${part} "${${part}}")
    string(REPLACE "\"" "&quot;" ${part} "${${part}}")
    string(REPLACE "@SEMICOLON@" "&#59;" ${part} "${${part}}")
  endforeach()
  file(CONFIGURE OUTPUT "${OUT}/${number}.html" CONTENT [[<!DOCTYPE html>
<html lang="en-GB">
<head>
<meta charset="utf-8">
<title>@title@</title>
</head>
<body>
<h1>@title@</h1>
<p>@text@</p>
<p><a href="2000.html">Main window</a> &middot; <a href="contents.html">Contents</a></p>
</body>
</html>
]] @ONLY)
endforeach()
