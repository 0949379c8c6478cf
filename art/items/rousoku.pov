// The candle in its chamberstick. Lit = 1 draws the flame (the icon of the lit candle only: in the
// viewer the game's own flame burns at the wick, so the wick is pinned under it).
#include "kit.inc"
#include "candle.inc"
#ifndef (Lit) #declare Lit = 0; #end
#declare Shown = union { object { Candle } #if (Lit) object { Flame(0.038) translate CandleWick } #end };
#if (!Icon) #declare PinPoint = CandleWick; #declare PinAt = <122, 77>; #end
// the icon is framed on its flame too, or the flame is cut away at its top and the lit candle
// looks like the unlit one
ItemView(Shown, #if (Icon) Shown #else Candle #end, -15, 18, (Icon ? 0.82 : 0.58))
#if (Lit) light_source { ViewPoint(CandleWick + y * 0.015, -15, 18), srgb <1, 0.7, 0.4> * 0.6 fade_distance 0.05 fade_power 2 } #end
