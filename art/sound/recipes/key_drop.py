"""A small iron key falling onto the wooden floor and bouncing."""
from lib import *

FILE = "key_drop.wav"
SEED = 1303


def make(rng):
    b = bounce(rng, "brass", 2600, n=6, first=0.11, ratio=0.55, hard=0.9, q=250)
    return room(seq(0.9, [(0, b, 1.0), (0, strike(rng, "wood", 380, 0.7), 0.4)]))
