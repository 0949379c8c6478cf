// A board and its nails.
#include "kit.inc"
#include "board.inc"
#declare Shown = object { BoardNails rotate y * 20 };
ItemView(Shown, Shown, 0, 45, 0.9)
