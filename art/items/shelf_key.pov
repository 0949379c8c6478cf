// The small brass shelf key.
#include "kit.inc"
#include "keys.inc"
#declare Shown = object { ShelfKey rotate y * -30 };
ItemView(Shown, Shown, 0, 50, 0.88)
