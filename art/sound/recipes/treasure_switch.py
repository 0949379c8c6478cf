"""A wooden push switch of the box sinks in: a dry little wood-and-brass tock."""
from lib import *

FILE = "treasure_switch.wav"
SEED = 1225


def make(rng):
    return room(seq(0.3, [(0, strike(rng, "wood", 620, 0.7, q=35), 1.0), (0.006, strike(rng, "brass", 2100, 0.8, q=120), 0.3)]))
