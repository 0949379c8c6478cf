"""A heavy wooden drawer or crate dragged out over wood: a low grinding slide."""
from lib import *

FILE = "wood_move.wav"
SEED = 1304
RATE = 22050


def make(rng):
    s = slide(rng, 0.55, 80, 1800, 110, "wood", 1.0, ramp(0.55, [(0, 0.7), (0.01, 1), (0.45, 0.9), (0.55, 0)]))
    c = creak(rng, 0.5, (45, 30), 260, "wood", env=ramp(0.5, [(0, 0.5), (0.3, 1), (0.5, 0)]))
    return room(seq(1.0, [(0, s, 0.8), (0.0, c, 0.3), (0.53, strike(rng, "wood", 130, 0.45, thud=0.5), 0.5)]), 0.3)
