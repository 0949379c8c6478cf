"""A wooden box lid shut: a short swing and a wooden clap."""
from lib import *

FILE = "treasure_close.wav"
SEED = 1220


def make(rng):
    return room(seq(0.7, [(0, strike(rng, "wood", 230, 0.55, thud=0.6), 1.0),
                          (0.015, strike(rng, "wood", 520, 0.7), 0.3)]))
