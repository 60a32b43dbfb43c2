/* wireframe.h: what every screen's drawing of the morph takes: the loop's
   schedule (which blend a frame shows, and how far it has turned), the four
   tables in the loop's order, the sine of the turn and the grid's edges as
   chains of lines. C89, right where int has 16 bits, and C++.

   Usage, for frame n of the loop:
     #include "cylinder.h"                  the four tables, once in a program
     #include "flat.h"
     #include "sphere.h"
     #include "torus.h"
     #include "wireframe.h"
     #include "camera.h"                    the camera, with the screen's camera_screen.h
     static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};
     short vertices[VERTEX_TABLES_LENGTH];
     struct camera_point points[VERTEX_TABLES_VERTICES];
     struct moment m;
     schedule_moment(&m, n);                the blend m.from to m.to at m.t,
                                            turned m.yaw steps
     morph_table(vertices, tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, m.t);
     camera_project(points, vertices, VERTEX_TABLES_VERTICES, (unsigned int)m.yaw);
                                            each vertex turned, tilted and seen in
                                            perspective, to its pixel points[v]
     for (k = 0; k < WIREFRAME_CHAIN_KINDS; ++k)      each line, as edges.h says
       for (c = 0; c < wireframe_chains[k].chains; ++c)
         for (i = 0; i < wireframe_chains[k].links; ++i)
           the line from point v to point v + wireframe_chains[k].link_step,
           v = c * wireframe_chains[k].chain_step + i * wireframe_chains[k].link_step

   What to compile with it, by compiler: the headers are in
   include/vertex-tables/ once installed, the blend's sources in
   share/vertex-tables/morph/ ($M, morph.h says which each compiler takes)
   and these in share/vertex-tables/wireframe/ (wireframe/ in the source),
   here $W, the camera's camera.c, camera_8086.c, camera_z80.s and
   camera_6502.s among them. The camera's tables are made for the screen
   on the build machine first, into a folder of the program's, here s/,
   by the install's
   libexec/vertex-tables/camera-tables ($T; pkg-config --variable=cameratables
   vertex-tables-wireframe names it), then built with the camera:
     $T <width> <height> <centre x> <centre y> <focal x> <focal y>
        s/camera_tables.c s/camera_screen.h
     any C or C++ compiler  the portable C, every .c of $W, or the library:
                            cc -I include/vertex-tables -I s program.c $W/[a-z]*.c
                               s/camera_tables.c $M/morph.c
                            cc -I s program.c $W/camera*.c s/camera_tables.c
                               $(pkg-config --cflags --libs vertex-tables-wireframe)
                            CMake, installed as in the source, the camera-tables run
                            at build time (cmake/modules/camera_tables.cmake):
                              find_package(vertex_tables 1 CONFIG REQUIRED)
                              target_link_libraries(program PRIVATE vertex_tables::wireframe)
                              vertex_tables_camera_tables(program SCREEN <width> <height>
                                CENTRE <x> <y> FOCAL <across> <down>)
     cc65 (6502)            each object lands beside its source: the sources copied first
                            to a folder of the program's, here w/:
                            cp $W/[a-z]*.c $M/morph_6502.s $W/camera_6502.s w/
                            cl65 -t sim6502 -I include/vertex-tables -I s program.c
                                 w/[a-z]*.c s/camera_tables.c w/morph_6502.s
                                 w/camera_6502.s
     SDCC (Z80)             one C file at a time, in a folder of their own, here z/, and
                            the blend's machine code linked last:
                            for c in $W/[a-z]*.c s/camera_tables.c; do
                              sdcc -mz80 -c -I include/vertex-tables -I s -o z/ $c; done
                            sdcpp -P -w -I s $W/camera_z80.s -o z/camera_z80.s
                            sdasz80 -plosgff z/camera_z80.rel z/camera_z80.s
                            sdasz80 -plosgff morph_z80.rel $M/morph_z80.s
                            sdcc -mz80 -I include/vertex-tables -I s program.c
                                 z/[a-z]*.rel morph_z80.rel
     avr-gcc (with mul)     8 KiB of RAM hold two of the tables: a sketch takes all four
                            from flash through the Arduino library, which holds these files:
                            avr-gcc -mmcu=atmega2560 -Os -I include/vertex-tables -I s
                                    program.c $W/[a-z]*.c s/camera_tables.c $M/morph.c
                                    $M/morph_avr.S
     bcc (16-bit DOS)       const defined away, as bcc's C library's headers do, and each
                            folder joined to its -I, two of the four it takes:
                            bcc -Md -ansi -Dconst= -Iinclude/vertex-tables -Is
                                -o PROGRAM.COM program.c $W/[a-z]*.c s/camera_tables.c
                                $M/morph.c */
#ifndef WIREFRAME_H
#define WIREFRAME_H

#include "edges.h"
#include "morph.h"

/* The headers with no linkage of their own say. */
#ifdef __cplusplus
extern "C" {
#endif

#include "schedule.h"
#include "sine.h"

#ifdef __cplusplus
}
#endif

#endif
