// The drawing's consumer compiled as C++: wireframe.h's declarations must
// name the C library's definitions, which links only within extern "C".
#include "wireframe_consumer.c"
