// The handle part: Side 0 its front, 1 its back with the empty socket, 2 its back with the fitting in.
// All three share one frame so that turning it over does not make it jump.
#include "kit.inc"
#include "handle.inc"
#ifndef (Side) #declare Side = 0; #end
#declare Shown = object { #if (Side = 2) HandleFitted #else HandlePart #end rotate y * (Side = 0 ? -25 : 155) };
#declare FitTo = union { object { HandleFitted rotate y * 155 } object { HandleFitted rotate y * -25 } };
ItemView(Shown, #if (Icon) Shown #else FitTo #end, 0, 18, 0.85)
