"""The heavy drawer or crate pushed back: a shorter scrape and a thump home."""
from lib import *

FILE = "wood_move2.wav"
SEED = 1305
RATE = 22050


def make(rng):
    s = slide(rng, 0.38, 90, 2000, 120, "wood", 1.0, ramp(0.38, [(0, 0.7), (0.01, 1), (0.38, 0.7)]))
    return room(seq(0.9, [(0, s, 0.7), (0.37, strike(rng, "wood", 110, 0.45, thud=0.9), 1.0)]), 0.3)
