# rk_driver print of the N-value tab: what print_test.cmake checks, then,
# where poppler-utils are installed, each page's orientation and texts.
#   the arguments of print_test.cmake, and
#   -DSIDES=P;L;...                  the orientation of each page, in order
#   [-DPAGE<n>=t1;t2;...]            texts on page n (white space left out, as
#                                    in print_test.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/print_test.cmake)
if(NOT STATUS EQUAL 0)
  return()
endif()
if(NOT PDFTOTEXT OR NOT PDFINFO)
  return()
endif()

rk_expect_a4_sides("${SIDES}")
list(LENGTH SIDES pages)
foreach(page RANGE 1 ${pages})
  if(NOT DEFINED PAGE${page})
    continue()
  endif()
  rk_pdf_page_text(text ${page})
  foreach(want ${PAGE${page}})
    rk_expect_on_page(${page} "${text}" "${want}")
  endforeach()
endforeach()
