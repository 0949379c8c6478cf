// Wall B of the main room and its close-ups: one set, a camera for each view.
// View: 0 the wall.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#include "main_room.inc"

#switch (View)
  #case (0) WallCamera(2) #break
#end

object { MainRoom }
MainLights()
