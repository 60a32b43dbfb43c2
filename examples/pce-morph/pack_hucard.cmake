# Packs MORPH.PCE with its README.txt and the licence into ZIP, in a folder
# vertex-tables-pce-morph-VERSION, the same bytes wherever and whenever it is
# packed: every member dated SOURCE_DATE_EPOCH by the packages' rule for the
# tree PROJECT_DIR, packed as every package's zip is.
#   cmake -DHUCARD=<MORPH.PCE> -DREADME=<README.txt> -DLICENSE=<file> -DVERSION=<x.y.z>
#         -DPROJECT_DIR=<source tree> -DZIP_PROGRAM=<zip> -DWORK_DIR=<scratch folder>
#         -DZIP=<file> -P pack_hucard.cmake
cmake_minimum_required(VERSION 3.25)

set(folder ${WORK_DIR}/vertex-tables-pce-morph-${VERSION})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${folder})
file(COPY ${HUCARD} ${README} ${LICENSE} DESTINATION ${folder})

include(${PROJECT_DIR}/cmake/package/pack_archive.cmake)
vertex_tables_pack_release_zip(${folder} ${ZIP} ${PROJECT_DIR} ${VERSION} ${ZIP_PROGRAM})
