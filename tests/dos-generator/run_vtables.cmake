# Runs VTABLES.COM under DOSBox in WORK_DIR/c, through RUNERR.COM, which
# leaves each run's standard error and exit status in files, and checks what
# it did. CASE is one of
#   tables           in an empty folder, and with a command line in one that
#                    holds longer files of the tables' names: the four files
#                    byte for byte, silent, status 0
#   full_floppy      on a 160 KB floppy with 10 KB free: flat.h whole, a line
#                    for each of the three others, none of them left, 255
#   full_at_close    on a 160 KB floppy with 5 KB free: each table's first
#                    4 KB, the runtime's buffer, written, its last bytes
#                    not, which only fclose writes: a line for each of
#                    the four, none left, 255
#   handles_taken    every handle it inherits taken (RUNERR's /F): DOS's too
#                    many open files for each table, none made, 255
#   folder_in_place  a folder named torus.h: one line naming it, the folder
#                    kept, the other three whole, status 255
# The expected files are TABLES_DIR's, the native build's, with CR LF for
# each LF, and the sizes with CR LF that the file format gives.
#   cmake -DDOSBOX=<dosbox> -DPROGRAM=<VTABLES.COM> -DRUNERR=<RUNERR.COM>
#         -DTABLES_DIR=<folder> -DCASE=<case> [-DMFORMAT=<mformat> -DMCOPY=<mcopy>]
#         -DWORK_DIR=<scratch folder> -P run_vtables.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/machines/dos_run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/modules/shapes.cmake)
set(names ${VERTEX_TABLES_SHAPES})
foreach(name IN LISTS names)
  vertex_tables_table_size(size_${name} ${name} CRLF)
endforeach()

set(c ${WORK_DIR}/c)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${c})
file(COPY_FILE ${PROGRAM} ${c}/VTABLES.COM)
file(COPY_FILE ${RUNERR} ${c}/RUNERR.COM)

# Runs VTABLES.COM with <arguments> in folder <folder> of drive <drive>,
# its standard output, standard error and status to C:\<run>.OUT, .ERR, .ST;
# RUNERR's options, if any, follow.
function(vtables_run run drive folder arguments)
  list(JOIN ARGN " " options)
  set_property(GLOBAL APPEND_STRING PROPERTY commands "\
${drive}:
cd ${folder}
C:\\RUNERR ${options} C:\\${run}.ERR C:\\${run}.ST C:\\VTABLES.COM ${arguments} > C:\\${run}.OUT
")
endfunction()

# The tables as they must be, with CR LF line ends. CMake's file(READ) drops
# a CR before an LF, so files are compared by compare_files, and line ends by
# their bytes in hexadecimal.
foreach(name IN LISTS names)
  file(READ ${TABLES_DIR}/${name}.h lf)
  string(REPLACE "\n" "\r\n" crlf "${lf}")
  file(WRITE ${WORK_DIR}/expected/${name}.h "${crlf}")
endforeach()

# Checks that file <file> holds table <name> exactly.
function(expect_table file name)
  if(NOT EXISTS ${file})
    set_property(GLOBAL APPEND_STRING PROPERTY report "  ${file} is missing\n")
    return()
  endif()
  set(expected ${WORK_DIR}/expected/${name}.h)
  file(SIZE ${expected} expected_size)
  file(SIZE ${file} size)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${file}
                  RESULT_VARIABLE differs)
  if(NOT expected_size EQUAL size_${name} OR NOT size EQUAL size_${name})
    set_property(GLOBAL APPEND_STRING PROPERTY report
                 "  ${file} has ${size} bytes, the native one with CR LF ${expected_size}, "
                 "the format ${size_${name}}\n")
  elseif(NOT differs EQUAL 0)
    set_property(GLOBAL APPEND_STRING PROPERTY report
                 "  ${file} differs from the native ${name}.h with CR LF line ends\n")
  endif()
endfunction()

# Checks run <run>'s status, that it printed nothing on standard output, and
# that its standard error is <lines> (regular expressions, one a line), each
# line ended by CR LF.
function(expect_run run status)
  set(lines ${ARGN})
  foreach(part ST OUT ERR)
    set(${part} "")
    set(${part}_line_ends "")
    if(EXISTS ${c}/${run}.${part})
      file(READ ${c}/${run}.${part} ${part})
      file(READ ${c}/${run}.${part} bytes HEX)
      # The text is ASCII, so neither pattern can match across two bytes.
      string(REGEX MATCHALL "0a" lf "${bytes}")
      string(REGEX MATCHALL "0d0a" crlf "${bytes}")
      list(LENGTH lf lf)
      list(LENGTH crlf crlf)
      if(NOT lf EQUAL crlf)
        set_property(GLOBAL APPEND_STRING PROPERTY report
                     "  ${run}: ${run}.${part} has a line end that is not CR LF\n")
      endif()
    else()
      set_property(GLOBAL APPEND_STRING PROPERTY report "  ${run}: no ${run}.${part}\n")
    endif()
  endforeach()
  if(NOT ST STREQUAL "${status}\n")
    set_property(GLOBAL APPEND_STRING PROPERTY report
                 "  ${run}: exit status \"${ST}\", not ${status}\n")
  endif()
  if(NOT OUT STREQUAL "")
    set_property(GLOBAL APPEND_STRING PROPERTY report "  ${run}: standard output \"${OUT}\"\n")
  endif()
  set(pattern "")
  foreach(line IN LISTS lines)
    string(APPEND pattern "${line}\n")
  endforeach()
  if(NOT ERR MATCHES "^${pattern}$")
    set_property(GLOBAL APPEND_STRING PROPERTY report
                 "  ${run}: standard error \"${ERR}\", not the lines \"${lines}\"\n")
  endif()
endfunction()

# A 160 KB floppy image, 313 clusters of 512 bytes, made by mtools with
# <free> of them left free by FILL.DAT, mounted as drive A.
set(image ${WORK_DIR}/floppy.img)
macro(floppy_with_free free)
  math(EXPR fill_bytes "(313 - ${free}) * 512")
  math(EXPR fill_repeats "${fill_bytes} / 16")
  string(REPEAT "0123456789abcdef" ${fill_repeats} filling)
  file(WRITE ${WORK_DIR}/FILL.DAT "${filling}")
  execute_process(COMMAND ${MFORMAT} -C -f 160 -i ${image} :: RESULT_VARIABLE formatted)
  execute_process(COMMAND ${MCOPY} -i ${image} ${WORK_DIR}/FILL.DAT :: RESULT_VARIABLE filled)
  if(NOT formatted EQUAL 0 OR NOT filled EQUAL 0)
    message(FATAL_ERROR "mtools made no floppy image with ${free} clusters free")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY commands "imgmount a \"${image}\" -t floppy\n")
endmacro()

# Checks that the floppy holds the files <expected> (names as DOS gives
# them, sorted, as a list) and nothing else.
function(expect_on_floppy expected)
  file(REMOVE_RECURSE ${WORK_DIR}/left)
  file(MAKE_DIRECTORY ${WORK_DIR}/left)
  execute_process(COMMAND ${MCOPY} -n -i ${image} ::* ${WORK_DIR}/left OUTPUT_QUIET ERROR_QUIET)
  file(GLOB left RELATIVE ${WORK_DIR}/left ${WORK_DIR}/left/*)
  list(SORT left)
  if(NOT left STREQUAL "${expected}")
    set_property(GLOBAL APPEND_STRING PROPERTY report
                 "  the floppy holds ${left}, not ${expected} alone\n")
  endif()
endfunction()

# DOSBox names a table's name taken by a folder "File not found", DOS
# itself "Access denied": either is DOS's word.
set(reason "[A-Z][a-z]+( [a-z]+)*")
if(CASE STREQUAL "tables")
  file(MAKE_DIRECTORY ${c}/EMPTY ${c}/ARGS)
  string(REPEAT "-" 9000 longer)
  foreach(name IN LISTS names)
    string(TOUPPER ${name} upper)
    file(WRITE ${c}/ARGS/${upper}.H "${longer}")
  endforeach()
  vtables_run(EMPTY c \\EMPTY "")
  vtables_run(ARGS c \\ARGS "sphere.h /? -o x.h")
elseif(CASE STREQUAL "full_floppy")
  # 10,240 bytes free: room for flat.h's 6,630 and no other table.
  floppy_with_free(20)
  vtables_run(FULL a \\ "")
elseif(CASE STREQUAL "full_at_close")
  # 5,120 bytes free: every table's first 4,096 fit and its other 2,534 or
  # more do not, so each fails at its last write, the one fclose makes.
  floppy_with_free(10)
  vtables_run(CLOSE a \\ "")
elseif(CASE STREQUAL "handles_taken")
  file(MAKE_DIRECTORY ${c}/HANDLES)
  vtables_run(HANDLES c \\HANDLES "" /F)
elseif(CASE STREQUAL "folder_in_place")
  file(MAKE_DIRECTORY ${c}/TAKEN/TORUS.H)
  vtables_run(TAKEN c \\TAKEN "")
else()
  message(FATAL_ERROR "run_vtables.cmake: no case ${CASE}")
endif()

get_property(commands GLOBAL PROPERTY commands)
run_in_dosbox(${DOSBOX} ${WORK_DIR} "${commands}c:\n" 50 status messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "DOSBox did not end normally (${status}):\n${messages}")
endif()

if(CASE STREQUAL "tables")
  foreach(run EMPTY ARGS)
    expect_run(${run} 0)
    foreach(name IN LISTS names)
      string(TOUPPER ${name} upper)
      expect_table(${c}/${run}/${upper}.H ${name})
    endforeach()
  endforeach()
elseif(CASE STREQUAL "full_floppy")
  expect_run(FULL 255 "vertex-tables: cylinder[.]h: Insufficient disk space"
             "vertex-tables: sphere[.]h: Insufficient disk space"
             "vertex-tables: torus[.]h: Insufficient disk space")
  expect_on_floppy("FILL.DAT;FLAT.H")
  expect_table(${WORK_DIR}/left/FLAT.H flat)
elseif(CASE STREQUAL "full_at_close")
  expect_run(CLOSE 255 "vertex-tables: flat[.]h: Insufficient disk space"
             "vertex-tables: cylinder[.]h: Insufficient disk space"
             "vertex-tables: sphere[.]h: Insufficient disk space"
             "vertex-tables: torus[.]h: Insufficient disk space")
  expect_on_floppy("FILL.DAT")
elseif(CASE STREQUAL "handles_taken")
  expect_run(HANDLES 255 "vertex-tables: flat[.]h: Too many open files"
             "vertex-tables: cylinder[.]h: Too many open files"
             "vertex-tables: sphere[.]h: Too many open files"
             "vertex-tables: torus[.]h: Too many open files")
  file(GLOB made RELATIVE ${c}/HANDLES ${c}/HANDLES/*)
  if(NOT made STREQUAL "")
    set_property(GLOBAL APPEND_STRING PROPERTY report "  the folder holds ${made}\n")
  endif()
elseif(CASE STREQUAL "folder_in_place")
  expect_run(TAKEN 255 "vertex-tables: torus[.]h: ${reason}")
  if(NOT IS_DIRECTORY ${c}/TAKEN/TORUS.H)
    set_property(GLOBAL APPEND_STRING PROPERTY report "  the folder TORUS.H is gone\n")
  endif()
  foreach(name flat cylinder sphere)
    string(TOUPPER ${name} upper)
    expect_table(${c}/TAKEN/${upper}.H ${name})
  endforeach()
endif()

get_property(report GLOBAL PROPERTY report)
if(NOT "${report}" STREQUAL "")
  message(FATAL_ERROR "VTABLES.COM under DOSBox (${CASE}):\n${report}")
endif()
message(STATUS "VTABLES.COM under DOSBox (${CASE}): as expected")
