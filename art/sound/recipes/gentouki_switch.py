"""A number wheel of the projector's lock turned: a small brass wheel clicking on a notch."""
from lib import *

FILE = "gentouki_switch.wav"
SEED = 1409


def make(rng):
    return room(seq(0.3, [(0, strike(rng, "brass", 2900, 0.95, q=120), 0.9), (0.012, strike(rng, "brass", 2500, 0.9, q=120), 0.4)]))
