# The scripts that run a program on its machine, or a build's program, and
# decide a test by their exit status alone, each run on cases of its own with
# a fake of what it runs, written here, that acts as told: the machines' run
# scripts (cmake/machines/<machine>_run.cmake, through check_output.cmake),
# tests/dos-morph/run_frames.cmake, tests/install/run_program.cmake,
# tests/install/man_page.cmake and tests/own-screen/page_copies.cmake. Each
# must exit zero where its fake did what the real one must, and not where the
# run failed, was killed, or left anything other than due.
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -P run_verdicts_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
if(NOT CMAKE_HOST_UNIX)
  message(STATUS "the fakes are sh scripts: nothing to run here")
  return()
endif()

set(failures "")
# Case NAME: `cmake <ARGN> -P SCRIPT` in its own folder, which must exit zero
# (PASS) or not (FAIL).
function(expect verdict name script)
  file(MAKE_DIRECTORY ${WORK_DIR}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${script}
                  WORKING_DIRECTORY ${WORK_DIR}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "PASS" AND NOT status EQUAL 0)
    list(APPEND failures "${name}: exited ${status} on a case that must pass:\n${output}")
  elseif(verdict STREQUAL "FAIL" AND status EQUAL 0)
    list(APPEND failures "${name}: exited 0 on a case that must fail:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# An executable sh script <file> with the lines <text>.
function(fake file text)
  file(WRITE ${file} "#!/bin/sh\n${text}\n")
  file(CHMOD ${file} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# How a fake ends: its status, or killed by a signal.
function(ending variable how)
  if(how STREQUAL "signal")
    set(${variable} "kill -SEGV $$" PARENT_SCOPE)
  else()
    set(${variable} "exit ${how}" PARENT_SCOPE)
  endif()
endfunction()

# ---- The machines' run scripts, each with a simulator that prints "a" and
# "b" the way the real one shows a program's output, through
# check_output.cmake, which expects those two lines.
set(check_output ${SOURCE_DIR}/cmake/scripts/check_output.cmake)
file(WRITE ${WORK_DIR}/expected.txt "a\nb\n")
file(WRITE ${WORK_DIR}/program "")
# What each simulator does: simavr shows the serial port's lines on stderr in
# colour, their line ends as dots; sim65 prints on stdout; sz80 writes the
# output to the file its interface names and says where it stopped; DOSBox
# runs the autoexec of its -conf, whose output goes to OUT.TXT on drive C.
set(shows_avr "printf '\\033[32ma\\033[0m..\\n\\033[32mb\\033[0m..\\n' >&2")
set(shows_mos6502 "printf 'a\\nb\\n'")
set(shows_z80 "out=$(echo \"$3\" | sed -n 's/.*out=//p')\nprintf 'a\\nb\\n' > \"$out\"")
set(halted_z80 "echo 'Stop at 0x000123: (109) Halted'")
set(shows_dos "folder=$(dirname \"$2\")\nprintf 'a\\r\\nb\\r\\n' > \"$folder/c/OUT.TXT\"")
#      verdict machine  shows  ends with
foreach(case IN ITEMS "PASS;avr;yes;0" "FAIL;avr;yes;1" "FAIL;avr;yes;signal" "FAIL;avr;no;0"
                      "PASS;mos6502;yes;0" "FAIL;mos6502;yes;1" "FAIL;mos6502;yes;signal"
                      "FAIL;mos6502;no;0"
                      "PASS;z80;yes;0" "FAIL;z80;yes;1" "FAIL;z80;yes;signal" "FAIL;z80;no;0"
                      "FAIL;z80;no_halt;0"
                      "PASS;dos;yes;0" "FAIL;dos;yes;1" "FAIL;dos;yes;signal" "FAIL;dos;no;0")
  list(GET case 0 verdict)
  list(GET case 1 machine)
  list(GET case 2 shows)
  list(GET case 3 how)
  set(name ${machine}_run.${shows}_${how})
  set(text "")
  if(NOT shows STREQUAL "no")
    string(APPEND text "${shows_${machine}}\n")
  endif()
  if(DEFINED halted_${machine} AND NOT shows STREQUAL "no_halt")
    string(APPEND text "${halted_${machine}}\n")
  endif()
  ending(end ${how})
  string(APPEND text "${end}")
  set(runner ${WORK_DIR}/runner_${machine}_${shows}_${how})
  fake(${runner} "${text}")
  expect(${verdict} ${name} ${check_output} -DRUN=${SOURCE_DIR}/cmake/machines/${machine}_run.cmake
         -DRUNNER=${runner} -DPROGRAM=${WORK_DIR}/program -DMCU=atmega328p
         -DEXPECTED=${WORK_DIR}/expected.txt -DWORK_DIR=${WORK_DIR}/${name}/run -DTIMEOUT=30)
endforeach()

# ---- run_frames.cmake, given for DOSBox a script that leaves on drive C the
# files of a whole run of MORPH.COM (frames 3 and 7, one run of the loop)
# and exits as told; each failing case changes one file, FILE=TEXT writing
# it, FILE= removing it.
set(run_frames ${SOURCE_DIR}/tests/dos-morph/run_frames.cmake)
set(refused abc -1 65536 12x 100000 012345 "1 2 3" "1 0" "1 65536" "1 x" "T 1")
list(JOIN refused "\n" refused)
set(said "MORPH: FRAME.PCX: disk full\n\nC:\\TAKEN>\n")
set(whole_run "F3.PCX=" "F7.PCX=" "L0.PCX=" "REFUSED.TXT=${refused}\n" "TAKEN.ST=failed\n"
              "FULL.ST=failed\n" "TAKEN.OUT=" "FULL.OUT=" "TAKEN.SCR=${said}" "FULL.SCR=${said}")
file(MAKE_DIRECTORY ${WORK_DIR}/files)
file(WRITE ${WORK_DIR}/files/MORPH.COM "")
file(WRITE ${WORK_DIR}/files/SCREEN.COM "")
fake(${WORK_DIR}/files/full_floppy "echo > \"$1\"")
fake(${WORK_DIR}/files/no_floppy "exit 1")
#      verdict name          DOSBox ends  floppy       one file changed
foreach(case IN ITEMS "PASS;whole;0;full_floppy;"
                      "FAIL;dosbox_fails;1;full_floppy;"
                      "FAIL;dosbox_killed;signal;full_floppy;"
                      "FAIL;no_floppy;0;no_floppy;"
                      "FAIL;frame_failed;0;full_floppy;FAILED.TXT=7\n"
                      "FAIL;frame_missing;0;full_floppy;F7.PCX"
                      "FAIL;loop_missing;0;full_floppy;L0.PCX"
                      "FAIL;argument_taken;0;full_floppy;REFUSED.TXT=abc\n-1\n"
                      "FAIL;taken_status_0;0;full_floppy;TAKEN.ST"
                      "FAIL;full_status_0;0;full_floppy;FULL.ST"
                      "FAIL;full_stdout;0;full_floppy;FULL.OUT=saved\n"
                      "FAIL;full_left;0;full_floppy;FULL.LFT=left\n"
                      "FAIL;taken_two_lines;0;full_floppy;TAKEN.SCR=MORPH: FRAME.PCX: taken\nagain\nC:\\>\n"
                      "FAIL;full_silent;0;full_floppy;FULL.SCR=")
  list(GET case 0 verdict)
  list(GET case 1 name)
  list(GET case 2 how)
  list(GET case 3 floppy)
  list(GET case 4 change)
  set(drive ${WORK_DIR}/drives/${name})
  file(MAKE_DIRECTORY ${drive})
  foreach(entry IN LISTS whole_run change)
    if(entry MATCHES "^([A-Z0-9.]+)=(.*)$")
      file(WRITE ${drive}/${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    elseif(NOT entry STREQUAL "")
      file(REMOVE ${drive}/${entry})
    endif()
  endforeach()
  ending(end ${how})
  set(dosbox ${WORK_DIR}/dosbox_${name})
  fake(${dosbox} "folder=$(dirname \"$2\")\ncp -R ${drive}/. \"$folder/c/\"\n${end}")
  expect(${verdict} run_frames.${name} ${run_frames} -DDOSBOX=${dosbox}
         -DPROGRAM=${WORK_DIR}/files/MORPH.COM -DSCREEN=${WORK_DIR}/files/SCREEN.COM
         "-DFRAMES=3\;7" "-DLOOPS=2 1" -DFULL_FLOPPY=${WORK_DIR}/files/${floppy}
         -DWORK_DIR=${WORK_DIR}/run_frames.${name}/run)
endforeach()

# ---- run_program.cmake, given a prefix whose bin/vertex-tables is a script
# that copies the tables of a folder here, says what it is told and exits as
# told, and whose installed headers are those tables or one other.
set(run_program ${SOURCE_DIR}/tests/install/run_program.cmake)
set(tables ${WORK_DIR}/tables)
foreach(name flat cylinder sphere torus)
  file(WRITE ${tables}/${name}.h "short ${name}[] = {1, 2, 3};\n")
endforeach()
file(WRITE ${WORK_DIR}/other/sphere.h "short sphere[] = {1, 2, 4};\n")
#      verdict name               copies from  says             ends   installed
foreach(case IN ITEMS "PASS;writes_tables;tables;;0;tables"
                      "FAIL;exit_status;tables;;1;tables"
                      "FAIL;killed;tables;;signal;tables"
                      "FAIL;stdout;tables;echo done;0;tables"
                      "FAIL;stderr;tables;echo done >&2;0;tables"
                      "FAIL;writes_other;other;;0;tables"
                      "FAIL;installed_other;tables;;0;other"
                      "FAIL;no_program;;;0;tables")
  list(GET case 0 verdict)
  list(GET case 1 name)
  list(GET case 2 from)
  list(GET case 3 says)
  list(GET case 4 how)
  list(GET case 5 installed)
  set(prefix ${WORK_DIR}/prefix_${name})
  file(MAKE_DIRECTORY ${prefix}/bin)
  file(COPY ${tables}/ DESTINATION ${prefix}/include/vertex-tables)
  if(installed STREQUAL "other")
    file(COPY_FILE ${WORK_DIR}/other/sphere.h ${prefix}/include/vertex-tables/sphere.h)
  endif()
  if(NOT from STREQUAL "")
    ending(end ${how})
    fake(${prefix}/bin/vertex-tables
         "cp ${tables}/*.h .\ncp ${WORK_DIR}/${from}/sphere.h .\n${says}\n${end}")
  endif()
  expect(${verdict} run_program.${name} ${run_program} -DPREFIX=${prefix}
         -DWORK_DIR=${WORK_DIR}/run_program.${name}/run -DTABLES_DIR=${tables})
endforeach()

# ---- man_page.cmake, given a groff that says what it is told and exits as
# told, on a page whose title line names the version and CHANGELOG's date, or
# another.
set(man_page ${SOURCE_DIR}/tests/install/man_page.cmake)
file(WRITE ${WORK_DIR}/CHANGELOG.md "# Changes\n\n## 1.2.3 (2026-05-04)\n\n## 1.2.2 (2026-01-02)\n")
set(title_line ".TH VERTEX-TABLES 1 2026-05-04 \"vertex-tables 1.2.3\" \"User Commands\"")
#      verdict name         says                      ends    title's date
foreach(case IN ITEMS "PASS;silent;;0;2026-05-04" "FAIL;exit_status;;1;2026-05-04"
                      "FAIL;killed;;signal;2026-05-04"
                      "FAIL;warns;echo 'warning: bad' >&2;0;2026-05-04"
                      "FAIL;prints;echo text;0;2026-05-04" "FAIL;older_date;;0;2026-01-02")
  list(GET case 0 verdict)
  list(GET case 1 name)
  list(GET case 2 says)
  list(GET case 3 how)
  list(GET case 4 date)
  set(prefix ${WORK_DIR}/man_${name})
  string(REPLACE "2026-05-04" "${date}" title "${title_line}")
  file(WRITE ${prefix}/share/man/man1/vertex-tables.1 "${title}\n.SH NAME\n")
  ending(end ${how})
  fake(${WORK_DIR}/groff_${name} "${says}\n${end}")
  expect(${verdict} man_page.${name} ${man_page} -DPREFIX=${prefix} -DGROFF=${WORK_DIR}/groff_${name}
         -DVERSION=1.2.3 -DCHANGELOG=${WORK_DIR}/CHANGELOG.md)
endforeach()

# ---- page_copies.cmake, given a page that holds a file's text under its
# marker, and pages that hold it otherwise.
set(page_copies ${SOURCE_DIR}/tests/own-screen/page_copies.cmake)
file(WRITE ${WORK_DIR}/source/shown.c "#define SHOWN\n#define LINES\n")
set(fence "```")
#      verdict name            the page
foreach(case IN ITEMS "PASS;copied;<!-- shown.c -->\n${fence}c\n#define SHOWN\n#define LINES\n${fence}\n"
                      "FAIL;differs;<!-- shown.c -->\n${fence}c\n#define SHOWN\n#define LINE\n${fence}\n"
                      "FAIL;no_marker;${fence}c\n#define SHOWN\n#define LINES\n${fence}\n"
                      "FAIL;no_block;<!-- shown.c -->\n#define SHOWN\n#define LINES\n"
                      "FAIL;unclosed;<!-- shown.c -->\n${fence}c\n#define SHOWN\n#define LINES\n")
  list(GET case 0 verdict)
  list(GET case 1 name)
  list(GET case 2 text)
  file(WRITE ${WORK_DIR}/page_${name}.md "# A page\n\n${text}\nThe end.\n")
  expect(${verdict} page_copies.${name} ${page_copies} -DPAGE=${WORK_DIR}/page_${name}.md
         -DSOURCE_DIR=${WORK_DIR}/source -DFILES=shown.c)
endforeach()

if(failures)
  list(LENGTH failures count)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${count} cases judged wrongly:\n${failures}")
endif()
message(STATUS "every script judged each of its cases by its exit status")
