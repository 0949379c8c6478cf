// The hemp sack. State: 0 empty and torn, 1 empty and sewn up, 2 full of sand and tied.
#include "kit.inc"
#include "sack.inc"
#ifndef (State) #declare State = 0; #end
// the tear (or its seam) thrown onto the sack's front, low on its left
#macro TearOn(Tex)
  texture { pigment { image_map { png Tex interpolate 2 once } } finish { diffuse 0.9 }
            scale <0.3, 0.2, 1> translate <-0.2, (State = 2 ? 0.03 : -0.02), 0> }
#end
#declare Shown = union {
  #if (State = 2)
    object { SackFull Hemp(C_Hemp) }
    object { SackTie RopeTexture(C_Hemp * 0.8) }
  #else
    object { SackEmpty Hemp(C_Hemp)
      #if (State = 0) TearOn("tex/sack_tear.png") #else TearOn("tex/sack_sewn.png") #end }
  #end
};
// the empty sack is seen a little from above, so that its open mouth shows
ItemView(Shown, Shown, 10, (State = 2 ? 10 : 24), 0.9)
