// Two more close-ups of the roof, from the same set as its walls (rooms/x.pov), lit by the lantern
// held low on the right. View: 0 the chimney's pot from above, where the smoke comes out;
// 1 the gutter's outlet over the door, where the leader takes the water down to the barrel.
#include "kit.inc"
#ifndef (View) #declare View = 0; #end
#declare Light = 1;
#include "exterior.inc"
#include "roof.inc"

#declare Eye = HousePoint(RoofEye);
// the outlet of the hood's gutter, as the hood lays it out
#declare GutterOut = HousePoint(<DoorX + 0.2, HoodTop - 0.14, HoodZ0 - 0.08>);

#switch (View)
  #case (0)
    // leaning out over the ridge towards the chimney: its pot seen from above, the mouth dark
    #declare Pot = ChimneyMouth;
    AimCamera(Pot + vrotate(<-0.55, 0, 0>, y * HouseYaw) + <0, 0.95, 0> + vnormalize(Eye - Pot) * <0.6, 0, 0.6>, Pot, 214 * PicW / 480, 142 * PicH / 320, 58)
  #break
  #case (1)
    // up at the eave over the door: the gutter's end, its outlet and the leader going down
    AimCamera(Eye + (GutterOut - Eye) * 0.5 + <0, 0.1, 0>, GutterOut, 250 * PicW / 480, 130 * PicH / 320, 56)
  #break
#end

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
