"""A rusty slider lock (and the projector's wheel lock) releasing: grating rust, then the hasp jumps open."""
from lib import *

FILE = "key_open2.wav"
SEED = 1203


def make(rng):
    grind = creak(rng, 0.25, (140, 60), 900, "iron", q=40)
    x = seq(0.9, [(0, grind, 0.35), (0.22, strike(rng, "iron", 640, 0.85, thud=0.2), 1.0),
                  (0.26, latch(rng, 2300, "iron"), 0.5), (0.34, strike(rng, "wood", 200, 0.5), 0.35)])
    return room(x)
