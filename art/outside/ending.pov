// The ending: out of the house at last, on the cliff path, looking over the sea to the two
// lighthouses. Sky 0 the storm, 1 it breaks up, 2 dawn; the caption lies over the upper middle.
#include "kit.inc"
#include "exterior.inc"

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

#declare Eye = <1, fLand(1, 27) + 1.7, 27>;
AimCamera(Eye, (LampLeft + LampRight) / 2, 290 * PicW / 480, 172 * PicH / 320, 46)
Exterior()
// the fence of the cliff path leads the eye out to the lighthouses
CliffFence(Eye * <1, 0, 1> + <-2.2, 0, 2.5>, Eye * <1, 0, 1> + <-12, 0, 60>, 3.2)
