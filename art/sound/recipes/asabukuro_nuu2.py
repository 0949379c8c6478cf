"""The needle driven into the sack: a pierce through coarse hemp and the first tug."""
from lib import *

FILE = "asabukuro_nuu2.wav"
SEED = 1516


def make(rng):
    return room(seq(0.6, [(0, strike(rng, "metal", 3800, 0.9, q=100), 0.3), (0.01, rustle(rng, 0.1, "cloth"), 0.6),
                          (0.15, rustle(rng, 0.3, "rope", ramp(0.3, [(0, 0), (0.05, 1), (0.3, 0)])), 1.0)]))
