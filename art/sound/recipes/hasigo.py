"""The ladder set up into the ceiling hatch: its wooden rails knock on the frame."""
from lib import *

FILE = "hasigo.wav"
SEED = 1317


def make(rng):
    return room(seq(1.0, [(0, strike(rng, "pine", 130, 0.5, thud=0.9), 1.0),
                          (0.08, strike(rng, "pine", 150, 0.5), 0.5), (0.14, strike(rng, "pine", 170, 0.6), 0.25)]), 0.3)
