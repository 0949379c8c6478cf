// Wall A of the attic: the stairs down, the table with the projector, the ink on the floor, the
// locker by wall B. Light: 0 dark, 1 the carried flame, 2 the projector's beam, 3 through the film.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#include "attic.inc"

#switch (View)
  // standing back by wall C, a little right, looking down at the stairs and the table
  #case (0) PicCamera(<0.5, 1.6, -1.6>, <0.5, 1.6 - 5 * tan(radians(12)), 3.4>, 64) #break
#end

object { Attic }
AtticLight()
AtticBeam()
