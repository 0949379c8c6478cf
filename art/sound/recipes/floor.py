"""The loose floor board prised up: the plank creaks and knocks free."""
from lib import *

FILE = "floor.wav"
SEED = 1325
RATE = 22050


def make(rng):
    c = creak(rng, 0.35, (40, 90), 260, "pine")
    return room(seq(0.8, [(0, c, 0.5), (0.33, strike(rng, "pine", 150, 0.5, thud=0.7), 1.0)]), 0.3)
