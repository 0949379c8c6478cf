"""The charred log struck apart with the poker: brittle wood cracks and crumbles."""
from lib import *

FILE = "wood_dokasu.wav"
SEED = 1416


def make(rng):
    return room(seq(0.7, [(0, strike(rng, "iron", 800, 0.8, q=60), 0.4), (0, strike(rng, "pine", 260, 0.7, q=10, thud=0.7), 1.0),
                          (0.02, rustle(rng, 0.4, "gravel", expdec(0.4, 0.1)), 0.4), (0.05, crackles(rng, 0.2, 60), 0.3)]))
