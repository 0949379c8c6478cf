"""A box's switch lock gives: the catch springs back and the spring rings briefly."""
from lib import *

FILE = "key_open.wav"
SEED = 1202


def make(rng):
    x = seq(0.8, [(0, latch(rng, 2600, "brass"), 0.6),
                  (0.03, strike(rng, "brass", 900, 0.8, q=300), 1.0),
                  (0.09, strike(rng, "wood", 260, 0.6, thud=0.3), 0.6)])
    return room(x)
