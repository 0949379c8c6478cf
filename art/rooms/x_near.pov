// The roof's close-ups, from the same set as its walls (rooms/x.pov). View:
// 0 the headland through the telescope's eyepiece; 1 the moon through it; 2 the barrel from above;
// 3 under the barrel, its lever and plate; 4 the telescope's stand; 5 the chimney from above;
// 6 the gutter's outlet.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#if (View = 0) #declare LampGlow = 0.5; #end
#include "exterior.inc"
#include "telescope.inc"
#include "roof.inc"

#declare Eye = HousePoint(RoofEye);

// Where point P falls in a picture seen from From towards T with angle A.
#macro Project(From, T, A, P)
  #local F = PicW / 2 / tan(radians(A / 2));
  #local A0 = vnormalize(T - From);
  #local R0 = vnormalize(vcross(y, A0));
  #local U0 = vcross(A0, R0);
  #local D = vdot(P - From, A0);
  <PicW / 2 + F * vdot(P - From, R0) / D, PicH / 2 - F * vdot(P - From, U0) / D>
#end
// The target that puts P at (X, Y), as AimCamera finds it.
#macro AimTarget(From, P, X, Y, A)
  #local F = PicW / 2 / tan(radians(A / 2));
  #local T = P;
  #for (Pass, 1, 5)
    #local A0 = vnormalize(T - From);
    #local R0 = vnormalize(vcross(y, A0));
    #local U0 = vcross(A0, R0);
    #local D = vdot(P - From, A0);
    #local T = T - R0 * (X - (PicW / 2 + F * vdot(P - From, R0) / D)) / F * D + U0 * (Y - (PicH / 2 - F * vdot(P - From, U0) / D)) / F * D;
  #end
  T
#end

#switch (View)
#case (0)
  // The eyepiece: the left lamp and the right one where the game fades their halos in, 120 points
  // apart. The angle is found from the two lamps; the right tower is nudged up the few metres
  // that its lower lamp would otherwise lie under the left one's line.
  #declare SX = PicW / 480; #declare SY = PicH / 320;
  #declare Ang = 27;
  #for (Pass, 1, 6)
    #declare T = AimTarget(Eye, LampLeft, 196.6 * SX, 143.3 * SY, Ang);
    #declare PR = Project(Eye, T, Ang, LampRight);
    #declare Ang = 2 * degrees(atan(tan(radians(Ang / 2)) * (PR.x - 196.6 * SX) / (120 * SX)));
  #end
  #declare T = AimTarget(Eye, LampLeft, 196.6 * SX, 143.3 * SY, Ang);
  PicCamera(Eye, T, Ang)
  #declare NewRight = CamEye + vnormalize(PicRay(316.6 * SX, 143.3 * SY)) * vlength(LampRight - CamEye);
  #declare RightTower = NewRight - HeadAt - y * (LampHeight - 2 + 1.5);
  object { SkyDome }
  SkyLight()
  // six hundred metres of rain: the far shore sinks into it
  fog { fog_type 2 distance 900 color srgb <0.1, 0.12, 0.16> fog_offset SeaY + 25 fog_alt 12 }
  object { Sea }
  object { Land }
  union {
    object { HeadRock }
    object { Lighthouse(LampHeight) translate <-45, 7, 10> }
    object { Lighthouse(LampHeight - 2) translate RightTower }
    object { HeadCottage }
    // the keepers' windows, a little warmth between the towers
    #for (I, 0, 2) box { <-16 + I * 4, 6.5, -6.05>, <-14.8 + I * 4, 8, -6.01> pigment { srgb <1, 0.75, 0.45> * 0.8 } finish { emission 1 diffuse 0 } } #end
    translate HeadAt
  }
#break
#end
