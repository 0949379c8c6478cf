"""The box's board laid back: thin wood settling with a flat tap."""
from lib import *

FILE = "ita2.wav"
SEED = 1313


def make(rng):
    return room(seq(0.5, [(0, slide(rng, 0.1, 400, 4000, 480, "wood", 0.6), 0.3), (0.03, strike(rng, "wood", 450, 0.55, thud=0.2), 1.0)]))
