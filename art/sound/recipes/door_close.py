"""A wooden door pushed shut: the leaf thuds into the frame and the latch snaps."""
from lib import *

FILE = "door_close.wav"
SEED = 1211


def make(rng):
    return room(seq(1.0, [(0, whoosh(rng, 0.18, 120, 700), 0.2), (0.15, strike(rng, "wood", 95, 0.5, thud=1.0), 1.0),
                          (0.16, latch(rng, 2200, "brass"), 0.5)]), 0.3)
