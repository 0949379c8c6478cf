// Close-up of the sack's tear, straight on: a point of this picture is a point of the cloth.
// Layer: 0 the tear; 1 the tear with the threaded needle laid in it, ready to sew;
// 10 + K only stitch K (1 to 8), each on its own, along the tear from left to right.
#include "kit.inc"
#include "needle.inc"
#ifndef (Layer) #declare Layer = 0; #end
#declare S = 0.3 / PicW;
#macro At(X, Y) <(X - PicW / 2) * S, (PicH / 2 - Y) * S, 0> #end
#declare T0 = <94.75, 111.5>; #declare T1 = <248.75, 78.5>;
camera { orthographic location <0, 0, -1> look_at 0 right x * 0.3 up y * 0.3 * PicH / PicW }
light_source { <-0.4, 0.5, -0.8>, srgb <1, 0.88, 0.72> * 1.2 #if (!Draft) area_light x * 0.2, y * 0.2, 5, 5 adaptive 1 orient circular #end }
light_source { <0.6, -0.2, -0.8>, srgb <0.55, 0.62, 0.8> * 0.35 shadowless }
Surroundings(0.4)
#declare ClothFace = box { <-0.2, -0.15, 0>, <0.2, 0.15, 0.01>
  Hemp(C_Hemp * 1.05)
  texture { pigment { image_map { png "tex/sack_tear.png" interpolate 2 } } finish { diffuse 0.9 }
            scale <0.3, 0.2, 1> translate <-0.15, -0.1, 0> } }
#macro Stitch(K)
  #local P = T0 + (T1 - T0) * (K - 1) / 7;
  #local C = At(P.x, P.y);
  #local N = vnormalize(<0.21, 1, 0>);
  sphere_sweep { cubic_spline 4, C - N * 0.03 + z * 0.004, 0.0022, C - N * 0.013 - z * 0.001, 0.0022,
                 C + N * 0.013 - z * 0.001, 0.0022, C + N * 0.03 + z * 0.004, 0.0022 RopeTexture(C_Hemp * 0.8) }
#end
#if (Layer < 10)
  object { ClothFace }
  #if (Layer = 1)
    union { object { Needle } object { NeedleRope }
      rotate z * -70 scale 1.2 translate At(T0.x - 30, T0.y + 10) - z * 0.004 }
  #end
#else
  object { ClothFace no_image }
  Stitch(Layer - 10)
#end
