"""The outside door shut: a heavy wooden slam and the iron latch."""
from lib import *

FILE = "soto_door_close.wav"
SEED = 1418


def make(rng):
    return room(seq(1.1, [(0, whoosh(rng, 0.2, 100, 600), 0.2), (0.18, strike(rng, "wood", 80, 0.45, thud=1.0), 1.0),
                          (0.2, latch(rng, 1400, "iron"), 0.4)]), 0.35)
