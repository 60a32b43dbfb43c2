# The Arduino library's zip, made from the tree's files and again from copies
# in another folder, of another time and other modes, is the same bytes, its
# members dated by SOURCE_DATE_EPOCH, with fixed modes and no extra fields,
# LICENSE among them; library.properties names its version, avr and its
# headers, and the maintainer it is given; its src/ holds only VertexTables.h
# and the folder vertex_tables/, which holds wireframe/'s files that
# WIREFRAME_FILES names as they are, and the camera's of CAMERA_DIR.
#   cmake -DPROJECT_DIR=<source tree> -DTABLES_DIR=... -DCAMERA_DIR=... -DVERSION=... -DMAINTAINER=...
#         -DZIP_PROGRAM=... -DWIREFRAME_FILES=<wireframe/'s files it takes, a.c,a.h,...>
#         -DWORK_DIR=... -P arduino_library_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

# make(<folder> <tables> <camera> <zip> [VERSION <version>] [MAINTAINER <maintainer>]) packs the
# library from the files in <folder>, laid out as in the source tree, the tables in <tables> and
# the camera's tables in <camera>.
# Where the shell can, a copy is packed under umask 002, which lets the group
# write what it makes.
function(make folder tables camera zip)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "VERSION;MAINTAINER" "")
  if(NOT arg_VERSION)
    set(arg_VERSION ${VERSION})
  endif()
  if(NOT arg_MAINTAINER)
    set(arg_MAINTAINER ${MAINTAINER})
  endif()
  set(umask "")
  if(CMAKE_HOST_UNIX AND NOT folder STREQUAL PROJECT_DIR)
    set(umask sh -c "umask 002 && exec \"$@\"" sh)
  endif()
  execute_process(COMMAND ${umask} ${CMAKE_COMMAND} -DSOURCE_DIR=${folder}/arduino
                          -DMORPH_DIR=${folder}/morph -DWIREFRAME_DIR=${folder}/wireframe
                          -DWIREFRAME_FILES=${WIREFRAME_FILES}
                          -DTABLES_DIR=${tables} -DCAMERA_DIR=${camera}
                          -DLICENSE=${folder}/LICENSE -DVERSION=${arg_VERSION}
                          "-DMAINTAINER=${arg_MAINTAINER}"
                          -DPROJECT_DIR=${PROJECT_DIR} -DZIP_PROGRAM=${ZIP_PROGRAM}
                          -DWORK_DIR=${zip}.work -DZIP=${zip}
                          -P ${PROJECT_DIR}/arduino/make_library.cmake
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "making ${zip} failed:\n${err}")
  endif()
endfunction()

# Copies of the tree's files in new folders, every file of another time and
# made writable by its group too.
set(copy ${WORK_DIR}/a/copy/at/another/path)
include(${PROJECT_DIR}/cmake/scripts/dated_copy.cmake)
set(old "2000-01-01 00:00:00 UTC")
vertex_tables_dated_copy(${PROJECT_DIR} ${copy} ${old} arduino morph wireframe LICENSE)
include(${PROJECT_DIR}/cmake/modules/shapes.cmake)
list(TRANSFORM VERTEX_TABLES_SHAPES APPEND .h OUTPUT_VARIABLE tables)
vertex_tables_dated_copy(${TABLES_DIR} ${copy}/tables ${old} ${tables} vertex_tables.h)
vertex_tables_dated_copy(${CAMERA_DIR} ${copy}/camera ${old} camera_tables.c camera_screen.h)
file(CHMOD_RECURSE ${copy} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ GROUP_WRITE WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE
                           GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

make(${PROJECT_DIR} ${TABLES_DIR} ${CAMERA_DIR} ${WORK_DIR}/original.zip)
make(${copy} ${copy}/tables ${copy}/camera ${WORK_DIR}/copy.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/original.zip
                        ${WORK_DIR}/copy.zip RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the zips made from the same files differ: ${WORK_DIR}/original.zip, "
                      "${WORK_DIR}/copy.zip")
endif()

# 1700000000 s is 2023-11-14 22:13:20 UTC; a zip member's time is read back as
# local time, so it is unpacked in UTC.
set(ENV{SOURCE_DATE_EPOCH} 1700000000)
make(${copy} ${copy}/tables ${copy}/camera ${WORK_DIR}/dated.zip)
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/dated.zip
                WORKING_DIRECTORY ${WORK_DIR}/unpacked)
foreach(member VertexTables/library.properties VertexTables/src/vertex_tables/sphere.h VertexTables/examples)
  file(TIMESTAMP ${WORK_DIR}/unpacked/${member} time "%Y-%m-%d %H:%M:%S" UTC)
  if(NOT time STREQUAL "2023-11-14 22:13:20")
    message(FATAL_ERROR "${member} is dated ${time} UTC, not 2023-11-14 22:13:20")
  endif()
endforeach()

# What the zip holds, read from its central directory: each member's name, its
# Unix mode (the high half of its external attributes) and the size of its
# extra fields, which -X leaves at 0 (no owner, no other times).
# Sets <variable> to the little-endian number of <size> bytes at <offset> of the entry.
macro(field offset size variable)
  math(EXPR at "(${entry} + ${offset}) * 2")
  math(EXPR length "${size} * 2")
  string(SUBSTRING "${zip}" ${at} ${length} bytes)
  set(${variable} 0)
  while(NOT bytes STREQUAL "")
    string(LENGTH "${bytes}" length)
    math(EXPR length "${length} - 2")
    string(SUBSTRING "${bytes}" ${length} 2 byte)
    string(SUBSTRING "${bytes}" 0 ${length} bytes)
    math(EXPR ${variable} "(${${variable}} << 8) + 0x${byte}")
  endwhile()
endmacro()

# check_members(<zip>) checks them in <zip>.
function(check_members zip_file)
  file(READ ${zip_file} zip HEX)
  set(members "")
  string(FIND "${zip}" "504b0102" at)
  while(at GREATER_EQUAL 0)
    math(EXPR entry "${at} / 2")
    math(EXPR odd "${at} % 2")
    if(odd EQUAL 0)
      field(28 2 name_size)
      field(30 2 extra_size)
      field(38 4 attributes)
      math(EXPR name_at "(${entry} + 46) * 2")
      math(EXPR name_length "${name_size} * 2")
      string(SUBSTRING "${zip}" ${name_at} ${name_length} name_hex)
      string(REGEX REPLACE "(..)" "0x\\1;" codes "${name_hex}")
      list(FILTER codes INCLUDE REGEX "^0x..$")
      set(name "")
      foreach(code IN LISTS codes)
        math(EXPR code "${code}")
        string(ASCII ${code} char)
        string(APPEND name "${char}")
      endforeach()
      math(EXPR mode "(${attributes} >> 16) & 0xFFFF" OUTPUT_FORMAT HEXADECIMAL)
      if(name MATCHES "/$")
        set(expected_mode 0x41ed) # drwxr-xr-x
      else()
        set(expected_mode 0x81a4) # -rw-r--r--
      endif()
      if(NOT extra_size EQUAL 0 OR NOT mode EQUAL expected_mode)
        message(FATAL_ERROR "${name}: ${extra_size} bytes of extra fields and mode ${mode}, "
                            "not 0 and ${expected_mode}")
      endif()
      list(APPEND members ${name})
    endif()
    math(EXPR from "${at} + 8")
    string(SUBSTRING "${zip}" ${from} -1 rest)
    string(FIND "${rest}" "504b0102" next)
    if(next LESS 0)
      break()
    endif()
    math(EXPR at "${from} + ${next}")
  endwhile()
  foreach(member VertexTables/ VertexTables/LICENSE VertexTables/library.properties
                 VertexTables/src/VertexTables.h)
    if(NOT member IN_LIST members)
      message(FATAL_ERROR "the zip has no ${member}: ${members}")
    endif()
  endforeach()
endfunction()
check_members(${WORK_DIR}/original.zip)
check_members(${WORK_DIR}/copy.zip)

# library.properties as the Arduino library format reads it: the version and
# maintainer it is made for, given here as ones no file holds; only the
# architecture whose code the library has; and headers in `includes` that the
# library has.
make(${copy} ${copy}/tables ${copy}/camera ${WORK_DIR}/other_version.zip VERSION 9.8.7
     MAINTAINER "Another packager <packager@vertex-tables.invalid>")
file(MAKE_DIRECTORY ${WORK_DIR}/other_version)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/other_version.zip
                WORKING_DIRECTORY ${WORK_DIR}/other_version)
set(library ${WORK_DIR}/other_version/VertexTables)
file(STRINGS ${library}/library.properties properties)
foreach(expected "version=9.8.7" "maintainer=Another packager <packager@vertex-tables.invalid>"
                 "architectures=avr")
  if(NOT expected IN_LIST properties)
    message(FATAL_ERROR "library.properties has no line ${expected}: ${properties}")
  endif()
endforeach()
list(FILTER properties INCLUDE REGEX "^includes=")
string(REGEX REPLACE "^includes=" "" includes "${properties}")
string(REPLACE "," ";" includes "${includes}")
if(includes STREQUAL "")
  message(FATAL_ERROR "library.properties names no header in includes")
endif()
foreach(header IN LISTS includes)
  string(STRIP "${header}" header)
  if(NOT EXISTS ${library}/src/${header})
    message(FATAL_ERROR "library.properties includes ${header}, which src/ does not have")
  endif()
endforeach()

# The library format's layout: only the public header at src/'s top, the rest
# in the folder below it.
file(GLOB top RELATIVE ${WORK_DIR}/unpacked/VertexTables/src ${WORK_DIR}/unpacked/VertexTables/src/*)
if(NOT top STREQUAL "VertexTables.h;vertex_tables")
  message(FATAL_ERROR "the library's src/ holds ${top}, not VertexTables.h and vertex_tables/")
endif()

# The drawing's files are wireframe/'s own, as its libraries list them, byte
# for byte: wireframe.h among them, of which the library has no other.
string(REPLACE "," ";" wireframe_files "${WIREFRAME_FILES}")
if(NOT "wireframe.h" IN_LIST wireframe_files)
  message(FATAL_ERROR "the library takes no wireframe.h from wireframe/: ${wireframe_files}")
endif()
foreach(file IN LISTS wireframe_files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PROJECT_DIR}/wireframe/${file}
                          ${WORK_DIR}/unpacked/VertexTables/src/vertex_tables/${file}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "the library's vertex_tables/${file} is not wireframe/${file}")
  endif()
endforeach()
