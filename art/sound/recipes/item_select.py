"""An item icon tapped: a small plastic slide switch clicking."""
from lib import *

FILE = "walkman_switch_osu.wav"
SEED = 1602
LEVEL = -22


def make(rng):
    return room(seq(0.15, [(0, strike(rng, "plastic", 1900, 0.9), 1.0), (0.008, strike(rng, "plastic", 2600, 0.9), 0.4)]), 0.1)
