// The roof, from the walk on the ridge. View: 0 wall A (the chimney), 1 wall B (the barrel under the
// hood's gutter), 2 wall C (the door back in), 3 wall D (the sea, the moon and the telescope's stand).
// Layer=1 keeps only what stands in front of the drifting clouds, for the foreground pictures.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#include "exterior.inc"
#include "telescope.inc"
#include "roof.inc"

#declare Eye = HousePoint(RoofEye);
#switch (View)
  #case (0) AimCamera(Eye, ChimneyMouth, 106 * PicW / 480, 212 * PicH / 320, 62) #break
  #case (1) AimCamera(Eye, HousePoint(BarrelAt + <0.03, BarrelH, 0>), 300 * PicW / 480, 150 * PicH / 320, 62) #break
  #case (2) AimCamera(Eye, HousePoint(<DoorX, Wk + DoorH * 0.5, DoorZ>), 240 * PicW / 480, 150 * PicH / 320, 62) #break
  #case (3) AimCamera(Eye, HousePoint(StandAt + y * 1.5), 263 * PicW / 480, 122 * PicH / 320, 62) #break
#end

// What each view keeps in front of the clouds.
#declare FgChimney = (View = 0);
#declare FgHood = (View = 1);
#declare FgMast = (View = 3);
#macro Keep(On) #if (Layer & !On) no_image #end #end

object { SkyDome Keep(0) }
SkyLight()
object { Land Keep(0) }
object { Sea Keep(0) }
object { Headland Keep(0) }
object { Yard Keep(0) }
LighthouseGlow(0.9)
#if (!Layer) Beams(0.45) #end
union {
  object { Walls Keep(0) }
  object { Roof Keep(0) }
  object { Chimney Keep(FgChimney) }
  object { Planks Keep(0) }
  object { Rail Keep(FgMast) }
  object { Hood Keep(FgHood) }
  object { Door Keep(0) }
  object { Barrel Keep(0) }
  object { BarrelStand Keep(0) }
  object { TapValve Keep(0) }
  object { ValvePlate Keep(0) }
  #if (Bit) object { BitOnLid Keep(0) } #end
  object { TelescopeStand Keep(0) }
  object { Mast Keep(FgMast) }
  rotate y * HouseYaw translate HouseAt
}
HouseLights(1)
#if (Light = 1)
  // the lantern, held low on the right
  light_source { CamEye - CamUp * 0.45 + CamRight * 0.3 + CamAhead * 0.25, srgb <1, 0.74, 0.44> * 1.6
    fade_distance 1.3 fade_power 2
    #if (!Draft) area_light CamRight * 0.08, CamUp * 0.08, 3, 3 adaptive 1 jitter circular orient #end }
#end
