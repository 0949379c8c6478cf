"""The loosened board of the box lifted: thin wood scraping out of its slot."""
from lib import *

FILE = "ita.wav"
SEED = 1312


def make(rng):
    return room(seq(0.5, [(0, slide(rng, 0.2, 400, 5000, 500, "wood", 0.8), 0.6), (0.2, strike(rng, "wood", 560, 0.6), 0.6)]))
