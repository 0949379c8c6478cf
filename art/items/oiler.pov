// The oil can, spout to the right.
#include "kit.inc"
#include "oiler.inc"
ItemView(Oiler, Oiler, -20, 14, 0.88)
