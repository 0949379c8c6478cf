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

// The roof around a close-up, lit by the lantern held low on the right.
#macro RoofWorld()
  object { SkyDome }
  SkyLight()
  object { Land }
  object { Sea }
  object { Headland }
  object { Yard }
  LighthouseGlow(0.9)
  object { RoofHouse }
  HouseLights(1)
  light_source { CamEye - CamUp * 0.3 + CamRight * 0.25 + CamAhead * 0.1, srgb <1, 0.74, 0.44> * 1.5
    fade_distance 0.9 fade_power 2
    #if (!Draft) area_light CamRight * 0.08, CamUp * 0.08, 3, 3 adaptive 1 jitter circular orient #end }
#end
// A point of the barrel's own frame in the world.
#macro AtBarrel(P) HousePoint(BarrelAt + P) #end
#declare Pivot = TapAt + TapN * 0.06;

#switch (View)
#case (2)
  // The barrel from above and in front: the lid with the bit on it, the tap low on the right.
  #ifndef (BA) #declare BA = 55; #end
  #ifndef (BH) #declare BH = 0.7; #end
  #declare Dir = <cos(radians(TapA - BA)), 0, sin(radians(TapA - BA))>;
  #ifndef (BD) #declare BD = 1.2; #end
  AimCamera(AtBarrel(Dir * BD + y * (BarrelH + BH)), AtBarrel(Pivot), 312 * PicW / 480, 190 * PicH / 320, 46)
  #debug concat("bit at ", vstr(2, Project(CamEye, CamEye + CamAhead, 46, AtBarrel(<0.11, BarrelH + 0.014, 0.1>)), ",", 0, 1), "\n")
  RoofWorld()
#break
#case (3)
  // Under the lid, face to the tap: the lever in the middle, the valves' plate at its left.
  #declare Dir = <cos(radians(TapA - 12)), 0, sin(radians(TapA - 12))>;
  AimCamera(AtBarrel(Dir * 0.8 + y * (TapY + 0.08)), AtBarrel(Pivot), 215 * PicW / 480, 132 * PicH / 320, 54)
  RoofWorld()
#break
#case (4)
  // The stand from the walk, a little above its cradle: the glass lies over the top when mounted,
  // its eyepiece towards the lower left; the badge on the column below.
  #declare Dir = vrotate(-z, y * (BadgeYaw + 22));
  AimCamera(HousePoint(StandAt + Dir * 0.75 + y * 1.72), HousePoint(StandAt + y * 1.46), 262 * PicW / 480, 58 * PicH / 320, 58)
  RoofWorld()
#break
#case (1)
  // The moon through the glass, caught in a tear of the cloud.
  #declare MoonDir = vnormalize(<-0.55, 0.32, 1>);
  PicCamera(Eye, Eye + MoonDir, 9)
  #declare MoonAt = Eye + MoonDir * 3000;
  object { SkyDome }
  sphere { MoonAt, 78
    texture { pigment { bozo turbulence 0.6 scale 22 color_map { [0 srgb <0.62, 0.62, 0.6>] [0.5 srgb <0.8, 0.8, 0.76>] [1 srgb <0.9, 0.9, 0.86>] } } normal { granite 0.12 scale 10 } finish { diffuse 1.1 ambient 0.04 } }
    texture { pigment { leopard turbulence 0.3 scale 9 color_map { [0 srgbt <0.45, 0.46, 0.46, 1>] [0.7 srgbt <0.45, 0.46, 0.46, 1>] [1 srgbt <0.5, 0.5, 0.5, 0.5>] } } finish { diffuse 1 } } }
  light_source { MoonAt + vrotate(-MoonDir, y * -60) * 10000 + y * 3000, srgb <1, 0.98, 0.92> * 1.4 }
  // the torn cloud in front of it, thin over the moon's face and thick round the tear
  disc { Eye + MoonDir * 2000, -MoonDir, 400 hollow no_shadow
    pigment { bozo turbulence 0.8 octaves 6 scale <40, 18, 40>
      color_map { [0.3 srgbt <0.2, 0.23, 0.3, 1>] [0.55 srgbt <0.32, 0.35, 0.42, 0.55>] [0.8 srgbt <0.42, 0.44, 0.5, 0.2>] [1 srgbt <0.5, 0.52, 0.58, 0.1>] } translate <13, 7, 0> }
    finish { emission 0.9 diffuse 0 } }
#break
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
