# Fails when a translation file leaves a source text without its translation.
# lupdate has just merged the sources into TS: a text it added, or one whose source changed,
# is marked "unfinished"; a finished entry may still be empty. Texts the sources no longer
# use ("vanished", "obsolete") are not counted.
# Usage: cmake -DTS=file.ts -P CheckTranslations.cmake
file(READ "${TS}" ts)
# One message per list item (split before each opening tag).
string(REPLACE ";" "\\;" ts "${ts}")
string(REPLACE "<message" ";<message" ts "${ts}")
set(missing "")
set(count 0)
foreach(message IN LISTS ts)
  if(NOT message MATCHES "^<message")
    continue()
  endif()
  if(message MATCHES "type=\"(vanished|obsolete)\"")
    continue()
  endif()
  math(EXPR count "${count} + 1")
  string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
  set(source "${CMAKE_MATCH_1}")
  if(message MATCHES "type=\"unfinished\""
     OR message MATCHES "<translation>[ \t\r\n]*</translation>"
     OR message MATCHES "<numerusform>[ \t\r\n]*</numerusform>"
     OR message MATCHES "<translation[^>]*/>")
    string(APPEND missing "\n  ${source}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "${TS}: no English for:${missing}\n"
                      "Translate them in translations/kebda_en.ts "
                      "(cmake --build build --target kebda_update_translations adds new texts there).")
endif()
message(STATUS "${count} texts translated")
