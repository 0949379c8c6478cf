// Close-up of the pinhole in the box's lid; the needle comes down into it from above.
// Layer: 0 the lid's top; 1 only the near lip of the hole, which lies over the needle.
// The hole is pinned to the point where the game's needle ends.
#include "kit.inc"
#include "box.inc"
#ifndef (Layer) #declare Layer = 0; #end
#declare Lid = object { BoxLid rotate x * 0 translate <0, BoxH, BoxD / 2> };
#declare Hole = BoxHole + <0, BoxH + 0.022, BoxD / 2 - 0.065>;
#declare Near = plane { z, Hole.z };
#declare Shown = union {
  #if (Layer = 1) intersection { object { Lid } object { Near } } #else object { Lid } object { BoxBody } #end
};
#declare FitTo = intersection { object { Lid } box { Hole - <0.075, 0.1, 0.05>, Hole + <0.075, 0.1, 0.05> } };
#declare PinPoint = Hole; #declare PinAt = <135, 131>;
ItemView(Shown, FitTo, 0, 52, 1)
