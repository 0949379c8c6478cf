"""Cabinet doors closed: two light wooden leaves clapping shut, one after the other."""
from lib import *

FILE = "shelf_close.wav"
SEED = 1214


def make(rng):
    return room(seq(0.8, [(0, strike(rng, "wood", 210, 0.55, thud=0.4), 1.0), (0.09, strike(rng, "wood", 240, 0.6, thud=0.3), 0.8),
                          (0.1, latch(rng, 2800, "brass", n=1), 0.3)]))
