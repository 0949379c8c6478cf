"""The needle pushed into the pinhole: steel scratching down the hole, a tiny
dead click deep inside, and the board's catch letting go with a knock."""
from lib import *

FILE = "hari.wav"
SEED = 1311


def make(rng):
    return room(seq(0.6, [(0, scrape(rng, 0.05, 3000, 10000, "metal", 4000), 0.25), (0.05, clap(rng, 4000, hard=0.95, damp=2.0), 0.5),
                          (0.16, clap(rng, 600, hard=0.7, damp=1.2), 1.0), (0.17, clap(rng, 2300, hard=0.9, damp=1.5), 0.3)]))
