"""The outside door shut: a heavy wooden slam and the iron latch."""
from lib import *

FILE = "soto_door_close.wav"
SEED = 1418
RATE = 22050


def make(rng):
    return room(seq(1.1, [(0, strike(rng, "wood", 80, 0.45, thud=1.0), 1.0),
                          (0.02, latch(rng, 1400, "iron"), 0.4)]), 0.35)
