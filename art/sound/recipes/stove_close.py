"""The cast-iron stove door shut: a clang of thick iron and the latch dropping."""
from lib import *

FILE = "stove_close.wav"
SEED = 1413


def make(rng):
    return room(seq(1.0, [(0, strike(rng, "iron", 380, 0.8, q=200, thud=0.5), 1.0), (0.05, latch(rng, 1600, "iron"), 0.5)]))
