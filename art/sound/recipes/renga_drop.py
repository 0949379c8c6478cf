"""The stone in the wall dropping back when the chain is let go: a heavy stone thump."""
from lib import *

FILE = "renga_drop.wav"
SEED = 1315


def make(rng):
    return room(seq(0.8, [(0, strike(rng, "stone", 220, 0.6, thud=1.0), 1.0), (0.02, rustle(rng, 0.25, "gravel", expdec(0.25, 0.07)), 0.25)]), 0.3)
