"""The hinged picture swung back over the safe: a light frame knocking shut on the wall."""
from lib import *

FILE = "picture_close.wav"
SEED = 1307


def make(rng):
    return room(seq(0.7, [(0, strike(rng, "wood", 290, 0.5, thud=0.4), 1.0),
                          (0.08, strike(rng, "wood", 330, 0.55), 0.3)]))
