# Libraries of the spreadsheet layer (platform/sheet): orcus and ixion read
# workbooks and compute formulas, libzip and pugixml edit .xlsx files in
# place, libxlsxwriter creates new ones, freexl reads old .xls files.
pkg_check_modules(MANGORA_SHEET REQUIRED
  liborcus-0.17 liborcus-spreadsheet-model-0.17 libixion-0.17
  libzip pugixml xlsxwriter freexl)
# Debian's orcus model package names an include folder it does not ship.
set(sheet_includes)
foreach(d ${MANGORA_SHEET_INCLUDE_DIRS})
  if(EXISTS ${d})
    list(APPEND sheet_includes ${d})
  endif()
endforeach()
target_include_directories(mangora_platform PUBLIC ${sheet_includes})
target_link_directories(mangora_platform PUBLIC ${MANGORA_SHEET_LIBRARY_DIRS})
target_link_libraries(mangora_platform PUBLIC ${MANGORA_SHEET_LIBRARIES})
