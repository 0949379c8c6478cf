"""A locked wooden door or drawer tugged: the leaf knocks against the bolt twice."""
from lib import *

FILE = "c_door_tyotto.wav"
SEED = 1213


def make(rng):
    ev = [(0, strike(rng, "wood", 150, 0.55, thud=0.6), 1.0), (0.01, latch(rng, 1900, "iron", n=1), 0.35),
          (0.1, strike(rng, "wood", 160, 0.55, thud=0.5), 0.7), (0.11, latch(rng, 2000, "iron", n=1), 0.25)]
    return room(seq(0.6, ev))
