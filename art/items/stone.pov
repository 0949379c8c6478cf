// One stone fragment alone, as it is found. K = 1 to 4.
#include "kit.inc"
#include "tablet.inc"
#ifndef (K) #declare K = 1; #end
#declare Shown = union { StoneFragment(K) rotate y * 8 };
ItemView(Shown, Shown, 0, 58, 0.86)
