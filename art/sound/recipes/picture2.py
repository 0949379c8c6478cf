"""A picture's corner let down: the frame taps back against the plaster."""
from lib import *

FILE = "picture2.wav"
SEED = 1306


def make(rng):
    return room(seq(0.5, [(0, strike(rng, "wood", 380, 0.55), 1.0), (0.05, strike(rng, "wood", 420, 0.6), 0.35),
                          (0, rustle(rng, 0.06, "paper"), 0.1)]))
