# Run by CPack once it has made the Windows .zip files (CPACK_POST_BUILD_SCRIPTS
# in windows.cmake). CPack 3.25 puts the files of every .zip in one folder,
# named after the project's package (CPACK_PACKAGE_FILE_NAME), which is the
# program's; this gives each other .zip, the developer's kit, the folder named
# after itself, so that the two unpack side by side. The .zip is made again
# from its files in order, with the times that CPack gave them (unpacking
# keeps them), so that two builds still give the same bytes.

foreach(pacote ${CPACK_PACKAGE_FILES})
  get_filename_component(nome ${pacote} NAME_WLE)
  if(nome STREQUAL CPACK_PACKAGE_FILE_NAME)
    continue()  # the program's, whose folder is its own already
  endif()
  set(pasta ${CPACK_TOPLEVEL_DIRECTORY}/${nome})
  file(REMOVE_RECURSE ${pasta})
  file(ARCHIVE_EXTRACT INPUT ${pacote} DESTINATION ${pasta})
  file(RENAME ${pasta}/${CPACK_PACKAGE_FILE_NAME} ${pasta}/${nome})
  file(GLOB_RECURSE arquivos RELATIVE ${pasta} ${pasta}/*)
  list(SORT arquivos)
  file(REMOVE ${pacote})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${pacote} --format=zip ${arquivos}
    WORKING_DIRECTORY ${pasta}
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${pasta})
endforeach()
