"""An interface button: one soft, dry wooden tick."""
from lib import *

FILE = "CLICKS026.wav"
SEED = 1605
LEVEL = -22


def make(rng):
    return room(seq(0.12, [(0, strike(rng, "wood", 1200, 0.8, q=20), 1.0)]), 0.1)
