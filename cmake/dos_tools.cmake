# The build machine's tools for 16-bit DOS, for MORPH.COM and the morph
# check alike: bcc and its assembler, as86; bcc's C library, a package of its
# own with its headers in bcc's lib folder; and DOSBox, which runs what they
# make. A test under DOSBox NEEDS dos_needs, and the packages dos_install.
find_program(VERTEX_TABLES_BCC bcc)
find_program(VERTEX_TABLES_AS86 as86)
if(VERTEX_TABLES_BCC)
  get_filename_component(bcc_bin ${VERTEX_TABLES_BCC} DIRECTORY)
  find_path(VERTEX_TABLES_ELKS_LIBC stdio.h PATHS ${bcc_bin}/../lib/bcc/include NO_DEFAULT_PATH)
endif()
find_program(VERTEX_TABLES_DOSBOX dosbox)
set(dos_needs VERTEX_TABLES_BCC VERTEX_TABLES_AS86 VERTEX_TABLES_ELKS_LIBC VERTEX_TABLES_DOSBOX)
set(dos_install "bcc, bin86, elks-libc and dosbox")
