# Copies the shipped text files of data/program/ into <build>/program/.
# Databases are generated there from readable sources by the build tools.
file(GLOB_RECURSE PROGRAM_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/program/*)
add_custom_target(programma ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MANGORA_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/program ${MANGORA_PROGRAM_DIR}
  DEPENDS ${PROGRAM_DATA}
  COMMENT "Preparing the program folder")
