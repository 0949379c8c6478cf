"""The chest's heavy lid dropped shut (or lifted against its lock): a deep wooden thud."""
from lib import *

FILE = "sound_close.wav"
SEED = 1222
RATE = 22050


def make(rng):
    return room(seq(0.9, [(0, strike(rng, "wood", 105, 0.45, thud=1.0), 1.0), (0.012, strike(rng, "iron", 700, 0.7, q=100), 0.25),
                          (0.07, strike(rng, "wood", 115, 0.45), 0.25)]), 0.3)
