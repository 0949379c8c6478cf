// A folded rag.
#include "kit.inc"
#include "cloth.inc"
#declare Shown = object { Rag(0) };
ItemView(Shown, Shown, 15, 45, 0.85)
