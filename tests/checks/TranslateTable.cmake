# The generator of the AppTranslates keys and texts: a malformed translation table fails with its line named,
# and a text reaches the C++ literal exactly, whatever characters it holds.
# Arguments: SCRIPT (cmake/GenerateAppTranslates.cmake), WORK_DIR.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(header "Ключ\tru\ten\n")

function(generate content result_out error_out)
  file(WRITE "${WORK_DIR}/translate.txt" "${content}")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DINPUT=${WORK_DIR}/translate.txt" "-DKEYS_HEADER=${WORK_DIR}/Keys.h"
    "-DTEXTS_INC=${WORK_DIR}/Texts.inc" -P "${SCRIPT}" RESULT_VARIABLE result ERROR_VARIABLE error)
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  set(${result_out} "${result}" PARENT_SCOPE)
  set(${error_out} "${error}" PARENT_SCOPE)
endfunction()

function(expect_rejected content expected)
  generate("${content}" result error)
  string(FIND "${error}" "translate.txt:${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "expected \"translate.txt:${expected}\", got (${result}) ${error}")
  endif()
endfunction()

expect_rejected("${header}a\tА\tA\nb\tБ\tB\na\tА2\tA2\n" "4: the key \"a\" is already on line 2")
expect_rejected("${header}a\tА\n" "2: \"a\" has 2 tab-separated cells, the header line 1 has 3")
expect_rejected("${header}a\tА\tA\textra\n" "2: \"a\" has 4 tab-separated cells")
expect_rejected("${header}order Sum\tСумма\tSum\n" "2: the key \"order Sum\" is not an identifier")
expect_rejected("${header}\tБез ключа\tNo key\n" "2: the key \"\" is not an identifier")
expect_rejected("${header}1st\tПервый\tFirst\n" "2: the key \"1st\" is not an identifier")
expect_rejected("a\tА\tA\n${header}" "1: a row before the header line")
expect_rejected("Ключ\ten\tde\na\tA\tA\n" "1: the header line has no \"ru\" column")
expect_rejected("${header}\na\t\tA\n" "3: \"a\" has no Russian text")
string(ASCII 255 stray)
expect_rejected("${header}a\tА${stray}\tA\n" "2: the text is not valid UTF-8")

# Texts as the runtime reader takes them: backslash + n a line feed, one carriage return at the end dropped.
string(ASCII 1 control)
generate("${header}\r\nfirst\tа;б [в] \"г\" \\x \\\\n${control}😀\tx\r\nsecond_2\tКонец\t\\n\n" result error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a valid table was rejected: ${error}")
endif()
file(READ "${WORK_DIR}/Texts.inc" texts)
file(READ "${WORK_DIR}/Keys.h" keys)
set(expected_texts "{\"first\", u\"\\u0430;\\u0431 [\\u0432] \\\"\\u0433\\\" \\\\x \\\\\\n\\001\\U0001F600\"},
{\"second_2\", u\"\\u041A\\u043E\\u043D\\u0435\\u0446\"},\n")
string(FIND "${texts}" "${expected_texts}" at)
string(FIND "${keys}" "        first,\n        second_2,\n    };" keys_at)
if(at EQUAL -1 OR keys_at EQUAL -1)
  message(FATAL_ERROR "unexpected output:\n${keys}\n${texts}")
endif()
