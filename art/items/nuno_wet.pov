// The rag, soaked.
#include "kit.inc"
#include "cloth.inc"
#declare Shown = object { Rag(1) };
ItemView(Shown, Shown, 15, 45, 0.85)
