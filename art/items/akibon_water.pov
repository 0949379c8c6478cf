// The bottle, filled with water and corked.
#include "kit.inc"
#include "bottle.inc"
// Seen on a dark ground the glass hides clear water: this water catches a little light of its own,
// so that the filled bottle reads apart from the empty one.
#declare ShownWater = material {
  texture { pigment { srgbf <0.6, 0.8, 0.95, 0.4> } finish { diffuse 0.55 emission 0.5 specular 0.7 roughness 0.003 } }
  interior { ior 1.33 }
}
#declare Shown = union { object { Bottle } object { BottleWater material { ShownWater } } object { Cork texture { Wood(C_Pine * 1.2, 0) } } };
ItemView(Shown, Shown, 0, 12, 0.85)
