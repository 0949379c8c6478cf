// Wall A of the attic: the stairs down, the table with the projector, the ink on the floor.
// Light: 0 dark, 1 the carried flame, 2 the projector's beam, 3 the beam through the film.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#include "attic.inc"

#switch (View)
  #case (0) PicCamera(<0, 1.4, -1.0>, <0, 1.05, AtA>, 66) #break
#end

object { Attic }
AtticLight()
AtticBeam()
