"""A wooden door pushed shut: the leaf thuds into the frame and the latch snaps."""
from lib import *

FILE = "door_close.wav"
SEED = 1211
RATE = 22050


def make(rng):
    return room(seq(1.0, [(0, strike(rng, "wood", 95, 0.5, thud=1.0), 1.0),
                          (0.01, latch(rng, 2200, "brass"), 0.5)]), 0.3)
