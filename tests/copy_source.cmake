# vertex_tables_copy_source(<from> <to>) copies the source tree <from> into
# the folder <to>, without its git folder and its build trees (build/ and any
# other folder of it that holds a CMakeCache.txt).
function(vertex_tables_copy_source from to)
  file(GLOB entries RELATIVE ${from} ${from}/*)
  foreach(entry IN LISTS entries)
    if(entry STREQUAL ".git" OR entry STREQUAL "build" OR EXISTS ${from}/${entry}/CMakeCache.txt)
      continue()
    endif()
    file(COPY ${from}/${entry} DESTINATION ${to})
  endforeach()
endfunction()
