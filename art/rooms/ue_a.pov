// Wall A of the attic and its close-ups: the stairs down, the table with the projector, the ink on
// the floor, the locker by wall B. Light: 0 dark, 1 the carried flame, 2 the projector's beam,
// 3 through the film. View: 0 the wall, 1 the projector's front, 2 its top, 3 its wheel lock,
// 4 the ink on the floor, 5 the stairs down.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#include "attic.inc"
#ifndef (F1x) #declare F1x = -0.3; #end #ifndef (F1y) #declare F1y = 0.4; #end #ifndef (F1z) #declare F1z = -1.0; #end #ifndef (Ang1) #declare Ang1 = 44; #end
#declare From1 = <F1x, F1y, F1z>;
#ifndef (F2x) #declare F2x = -0.2; #end #ifndef (F2y) #declare F2y = 0.65; #end #ifndef (F2z) #declare F2z = -0.3; #end #ifndef (Ang2) #declare Ang2 = 60; #end
#declare From2 = <F2x, F2y, F2z>;

#switch (View)
  // standing back by wall C, a little right, looking down at the stairs and the table
  #case (0) PicCamera(<0.5, 1.6, -1.6>, <0.5, 1.6 - 5 * tan(radians(12)), 3.4>, 64) #break
  // before the table, a little left and above: the slide holder by the lens, the lid at the right
  #case (1) AbPin(ProjPoint(From1), ProjPoint(ProjKey), 314, 153, Ang1) #break
  // over the top from the front right: the lid, the chamber under it, the wheel lock behind
  #case (2) AbPin(ProjPoint(From2), ProjPoint(ProjCandle + CandleWick / ProjScale), 212, 92, Ang2) #break
  // face to the wheel lock's window
  #case (3) AbPin(ProjPoint(ProjLock) + <0, 0.22, -0.72>, ProjPoint(ProjLock), 243, 140, 31) #break
  // down at the ink on the boards
  #case (4) AbPin(InkAt + <-0.08, 0.55, -0.32>, InkAt, 245, 150, 60) #break
  // at the head of the stairs, looking down them
  #case (5) AbPin(<(WellX0 + WellX1) / 2 + 0.2, 1.55, WellZ0 - 0.55>, <(WellX0 + WellX1) / 2, -0.4, WellZ0 + 0.5>, 245, 150, 64) #break
#end

object { Attic }
AtticLight()
AtticBeam()
#if (View > 0) CloseLight(CamD) #end

#if (Draft)
  ShowAt("slide", ProjPoint(ProjFilm))
  ShowAt("lid", ProjPoint(<0.07, 0.3, -0.1>))
  ShowAt("key", ProjPoint(ProjKey))
  ShowAt("wick", ProjPoint(ProjCandle + CandleWick / ProjScale))
  ShowAt("lock", ProjPoint(ProjLock))
  ShowAt("photo", PhotoAt)
  ShowAt("lidl", ProjPoint(<0.036, 0.3, -0.114>))
  ShowAt("lidr", ProjPoint(<0.16, 0.3, 0.108>))
  ShowAt("lidf", ProjPoint(<0.16, 0.3, -0.114>))
#end
