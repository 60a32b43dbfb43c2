# Prints what one frame of morph_table costs on the Z80, as sz80 counts the
# T-states between the calls of bench_mark in each program: first the blend
# that SDCC takes from morph/ (morph_z80.s), beside the floor, then the same
# frame by a walk's start and its next frame, a step of 8 on
# (morph_walk_z80.s), and the start a loop makes, at t 0 by step 8, beside the walk's floor, then morph.c's portable C.
#   cmake -DSZ80=<sz80> -DPROGRAMS=<bench.ihx>;<bench_portable.ihx>
#         -DCAMERA_PROGRAMS=<camera.ihx>;<camera_portable.ihx> -DWORK_DIR=<folder>
#         [-DFIGURES=<file>] -P run_bench.cmake
# With FIGURES, writes them there as figures of bench-z80 too
# (cmake/modules/figures.cmake).
# The floor, 144 T-states a coordinate of the frame, is what no blend of it can
# leave out, in the Zilog manual's fewest T-states (docs/measurements.md,
# "The Z80"): 140 a coordinate, the quotient's one table read among them, and
# 3840 a call for the table's 256 bytes. morph_z80.s is to take no more than
# 210. The walk's floor, 112 T-states a coordinate, is its record's four bytes
# and out's two read, three of them written, the pointers stepped and the
# branch back (the same section); morph_walk_z80.s is to take no more than 120.
# The camera's floor, 831 T-states a vertex, is its 38 bytes read, their
# addresses, the sums, shifts and roundings of its numbers, the places
# written and the loop, and its turn's tables shared among the 357 vertices
# (the same document, "The camera"); camera_z80.s is to take no more than
# 1500. With CAMERA_PROGRAMS, camera_project's T-states between the marks of
# each program, a vertex.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/print_figures.cmake)
set(coordinates 1071)
set(vertices 357)
set(floor 144)
set(walk_floor 112)
set(camera_floor 831)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(programs ${PROGRAMS})
set(printed "")
set(figures "bench-z80.floor ${floor}\nbench-z80.walk_floor ${walk_floor}\n")
string(APPEND figures "bench-z80.camera_floor ${camera_floor}\n")
foreach(program IN LISTS programs)
  # bench_mark's address, from the linker's map beside the program.
  string(REGEX REPLACE "[.]ihx$" ".map" map ${program})
  file(STRINGS ${map} mark REGEX "^ *[0-9A-F]+ +_bench_mark ")
  if(NOT mark MATCHES "^ *([0-9A-F]+) ")
    message(FATAL_ERROR "${map} does not give _bench_mark's address")
  endif()
  file(WRITE ${WORK_DIR}/commands.txt "break 0x${CMAKE_MATCH_1}\nrun\nrun\nrun\nrun\nrun\nrun\nkill\n")
  execute_process(COMMAND ${SZ80} -b ${program} INPUT_FILE ${WORK_DIR}/commands.txt
                  TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  string(REGEX MATCHALL "Simulated [0-9]+ ticks" runs "${log}")
  list(LENGTH runs count)
  if(NOT status EQUAL 0 OR count LESS 5)
    message(FATAL_ERROR "sz80 did not stop five times at bench_mark in ${program}:\n${log}")
  endif()
  # The second run is from one mark to the next: morph_table; the third the
  # walk's start, the fourth its next, the fifth the loop's start.
  list(GET runs 1 run)
  string(REGEX REPLACE "[^0-9]" "" ticks "${run}")
  list(GET runs 2 run)
  string(REGEX REPLACE "[^0-9]" "" start_ticks "${run}")
  math(EXPR start_coordinate "(${start_ticks} + ${coordinates} / 2) / ${coordinates}")
  list(GET runs 3 run)
  string(REGEX REPLACE "[^0-9]" "" walk_ticks "${run}")
  math(EXPR walk_coordinate "(${walk_ticks} + ${coordinates} / 2) / ${coordinates}")
  list(GET runs 4 run)
  string(REGEX REPLACE "[^0-9]" "" loop_start_ticks "${run}")
  math(EXPR loop_start_coordinate "(${loop_start_ticks} + ${coordinates} / 2) / ${coordinates}")
  math(EXPR walk_tenths "(${walk_ticks} * 100 + 17900) / 35800")
  math(EXPR walk_ms "${walk_tenths} / 10")
  math(EXPR walk_tenth "${walk_tenths} % 10")
  math(EXPR per_coordinate "(${ticks} + ${coordinates} / 2) / ${coordinates}")
  # A frame's time at 3.58 MHz, in tenths of a millisecond.
  math(EXPR tenths "(${ticks} * 100 + 17900) / 35800")
  math(EXPR ms "${tenths} / 10")
  math(EXPR tenth "${tenths} % 10")
  set(frame "a frame of ${vertices} vertices (${ticks} T-states) in ${ms}.${tenth} ms at 3.58 MHz")
  if(program MATCHES "portable")
    string(APPEND printed "z80, morph.c's portable C: ${per_coordinate} T-states a coordinate, ${frame}; "
           "its walk ${walk_coordinate} T-states a coordinate a step, its start ${start_coordinate}, ${loop_start_coordinate} at t 0 by step 8\n")
    string(APPEND figures "bench-z80.portable_coordinate ${per_coordinate}\n"
           "bench-z80.portable_frame_ms ${ms}.${tenth}\n"
           "bench-z80.portable_walk_coordinate ${walk_coordinate}\n"
           "bench-z80.portable_walk_start_coordinate ${start_coordinate}\n"
           "bench-z80.portable_walk_loop_start_coordinate ${loop_start_coordinate}\n")
  else()
    # The ratio to the floor in hundredths, from the frame's own count.
    math(EXPR ratio "(${ticks} * 100 + ${floor} * ${coordinates} / 2) / (${floor} * ${coordinates})")
    math(EXPR ratio_whole "${ratio} / 100")
    math(EXPR ratio_hundredths "${ratio} % 100")
    if(ratio_hundredths LESS 10)
      set(ratio_hundredths "0${ratio_hundredths}")
    endif()
    string(APPEND printed "z80: ${per_coordinate} T-states a coordinate, ${frame}; floor ${floor} "
           "T-states a coordinate (${ratio_whole}.${ratio_hundredths} x the floor)\n")
    string(APPEND figures "bench-z80.coordinate ${per_coordinate}\nbench-z80.frame ${ticks}\n"
           "bench-z80.frame_ms ${ms}.${tenth}\n"
           "bench-z80.ratio ${ratio_whole}.${ratio_hundredths}\n")
    if(per_coordinate GREATER 210)
      message(FATAL_ERROR "morph_z80.s takes over 210 T-states a coordinate")
    endif()
    math(EXPR walk_ratio
         "(${walk_ticks} * 100 + ${walk_floor} * ${coordinates} / 2) / (${walk_floor} * ${coordinates})")
    math(EXPR walk_ratio_whole "${walk_ratio} / 100")
    math(EXPR walk_ratio_hundredths "${walk_ratio} % 100")
    if(walk_ratio_hundredths LESS 10)
      set(walk_ratio_hundredths "0${walk_ratio_hundredths}")
    endif()
    string(APPEND printed "z80, the walk: ${walk_coordinate} T-states a coordinate a step, a frame "
           "(${walk_ticks} T-states) in ${walk_ms}.${walk_tenth} ms at 3.58 MHz; floor ${walk_floor} "
           "T-states a coordinate (${walk_ratio_whole}.${walk_ratio_hundredths} x the floor); "
           "its start ${start_coordinate} T-states a coordinate, ${loop_start_coordinate} at t 0 by "
           "step 8\n")
    string(APPEND figures "bench-z80.walk_coordinate ${walk_coordinate}\n"
           "bench-z80.walk_frame ${walk_ticks}\nbench-z80.walk_frame_ms ${walk_ms}.${walk_tenth}\n"
           "bench-z80.walk_ratio ${walk_ratio_whole}.${walk_ratio_hundredths}\n"
           "bench-z80.walk_start_coordinate ${start_coordinate}\n"
           "bench-z80.walk_loop_start_coordinate ${loop_start_coordinate}\n")
    if(walk_coordinate GREATER 120)
      message(FATAL_ERROR "morph_walk_z80.s takes over 120 T-states a coordinate a step")
    endif()
  endif()
endforeach()
# The camera: the second run is camera_project's, from one mark to the
# next.
set(camera_programs ${CAMERA_PROGRAMS})
foreach(program IN LISTS camera_programs)
  string(REGEX REPLACE "[.]ihx$" ".map" map ${program})
  file(STRINGS ${map} mark REGEX "^ *[0-9A-F]+ +_bench_mark ")
  if(NOT mark MATCHES "^ *([0-9A-F]+) ")
    message(FATAL_ERROR "${map} does not give _bench_mark's address")
  endif()
  file(WRITE ${WORK_DIR}/commands.txt "break 0x${CMAKE_MATCH_1}\nrun\nrun\nrun\nkill\n")
  execute_process(COMMAND ${SZ80} -b ${program} INPUT_FILE ${WORK_DIR}/commands.txt
                  TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
  string(REGEX MATCHALL "Simulated [0-9]+ ticks" runs "${log}")
  list(LENGTH runs count)
  if(NOT status EQUAL 0 OR count LESS 2)
    message(FATAL_ERROR "sz80 did not stop twice at bench_mark in ${program}:\n${log}")
  endif()
  list(GET runs 1 run)
  string(REGEX REPLACE "[^0-9]" "" ticks "${run}")
  math(EXPR per_vertex "(${ticks} + ${vertices} / 2) / ${vertices}")
  math(EXPR tenths "(${ticks} * 100 + 17900) / 35800")
  math(EXPR ms "${tenths} / 10")
  math(EXPR tenth "${tenths} % 10")
  set(frame "${vertices} vertices (${ticks} T-states) in ${ms}.${tenth} ms at 3.58 MHz")
  if(program MATCHES "portable")
    string(APPEND printed "z80, camera.c's portable C: ${per_vertex} T-states a vertex, ${frame}\n")
    string(APPEND figures "bench-z80.portable_camera_vertex ${per_vertex}\n"
           "bench-z80.portable_camera_ms ${ms}.${tenth}\n")
  else()
    math(EXPR ratio "(${ticks} * 100 + ${camera_floor} * ${vertices} / 2) / (${camera_floor} * ${vertices})")
    math(EXPR ratio_whole "${ratio} / 100")
    math(EXPR ratio_hundredths "${ratio} % 100")
    if(ratio_hundredths LESS 10)
      set(ratio_hundredths "0${ratio_hundredths}")
    endif()
    string(APPEND printed "z80, the camera: ${per_vertex} T-states a vertex, ${frame}; floor "
           "${camera_floor} T-states a vertex (${ratio_whole}.${ratio_hundredths} x the floor)\n")
    string(APPEND figures "bench-z80.camera_vertex ${per_vertex}\nbench-z80.camera_frame ${ticks}\n"
           "bench-z80.camera_ms ${ms}.${tenth}\n"
           "bench-z80.camera_ratio ${ratio_whole}.${ratio_hundredths}\n")
    if(per_vertex GREATER 1500)
      message(FATAL_ERROR "camera_z80.s takes over 1500 T-states a vertex")
    endif()
  endif()
endforeach()
vertex_tables_print_figures("${printed}" "${figures}")
