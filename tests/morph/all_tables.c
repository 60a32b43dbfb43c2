/* The morph check over all four tables, for machines whose memory holds them
   all at once. */
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "morph_check.h"

int main(void) {
  check_begin();
  check_table("flat", flat, sizeof flat);
  check_table("cylinder", cylinder, sizeof cylinder);
  check_table("sphere", sphere, sizeof sphere);
  check_table("torus", torus, sizeof torus);
  check_pair("flat", flat, "cylinder", cylinder);
  check_pair("cylinder", cylinder, "sphere", sphere);
  check_pair("sphere", sphere, "torus", torus);
  check_pair("torus", torus, "flat", flat);
  check_limits();
  return check_end();
}
