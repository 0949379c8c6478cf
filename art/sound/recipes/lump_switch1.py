"""The radio's power switch: a snapping toggle."""
from lib import *

FILE = "lump_switch1.wav"
SEED = 1425


def make(rng):
    return room(seq(0.3, [(0, strike(rng, "plastic", 900, 0.9), 1.0), (0.004, latch(rng, 3500, "metal", n=1), 0.5)]))
