// The lantern in the viewer. Door: 0 shut, 1 open. Lit: 1 the candle is in and burning.
// Layer: 0 the lantern; 1 only the glass chimney over the candle, which lies over the game's flame.
// With the door open and lit, the flame is the game's own (its base pinned at the wick).
#include "kit.inc"
#include "lantern.inc"
#ifndef (Door) #declare Door = 0; #end
#ifndef (Lit) #declare Lit = 0; #end
#ifndef (Layer) #declare Layer = 0; #end
#declare Yaw = -28; #declare Tilt = 14;
#declare Chimney = union {
  difference { cylinder { y * 0.1, y * 0.165, 0.022 } cylinder { y * 0.098, y * 0.17, 0.0205 } material { LanternGlass } }
  difference { cylinder { y * 0.093, y * 0.1, 0.024 } cylinder { y * 0.09, y * 0.11, 0.0195 } texture { OldBrass } }
};
#declare Shown = union {
  #if (Layer = 1)
    object { Chimney }
    object { Lantern(Door * 110) no_image }
  #else
    object { Lantern(Door * 110) }
    #if (Lit) object { LanternCandle } #if (!Door) object { Chimney } #end #end
    #if (Lit & !Door) object { Flame(0.024) translate LanternCandleTip - y * 0.006 } #end
  #end
};
#if (!Icon) #declare PinPoint = LanternCandleTip - y * 0.006; #declare PinAt = <99.5, 104>; #end
ItemView(Shown, object { Lantern(110) }, Yaw, Tilt, (Icon ? 0.9 : 0.74))
#if (Lit & Layer = 0)
  light_source { ViewPoint(LanternCandleTip + y * 0.012, Yaw, Tilt), srgb <1, 0.68, 0.35> * 0.9
    fade_distance 0.06 fade_power 2 }
#end
