"""A carved stone fragment set into the wooden box: stone knocking on wood."""
from lib import *

FILE = "stone_put.wav"
SEED = 1314


def make(rng):
    return room(seq(0.5, [(0, strike(rng, "stone", 900, 0.8), 0.8), (0, strike(rng, "wood", 300, 0.6, thud=0.4), 0.8),
                          (0.04, strike(rng, "stone", 1000, 0.85), 0.25)]))
