# Run by cpack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS):
# every folder is given the mode every package's folders have, rwxr-xr-x. The
# install makes folders as the umask lets it, and a umask such as 077 would
# otherwise pack folders that no user but root can read.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${entry} AND NOT IS_SYMLINK ${entry})
    file(CHMOD ${entry} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
