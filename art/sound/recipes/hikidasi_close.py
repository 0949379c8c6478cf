"""A wooden drawer pushed in, shutting against the carcass with a hollow thump."""
from lib import *

FILE = "hikidasi_close.wav"
SEED = 1206
RATE = 22050


def make(rng):
    s = slide(rng, 0.3, 150, 2500, 160, "wood", 0.6, ramp(0.3, [(0, 0.7), (0.01, 1), (0.3, 0.7)]))
    shut = strike(rng, "wood", 120, 0.45, thud=1.0)
    return room(seq(0.9, [(0, s, 0.6), (0.29, shut, 1.0), (0.31, strike(rng, "wood", 420, 0.7), 0.25)]))
