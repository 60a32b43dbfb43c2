/* The consumer's tables: each table's header in this one file of the program,
   after vertex_tables.h, whose declarations each definition must match. */
#include "vertex_tables.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
