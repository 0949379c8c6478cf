"""Digging the sand pit: the shovel bites into damp sand twice and tips it out."""
from lib import *

FILE = "horu.wav"
SEED = 1506


def make(rng):
    ev = []
    for t in (0.0, 0.65):
        ev += [(t, strike(rng, "iron", 600, 0.6, q=50), 0.3), (t, rustle(rng, 0.3, "sand", expdec(0.3, 0.08)), 1.0),
               (t + 0.35, rustle(rng, 0.35, "sand", ramp(0.35, [(0, 0), (0.05, 1), (0.35, 0)]), rate=2500), 0.6)]
    return room(seq(1.6, ev), 0.3)
