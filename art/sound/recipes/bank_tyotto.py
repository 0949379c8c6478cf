"""The locked safe door tugged: its steel handle jerks against the bolt, clank clank."""
from lib import *

FILE = "130222_133558_tyotto.wav"
SEED = 1207


def make(rng):
    ev = [(0, strike(rng, "iron", 410, 0.8, thud=0.5), 1.0), (0.11, strike(rng, "iron", 430, 0.8, thud=0.4), 0.7),
          (0.02, latch(rng, 1700, "iron"), 0.3), (0.13, latch(rng, 1600, "iron"), 0.2)]
    return room(seq(0.8, ev))
