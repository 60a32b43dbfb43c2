/* The four tables, from the headers as they are, in flash: each header's
   short taken as const __flash short, avr-gcc's named address space for
   flash (GNU C), so the C start-up copies nothing to RAM, and each array
   under the library's name for it, which no sketch's own flat meets.
   VertexTables.h declares them for C and C++ alike; it is not included
   here, as its declarations name no address space. */
#define short const __flash short
#define flat vertexTablesFlat
#define cylinder vertexTablesCylinder
#define sphere vertexTablesSphere
#define torus vertexTablesTorus
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
