# rk_driver print on a fixture: the exit status, the sheets it reports and,
# where poppler-utils are installed, the pages and texts of the PDF.
#   -DDRIVER=path -DIN=file -DOUT=pdf -DSTATUS=n [-DARGS=a;b;...]
#   [-DSHEETS=routine:pages;...]   the sheet lines, in order
#   [-DTITLES=t1;t2;...]           one per page of the PDF ("-" for a page
#                                  without title); spaces are left out of the
#                                  comparison, as pdftotext spaces them by layout
#   [-DEVERY=t1;t2;...]            texts on every page
#   [-DOUTPUT=l1;l2;...]           lines the driver prints, each found whole
#                                  (a tab written \t)
#   -DDIR=folder                   the test's own (own_folder.cmake); OUT may be a
#                                  bare name in it

include(${CMAKE_CURRENT_LIST_DIR}/own_folder.cmake)

# The text of one page of OUT as pdftotext lays it out, every blank, tab,
# line or page break and ideographic space left out (as pdftotext spaces
# the texts by their layout). For the scripts that include this one too.
function(rk_pdf_page_text var page)
  string(ASCII 12 formfeed)
  execute_process(COMMAND "${PDFTOTEXT}" -layout -enc UTF-8 -f ${page} -l ${page} "${OUT}" - OUTPUT_VARIABLE text)
  string(REGEX REPLACE "[ \t\r\n${formfeed}]|　" "" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Fails unless page `page`, whose text is `text` as rk_pdf_page_text gives
# it, holds `want` (its blanks and ideographic spaces left out too).
function(rk_expect_on_page page text want)
  string(REGEX REPLACE " |　" "" want "${want}")
  string(FIND "${text}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "page ${page} does not hold \"${want}\":\n${text}")
  endif()
endfunction()

# Fails unless each page of OUT is A4 in the orientation the list `sides`
# gives it, in order: P portrait, L landscape. A4 is 595.276 x 841.89 pt;
# pdfinfo names it and prints its points as the writer stored them (595 x
# 842 from Qt).
function(rk_expect_a4_sides sides)
  list(LENGTH sides pages)
  execute_process(COMMAND "${PDFINFO}" -f 1 -l ${pages} "${OUT}" OUTPUT_VARIABLE info)
  set(page 0)
  foreach(side ${sides})
    math(EXPR page "${page} + 1")
    if(side STREQUAL "P")
      set(size "595(\\.[0-9]+)? x 84[12](\\.[0-9]+)?")
    elseif(side STREQUAL "L")
      set(size "84[12](\\.[0-9]+)? x 595(\\.[0-9]+)?")
    else()
      message(FATAL_ERROR "side ${side} of page ${page} is neither P nor L")
    endif()
    if(NOT info MATCHES "Page +${page} size: +${size} pts \\(A4\\)")
      message(FATAL_ERROR "page ${page} is not A4 ${side}:\n${info}")
    endif()
  endforeach()
endfunction()

execute_process(COMMAND "${DRIVER}" print "${IN}" --out "${OUT}" ${ARGS} WORKING_DIRECTORY "${DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL STATUS)
  message(FATAL_ERROR "rk_driver print exited ${rc}, not ${STATUS}\n${out}${err}")
endif()
foreach(line ${OUTPUT})
  string(REPLACE "\\t" "\t" line "${line}")
  string(FIND "\n${out}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line \"${line}\" in:\n${out}${err}")
  endif()
endforeach()
if(NOT STATUS EQUAL 0)
  if(EXISTS "${OUT}")
    message(FATAL_ERROR "${OUT} was written although the print failed")
  endif()
  return()
endif()

string(REGEX MATCHALL "sheet\t[A-Za-z0-9]+\t[0-9]+" found "${out}")
set(expected "")
foreach(s ${SHEETS})
  string(REPLACE ":" "\t" s "${s}")
  list(APPEND expected "sheet\t${s}")
endforeach()
if(NOT "${found}" STREQUAL "${expected}")
  message(FATAL_ERROR "sheets:\n${found}\nexpected:\n${expected}\n${out}${err}")
endif()

find_program(PDFTOTEXT pdftotext)
find_program(PDFINFO pdfinfo)
if(NOT PDFTOTEXT OR NOT PDFINFO)
  message(STATUS "poppler-utils are not installed: the PDF is not read")
  return()
endif()
list(LENGTH TITLES pages)
execute_process(COMMAND "${PDFINFO}" "${OUT}" OUTPUT_VARIABLE info)
if(NOT info MATCHES "Pages: +${pages}\n")
  message(FATAL_ERROR "not ${pages} pages:\n${info}")
endif()
set(page 0)
foreach(title ${TITLES})
  math(EXPR page "${page} + 1")
  rk_pdf_page_text(text ${page})
  foreach(want ${EVERY} "${title}")
    if(NOT want STREQUAL "-")
      rk_expect_on_page(${page} "${text}" "${want}")
    endif()
  endforeach()
endforeach()
