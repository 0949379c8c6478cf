"""The ruler lock's switch pressed: a brass plunger sinking in."""
from lib import *

FILE = "last_switch.wav"
SEED = 1518


def make(rng):
    return room(seq(0.3, [(0, strike(rng, "brass", 1450, 0.85, q=120), 1.0), (0.006, strike(rng, "wood", 500, 0.7), 0.3)]))
