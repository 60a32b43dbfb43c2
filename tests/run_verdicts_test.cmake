# The scripts that run a program on its machine, or a build's program, and
# decide a test by their exit status alone, each run on cases of its own with
# fakes, written here, of what it runs, which act as told. Each GROUPS names
# one: machines (cmake/machines/<machine>_run.cmake, through
# check_output.cmake), run_frames (tests/dos-morph/), run_program and
# man_page (tests/install/), page_copies (tests/own-screen/),
# generator_errors (tests/camera/), page_flips (tests/msx-morph/, through
# cmake/machines/msx_run.cmake), run_vtables, manual_sizes and linux_route
# (tests/dos-generator/) and package_version (tests/packaging/). Each script
# must exit zero where its fakes did what the real ones must, and not where
# a run failed, was killed or stopped, or left anything other than due.
#   cmake -DSOURCE_DIR=<tree> -DTABLES_DIR=<the build's tables> -DGROUPS=<group;...>
#         -DWORK_DIR=<scratch folder> -P run_verdicts_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
include(${SOURCE_DIR}/cmake/modules/shapes.cmake)
# What the fakes take for the program they run.
file(WRITE ${WORK_DIR}/program "")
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

# How a fake ends: its status, killed by a signal, or stopped at its limit.
function(ending variable how)
  if(how STREQUAL "signal")
    set(${variable} "kill -SEGV $$" PARENT_SCOPE)
  elseif(how STREQUAL "stopped")
    # Past the run's limit of 1 s, and holding none of its pipes.
    set(${variable} "exec sleep 5 > /dev/null 2>&1" PARENT_SCOPE)
  else()
    set(${variable} "exit ${how}" PARENT_SCOPE)
  endif()
endfunction()

# ---- The machines' run scripts, each with a simulator that prints "a" and
# "b" the way the real one shows a program's output, through
# check_output.cmake, which expects those two lines.
if("machines" IN_LIST GROUPS)
  set(check_output ${SOURCE_DIR}/cmake/scripts/check_output.cmake)
  file(WRITE ${WORK_DIR}/expected.txt "a\nb\n")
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
endif()

# ---- run_frames.cmake, given for DOSBox a script that leaves on drive C the
# files of a whole run of MORPH.COM (frames 3 and 7, one run of the loop)
# and exits as told; each failing case changes one file, FILE=TEXT writing
# it, FILE= removing it.
if("run_frames" IN_LIST GROUPS)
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
  fake(${WORK_DIR}/files/floppy_killed "echo > \"$1\"\nkill -SEGV $$")
  #      verdict name          DOSBox ends  floppy       one file changed
  foreach(case IN ITEMS "PASS;whole;0;full_floppy;"
                        "FAIL;dosbox_fails;1;full_floppy;"
                        "FAIL;dosbox_killed;signal;full_floppy;"
                        "FAIL;no_floppy;0;no_floppy;"
                        "FAIL;floppy_killed;0;floppy_killed;"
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
endif()

# ---- run_program.cmake, given a prefix whose bin/vertex-tables is a script
# that copies the tables of a folder here, says what it is told and exits as
# told, and whose installed headers are those tables or one other.
if("run_program" IN_LIST GROUPS)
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
endif()

# ---- man_page.cmake, given a groff that says what it is told and exits as
# told, on a page whose title line names the version and CHANGELOG's date, or
# another.
if("man_page" IN_LIST GROUPS)
  set(man_page ${SOURCE_DIR}/tests/install/man_page.cmake)
  file(WRITE ${WORK_DIR}/CHANGELOG.md "# Changes\n\n## 1.2.3 (2026-05-04)\n\n## 1.2.2 (2026-01-02)\n")
  set(title_line ".TH VERTEX-TABLES 1 2026-05-04 \"vertex-tables 1.2.3\" \"User Commands\"")
  #      verdict name         says                      ends    title's date
  foreach(case IN ITEMS "PASS;silent;;0;2026-05-04" "FAIL;exit_status;;1;2026-05-04"
                        "FAIL;killed;;signal;2026-05-04"
                        "FAIL;warns;echo 'warning: bad' >&2;0;2026-05-04"
                        "FAIL;prints;echo text;0;2026-05-04" "FAIL;older_date;;0;2026-01-02"
                        "FAIL;no_page;;0;none")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 says)
    list(GET case 3 how)
    list(GET case 4 date)
    set(prefix ${WORK_DIR}/man_${name})
    string(REPLACE "2026-05-04" "${date}" title "${title_line}")
    file(MAKE_DIRECTORY ${prefix})
    if(NOT date STREQUAL "none")
      file(WRITE ${prefix}/share/man/man1/vertex-tables.1 "${title}\n.SH NAME\n")
    endif()
    ending(end ${how})
    fake(${WORK_DIR}/groff_${name} "${says}\n${end}")
    expect(${verdict} man_page.${name} ${man_page} -DPREFIX=${prefix} -DGROFF=${WORK_DIR}/groff_${name}
           -DVERSION=1.2.3 -DCHANGELOG=${WORK_DIR}/CHANGELOG.md)
  endforeach()
endif()

# ---- page_copies.cmake, given a page that holds a file's text under its
# marker, and pages that hold it otherwise.
if("page_copies" IN_LIST GROUPS)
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
endif()

# ---- generator_errors.cmake, given a camera-tables that answers each call
# as the real one must, its errors with status 1, and ones that err: an error
# that ends otherwise, says it on stdout or leaves a file; a right call that
# says something or ends otherwise, a header without one of its values, the
# word precision not refused.
if("generator_errors" IN_LIST GROUPS)
  set(generator_errors ${SOURCE_DIR}/tests/camera/generator_errors.cmake)
  set(camera_tables "\
  tables=\"$7\" width=\"$1\"
  refuse() { echo \"camera-tables: $1\" >&2; @error@; }
  [ $# -eq 8 ] || refuse 'usage: camera-tables <width> <height> <centre x> <centre y> <focal x> <focal y> <tables.c> <screen.h>'
  [ \"$1\" = wide ] && refuse \"width '$1' is not a whole number from 1 to 4096\"
  [ \"$5\" = 0 ] && refuse \"focal x '$5' is not a whole number from 1 to 4096\"
  [ \"$6\" = 5000 ] && refuse \"focal y '$6' is not a whole number from 1 to 4096\"
  [ \"$3\" = 320 ] && refuse \"the centre $3, $4 is not on the screen of $1 x $2\"
  case \"$7\" in */none/*) refuse \"$7: cannot be written\" ;; esac
  printf '/* the screen */\\n#define CAMERA_SCREEN_WIDTH %s\\n#define CAMERA_SCREEN_HEIGHT %s\\n' $1 $2 > \"$8\"
  printf '#define CAMERA_CENTRE_X %s\\n#define CAMERA_CENTRE_Y %s\\n' $3 $4 >> \"$8\"
  printf '#define CAMERA_FOCAL_X %s\\n#define CAMERA_FOCAL_Y %s\\n' $5 $6 >> \"$8\"
  printf '#if 0\\n' > \"$7\"
  [ \"$5\" = 123 ] && printf '#elif defined(CAMERA_PRECISION_WORD)\\n#error too long\\n' >> \"$7\"
  printf '#endif\\nconst unsigned int camera_reciprocal[1]\\n' >> \"$7\"
  @right@")
  #      verdict name             what is changed   into
  foreach(case IN ITEMS "PASS;as_due;;"
                        "FAIL;error_status_0;@error@;exit 0"
                        "FAIL;error_killed;@error@;kill -SEGV $$"
                        "FAIL;error_on_stdout;@error@;echo said\nexit 1"
                        "FAIL;error_two_lines;@error@;echo again >&2\nexit 1"
                        "FAIL;error_leaves_file;@error@;[ \"$width\" = wide ] && echo > \"$tables\"\nexit 1"
                        "FAIL;right_says;@right@;echo done"
                        "FAIL;right_killed;@right@;[ \"$5\" = 123 ] || kill -SEGV $$"
                        "FAIL;word_call_killed;@right@;[ \"$5\" != 123 ] || kill -SEGV $$"
                        "FAIL;header_without_focal;CAMERA_FOCAL_Y;CAMERA_FOCAL_V"
                        "FAIL;word_not_refused;#error too long;#warning too long")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 from)
    list(GET case 3 to)
    set(text "${camera_tables}")
    if(NOT from STREQUAL "")
      string(REPLACE "${from}" "${to}" text "${text}")
    endif()
    string(REPLACE "@error@" "exit 1" text "${text}")
    string(REPLACE "@right@" "exit 0" text "${text}")
    fake(${WORK_DIR}/camera_tables_${name} "${text}")
    expect(${verdict} generator_errors.${name} ${generator_errors}
           -DPROGRAM=${WORK_DIR}/camera_tables_${name} -DWORK_DIR=${WORK_DIR}/generator_errors.${name}/run)
  endforeach()
endif()

# ---- page_flips.cmake through msx_run.cmake, given an openMSX that counts
# the flips it is told and exits as told.
if("page_flips" IN_LIST GROUPS)
  set(page_flips ${SOURCE_DIR}/tests/msx-morph/page_flips.cmake)
  #      verdict name    flips  ends
  foreach(case IN ITEMS "PASS;every_frame;5;0" "FAIL;one_missed;4;0" "FAIL;one_more;6;0"
                        "FAIL;exit_status;5;1" "FAIL;killed;5;signal" "FAIL;silent;none;0"
                        "FAIL;stopped;5;stopped")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 flips)
    list(GET case 3 how)
    ending(end ${how})
    set(text "${end}")
    if(NOT flips STREQUAL "none")
      set(text "echo '${flips} page flips in 5 frames, each in the vertical blank'\n${end}")
    endif()
    fake(${WORK_DIR}/openmsx_${name} "${text}")
    expect(${verdict} page_flips.${name} ${page_flips} -DMSX_RUN=${SOURCE_DIR}/cmake/machines/msx_run.cmake
           -DOPENMSX=${WORK_DIR}/openmsx_${name} -DPROGRAM=${WORK_DIR}/program -DFRAMES=5
           -DTIMEOUT=1 -DWORK_DIR=${WORK_DIR}/page_flips.${name}/run)
  endforeach()
endif()

# ---- run_vtables.cmake, given for DOSBox a script that leaves on drive C
# what RUNERR.COM and VTABLES.COM leave for a case, and exits as told; each
# failing case changes what it leaves: FILE=TEXT writing a file, FILE
# removing it, rm:FILE removing it on drive C after the run; a table's text
# is @crlf@, the build's table with DOS's line ends, @lf@, with LF's, or
# @other@, with a number changed; tables:longer takes the tables from a copy
# of the build's with a line more in one.
if("run_vtables" IN_LIST GROUPS)
  set(run_vtables ${SOURCE_DIR}/tests/dos-generator/run_vtables.cmake)
  set(crlf "\r\n")
  set(left_tables "")
  foreach(run EMPTY ARGS)
    list(APPEND left_tables "${run}.ST=0${crlf}" "${run}.OUT=" "${run}.ERR=")
    foreach(table FLAT CYLINDER SPHERE TORUS)
      list(APPEND left_tables "${run}/${table}.H=@crlf@")
    endforeach()
  endforeach()
  set(left_folder_in_place "TAKEN.ST=255${crlf}" "TAKEN.OUT="
      "TAKEN.ERR=vertex-tables: torus.h: Access denied${crlf}" "TAKEN/FLAT.H=@crlf@"
      "TAKEN/CYLINDER.H=@crlf@" "TAKEN/SPHERE.H=@crlf@")
  set(no_handle "")
  foreach(table flat cylinder sphere torus)
    string(APPEND no_handle "vertex-tables: ${table}.h: Too many open files${crlf}")
  endforeach()
  # The build's tables with a line more in one: the same tables on both sides,
  # but not of the format's size.
  set(longer_tables ${WORK_DIR}/longer_tables)
  file(COPY ${TABLES_DIR}/ DESTINATION ${longer_tables} FILES_MATCHING PATTERN "*.h")
  file(APPEND ${longer_tables}/sphere.h "/* one line more */\n")
  set(left_handles_taken "HANDLES.ST=255${crlf}" "HANDLES.OUT=" "HANDLES.ERR=${no_handle}")
  #      verdict name                  case             DOSBox ends  changes
  foreach(case IN ITEMS "PASS;tables;tables;0;"
                        "FAIL;dosbox_fails;tables;1;"
                        "FAIL;dosbox_killed;tables;signal;"
                        "FAIL;status_1;tables;0;EMPTY.ST=1${crlf}"
                        "FAIL;status_lf;tables;0;ARGS.ST=0\n"
                        "FAIL;no_status;tables;0;ARGS.ST"
                        "FAIL;stdout;tables;0;EMPTY.OUT=done${crlf}"
                        "FAIL;stderr;tables;0;ARGS.ERR=vertex-tables: why${crlf}"
                        "FAIL;table_lf;tables;0;ARGS/SPHERE.H=@lf@"
                        "FAIL;table_missing;tables;0;EMPTY/TORUS.H"
                        "FAIL;table_other;tables;0;EMPTY/FLAT.H=@other@"
                        "FAIL;no_out;tables;0;EMPTY.OUT"
                        "FAIL;native_longer;tables;0;tables:longer"
                        "FAIL;no_such_case;no_such;0;"
                        "PASS;folder_in_place;folder_in_place;0;"
                        "FAIL;folder_gone;folder_in_place;0;rm:TAKEN/TORUS.H"
                        "FAIL;status_0;folder_in_place;0;TAKEN.ST=0${crlf}"
                        "FAIL;no_word;folder_in_place;0;TAKEN.ERR=vertex-tables: torus.h:${crlf}"
                        "FAIL;table_left_out;folder_in_place;0;TAKEN/CYLINDER.H"
                        "PASS;handles_taken;handles_taken;0;"
                        "FAIL;handles_file_made;handles_taken;0;HANDLES/FLAT.H=@crlf@"
                        "FAIL;handles_one_line;handles_taken;0;HANDLES.ERR=vertex-tables: flat.h: Too many open files${crlf}")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 what)
    list(GET case 3 how)
    list(GET case 4 change)
    set(drive ${WORK_DIR}/vtables_drives/${name})
    set(after "")
    set(tables_dir ${TABLES_DIR})
    if(change STREQUAL "tables:longer")
      set(change "")
      set(tables_dir ${longer_tables})
    endif()
    file(MAKE_DIRECTORY ${drive})
    foreach(entry IN LISTS left_${what} change)
      if(entry MATCHES "^rm:(.*)$")
        string(APPEND after "rm -r \"$folder/c/${CMAKE_MATCH_1}\"\n")
      elseif(entry MATCHES "^([A-Z0-9./]+)=(.*)$")
        set(file ${drive}/${CMAKE_MATCH_1})
        set(text "${CMAKE_MATCH_2}")
        if(text MATCHES "^@(crlf|lf|other)@$")
          set(form ${CMAKE_MATCH_1})
          string(REGEX MATCH "[A-Z]+[.]H$" table "${file}")
          string(REGEX REPLACE "[.]H$" "" table "${table}")
          string(TOLOWER "${table}" table)
          file(READ ${tables_dir}/${table}.h text)
          if(form STREQUAL "other")
            # The first 0 of the table's numbers a 1.
            string(REGEX REPLACE "([^0-9])0([^0-9])" "\\11\\2" text "${text}")
          endif()
          if(NOT form STREQUAL "lf")
            string(REPLACE "\n" "${crlf}" text "${text}")
          endif()
        endif()
        file(WRITE ${file} "${text}")
      elseif(NOT entry STREQUAL "")
        file(REMOVE ${drive}/${entry})
      endif()
    endforeach()
    ending(end ${how})
    set(dosbox ${WORK_DIR}/vtables_dosbox_${name})
    fake(${dosbox} "folder=$(dirname \"$2\")\ncp -R ${drive}/. \"$folder/c/\"\n${after}${end}")
    expect(${verdict} run_vtables.${name} ${run_vtables} -DDOSBOX=${dosbox}
           -DPROGRAM=${WORK_DIR}/program -DRUNERR=${WORK_DIR}/program -DTABLES_DIR=${tables_dir}
           -DCASE=${what} -DWORK_DIR=${WORK_DIR}/run_vtables.${name}/run)
  endforeach()
endif()

# ---- manual_sizes.cmake, given tables whose sizes, with a CR more for each
# LF, are worked out by hand: 3 + 1, 8 + 2, 6 + 3 and 1,231 + 1 bytes.
if("manual_sizes" IN_LIST GROUPS)
  set(manual_sizes ${SOURCE_DIR}/tests/dos-generator/manual_sizes.cmake)
  set(sized ${WORK_DIR}/sized_tables)
  string(REPEAT "0123456789" 123 long_line)
  file(WRITE ${sized}/flat.h "ab\n")
  file(WRITE ${sized}/cylinder.h "abcde\nf\n")
  file(WRITE ${sized}/sphere.h "x\ny\nz\n")
  file(WRITE ${sized}/torus.h "${long_line}\n")
  # Each case's manual is named after one that states the sizes right.
  file(WRITE ${WORK_DIR}/manual_first.txt "They have 4, 10, 9 and 1,232 bytes.\n")
  #      verdict name          what the manual says
  foreach(case IN ITEMS "PASS;stated;The files have 4, 10, 9 and 1,232 bytes."
                        "PASS;across_lines;The files have 4, 10,\n   9 and 1,232 bytes."
                        "FAIL;off_by_one;The files have 4, 10, 9 and 1,233 bytes."
                        "FAIL;without_cr;The files have 3, 8, 6 and 1,231 bytes."
                        "FAIL;twice;4, 10, 9 and 1,232 bytes. Again 4, 10, 9 and 1,232 bytes."
                        "FAIL;not_stated;The files are small.")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 text)
    file(WRITE ${WORK_DIR}/manual_${name}.txt "A manual.\n${text}\n")
    expect(${verdict} manual_sizes.${name} ${manual_sizes}
           "-DMANUALS=${WORK_DIR}/manual_first.txt\;${WORK_DIR}/manual_${name}.txt"
           -DTABLES_DIR=${sized})
  endforeach()
endif()

# ---- package_version_test.cmake, given for 1.2.3 version files that serve
# the requests the rule serves, and ones that serve more or fewer.
if("package_version" IN_LIST GROUPS)
  set(package_version ${SOURCE_DIR}/tests/packaging/package_version_test.cmake)
  #      verdict name        served when
  foreach(case IN ITEMS "PASS;the_rule;@major@ EQUAL 1 AND NOT @find@ VERSION_GREATER 1.2.3"
                        "FAIL;any;TRUE"
                        "FAIL;own_only;@find@ VERSION_EQUAL 1.2.3"
                        "FAIL;newer_minor;@major@ EQUAL 1"
                        "FAIL;older_major;NOT @find@ VERSION_GREATER 1.2.3")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 condition)
    string(REPLACE "@major@" "PACKAGE_FIND_VERSION_MAJOR" condition "${condition}")
    string(REPLACE "@find@" "PACKAGE_FIND_VERSION" condition "${condition}")
    file(WRITE ${WORK_DIR}/version_${name}.cmake "\
  set(PACKAGE_VERSION 1.2.3)
  if(${condition})
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
  else()
    set(PACKAGE_VERSION_COMPATIBLE FALSE)
  endif()
  ")
    expect(${verdict} package_version.${name} ${package_version} -DVERSION=1.2.3
           -DVERSION_FILE=${WORK_DIR}/version_${name}.cmake)
  endforeach()
endif()

# ---- linux_route.cmake, given a page whose block of sh makes dos-tables/
# from copies made here of the build's tables with DOS's line ends, or
# otherwise, and a C compiler, or one that fails.
if("linux_route" IN_LIST GROUPS)
  set(linux_route ${SOURCE_DIR}/tests/dos-generator/linux_route.cmake)
  foreach(form crlf lf)
    foreach(name IN LISTS VERTEX_TABLES_SHAPES)
      file(READ ${TABLES_DIR}/${name}.h text)
      if(form STREQUAL "crlf")
        string(REPLACE "\n" "\r\n" text "${text}")
      endif()
      file(WRITE ${WORK_DIR}/route_${form}/${name}.h "${text}")
    endforeach()
  endforeach()
  set(copies "mkdir -p dos-tables\ncp ${WORK_DIR}/route_crlf/*.h dos-tables/")
  #      verdict name            the commands                          compiler
  foreach(case IN ITEMS "PASS;as_given;@copies@;cc"
                        "FAIL;fails;@copies@\nexit 1;cc"
                        "FAIL;killed;@copies@\nkill -SEGV $$;cc"
                        "FAIL;stopped;@copies@\nexec sleep 5 > /dev/null 2>&1;cc"
                        "FAIL;second_run_fails;mkdir dos-tables\ncp ${WORK_DIR}/route_crlf/*.h dos-tables/;cc"
                        "FAIL;lf_tables;mkdir -p dos-tables\ncp ${WORK_DIR}/route_lf/*.h dos-tables/;cc"
                        "FAIL;one_missing;@copies@\nrm dos-tables/torus.h;cc"
                        "FAIL;capitals;@copies@\ncp dos-tables/flat.h dos-tables/FLAT.H;cc"
                        "FAIL;not_compiled;@copies@;false"
                        "FAIL;no_marker;@copies@;cc"
                        "FAIL;no_block;@copies@;cc")
    list(GET case 0 verdict)
    list(GET case 1 name)
    list(GET case 2 commands)
    list(GET case 3 compiler)
    string(REPLACE "@copies@" "${copies}" commands "${commands}")
    # The stopped case's commands are stopped at their limit of 1 s.
    set(timeout 30)
    if(name STREQUAL "stopped")
      set(timeout 1)
    endif()
    set(marker "<!-- dos-generator.linux-route -->\n")
    set(fence "```sh\n")
    if(name STREQUAL "no_marker")
      set(marker "")
    elseif(name STREQUAL "no_block")
      set(fence "```\n")
    endif()
    file(WRITE ${WORK_DIR}/route_${name}.md "# On Linux\n\n${marker}\n${fence}${commands}\n```\n")
    find_program(compiler_path ${compiler} NO_CACHE REQUIRED)
    expect(${verdict} linux_route.${name} ${linux_route} -DDOSBOX=${WORK_DIR}/bin/dosbox
           -DPROGRAM=${WORK_DIR}/program -DDOC=${WORK_DIR}/route_${name}.md
           -DTABLES_DIR=${TABLES_DIR} -DC_COMPILER=${compiler_path} -DTIMEOUT=${timeout}
           -DWORK_DIR=${WORK_DIR}/linux_route.${name}/run)
    unset(compiler_path)
  endforeach()
endif()

if(failures)
  list(LENGTH failures count)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${count} cases judged wrongly:\n${failures}")
endif()
message(STATUS "every script judged each of its cases by its exit status")
