# The installed vertex-tables package:
#   vertex_tables::headers        the four headers, #include "sphere.h"
#   vertex_tables::morph          the blend, #include "morph.h", with the headers
#   vertex_tables::wireframe      what every screen's drawing takes,
#                                 #include "wireframe.h", with the blend
#   vertex_tables::vertex-tables  the program, to make the tables in a build
include(${CMAKE_CURRENT_LIST_DIR}/vertex_tablesTargets.cmake)
