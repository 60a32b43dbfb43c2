# Included by remake_packages.cmake for the source archive: of the tree cpack
# copied into ${staged} (everything but git's files and the build folders),
# only what git tracks stays, where the source is a clone, and the file
# SOURCE_DATE_EPOCH holds the time that dates a build of it.
set(source_dir ${CPACK_VERTEX_TABLES_SOURCE_DIR})
if(EXISTS ${source_dir}/.git)
  execute_process(COMMAND git -C ${source_dir} -c core.quotePath=false ls-files
                  OUTPUT_VARIABLE tracked RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${source_dir}")
  endif()
  string(REPLACE ";" "\\;" tracked "${tracked}")
  string(REPLACE "\n" ";" tracked "${tracked}")
  file(GLOB_RECURSE copied RELATIVE ${staged} LIST_DIRECTORIES false ${staged}/*)
  foreach(file IN LISTS copied)
    if(NOT file IN_LIST tracked)
      file(REMOVE ${staged}/${file})
    endif()
  endforeach()
  # Folders left empty go too, the deepest first.
  file(GLOB_RECURSE folders RELATIVE ${staged} LIST_DIRECTORIES true ${staged}/*)
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${staged}/${folder})
      file(GLOB left ${staged}/${folder}/*)
      if(left STREQUAL "")
        file(REMOVE_RECURSE ${staged}/${folder})
      endif()
    endif()
  endforeach()
endif()
file(WRITE ${staged}/SOURCE_DATE_EPOCH "${epoch}\n")
