// The cipher disk. Layer: 1 base, 2 outer ring (signs), 3 inner ring (digits), 4 the cover in the
// middle, all seen straight from above with the light on the axis, so that a ring can be turned
// about the picture's centre and still look lit from the same side; 0 the whole disk in 3/4, for the icon.
#include "kit.inc"
#ifndef (Layer) #declare Layer = 0; #end
#declare Base = union {
  object { Round_Cylinder(<0, -0.006, 0>, <0, 0, 0>, 0.089, 0.002, 0) texture { Wood(C_Walnut * 1.2, <0.1, 0, 0>) } }
  // the mark the rings are read against, at the top
  prism { linear_sweep linear_spline 0, 0.0012, 4, <0, 0.0885>, <-0.005, 0.079>, <0.005, 0.079>, <0, 0.0885> texture { OldBrass } }
};
#macro Ring(Tex, R0, R1, H)
  difference {
    cylinder { <0, 0, 0>, <0, H, 0>, R1 }
    cylinder { <0, -1, 0>, <0, 1, 0>, R0 }
    texture { pigment { image_map { png Tex interpolate 2 } } finish { diffuse 0.8 specular 0.15 roughness 0.03 }
              translate <-0.5, -0.5, 0> scale <0.18, 0.18, 1> rotate x * 90 }
  }
  torus { R1, 0.0012 translate y * H texture { OldBrass } }
#end
#declare Outer = union { Ring("tex/disk_outer.png", 0.0625, 0.0875, 0.0025) };
#declare Inner = union { Ring("tex/disk_inner.png", 0.0305, 0.0615, 0.004) };
#declare Cover = union {
  cylinder { <0, 0, 0>, <0, 0.006, 0>, 0.031 texture { OldBrass } }
  sphere { <0, 0.006, 0>, 0.012 scale <1, 0.5, 1> texture { Brass } }
};
#declare Whole = union { object { Base } object { Outer } object { Inner } object { Cover } };
#if (Layer = 0)
  ItemView(Whole, Whole, 0, 62, 0.92)
#else
  // A little wider than the disk, so that its lowest signs stay clear of the item's name line.
  camera { orthographic location <0, 1, 0> direction -y up z * 0.21 right x * 0.21 * PicW / PicH sky z look_at 0 }
  light_source { <0, 0.6, 0>, srgb <1, 0.9, 0.76> * 1.15 #if (!Draft) area_light x * 0.3, z * 0.3, 5, 5 circular orient adaptive 1 #end }
  Surroundings(0.45)
  #switch (Layer)
    #case (1) object { Base } #break
    #case (2) object { Outer } #break
    #case (3) object { Inner } #break
    #case (4) object { Cover } #break
  #end
#end
