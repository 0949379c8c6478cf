// The title: the house from the coast path above it, at night in the downpour. The smoke that the
// game lets rise sits at (370, 150), so the chimney's mouth is put there.
#include "kit.inc"
#include "exterior.inc"

// A camera at From that puts the point P at picture point (X, Y).
#macro AimCamera(From, P, X, Y, Angle)
  #local F = PicW / 2 / tan(radians(Angle / 2));
  #local T = P;
  #for (Pass, 1, 4)
    #local A0 = vnormalize(T - From);
    #local R0 = vnormalize(vcross(y, A0));
    #local U0 = vcross(A0, R0);
    #local D = vdot(P - From, A0);
    #local Px = PicW / 2 + F * vdot(P - From, R0) / D;
    #local Py = PicH / 2 - F * vdot(P - From, U0) / D;
    #local T = T - R0 * (X - Px) / F * D + U0 * (Y - Py) / F * D;
  #end
  PicCamera(From, T, Angle)
#end

#declare Eye = <-0.5, fLand(-0.5, 2) + 2.4, 2>;
AimCamera(Eye, ChimneyMouth, 370 * PicW / 480, 150 * PicH / 320, 60)
Exterior()
#declare Streaks = (Draft ? 400 : 1400);
#if (Rain) RainStreaks(Streaks, 1.5, 14, 1) #end
