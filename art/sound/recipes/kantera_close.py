"""The lantern's tin door shut: a thin clink and the catch."""
from lib import *

FILE = "kantera_close.wav"
SEED = 1427


def make(rng):
    return room(seq(0.5, [(0, strike(rng, "metal", 1500, 0.85, q=300), 1.0), (0.015, latch(rng, 3000, "metal"), 0.5)]))
