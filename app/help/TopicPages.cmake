# Writes one help page per line of a window's topics list: context number,
# title and one or more paragraphs, separated by tabs; lines starting with
# "#" are comments. The first topic is the window's own: every page of the
# list links back to it.
#   cmake -DTOPICS=list.txt -DOUT=folder -P TopicPages.cmake
# A page is rewritten only when its content changes.
# A ";" would split the list of lines: it travels as a marker and becomes an entity.
function(escape_html var)
  set(value "${${var}}")
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  string(REPLACE "\"" "&quot;" value "${value}")
  string(REPLACE "@SEMICOLON@" "&#59;" value "${value}")
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

file(READ "${TOPICS}" content)
string(REPLACE ";" "@SEMICOLON@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(home "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9]+)\t([^\t]+)\t([^\t]+(\t[^\t]+)*)$")
    message(FATAL_ERROR "Help topic line not of the form number<TAB>title<TAB>text[<TAB>text...]: ${line}")
  endif()
  set(number "${CMAKE_MATCH_1}")
  set(title "${CMAKE_MATCH_2}")
  string(REPLACE "\t" ";" texts "${CMAKE_MATCH_3}")
  escape_html(title)
  if(home STREQUAL "")
    set(home "${number}")
    set(homeTitle "${title}")
  endif()
  set(paragraphs "")
  foreach(text IN LISTS texts)
    escape_html(text)
    string(APPEND paragraphs "<p>${text}</p>\n")
  endforeach()
  file(CONFIGURE OUTPUT "${OUT}/${number}.html" CONTENT [[<!DOCTYPE html>
<html lang="en-GB">
<head>
<meta charset="utf-8">
<title>@title@</title>
</head>
<body>
<h1>@title@</h1>
@paragraphs@<p><a href="@home@.html">@homeTitle@</a> &middot; <a href="contents.html">Contents</a></p>
</body>
</html>
]] @ONLY)
endforeach()
