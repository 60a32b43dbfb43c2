# vertex_tables_static_link: links a program statically where the toolchain
# can, as the generator and the benchmark's floor program are linked.
#
# The generator runs in every consumer's build and does little, so loading the
# shared C, maths and C++ libraries and binding their symbols at each start
# would cost more than all its work; linked statically it starts with neither.
# The check fails where static linking cannot work (no static C library, or
# the sanitizers' runtimes), and such a build links as usual. With
# VERTEX_TABLES_STATIC_LINK off, as a distribution that links its programs as
# usual sets it, nothing is tried.
add_library(vertex_tables_static_link INTERFACE)
if(VERTEX_TABLES_STATIC_LINK)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -static VERTEX_TABLES_CAN_LINK_STATIC)
  if(VERTEX_TABLES_CAN_LINK_STATIC)
    target_link_options(vertex_tables_static_link INTERFACE -static)
  endif()
endif()
