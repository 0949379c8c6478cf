"""The heavy safe door swung shut: hinge groan, steel slam, the bolt dropping in."""
from lib import *

FILE = "081219_xxx068_d50.wav"
SEED = 1208


def make(rng):
    hinge = creak(rng, 0.35, (35, 22), 380, "iron", q=60, env=ramp(0.35, [(0, 0.3), (0.2, 1), (0.35, 0.5)]))
    slam = strike(rng, "iron", 180, 0.75, q=120, thud=1.0)
    return room(seq(1.4, [(0, hinge, 0.35), (0, whoosh(rng, 0.35, 100, 800), 0.15), (0.34, slam, 1.0),
                          (0.46, latch(rng, 1500, "iron"), 0.4)]))
