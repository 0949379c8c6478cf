"""A metal part pulled off or fitted: a snug slide ending with a dull click."""
from lib import *

FILE = "driver2.wav"
SEED = 1330


def make(rng):
    return room(seq(0.45, [(0, scrape(rng, 0.12, 800, 5000, "iron", 1300), 0.4), (0.12, strike(rng, "iron", 1000, 0.8, q=80), 1.0)]))
