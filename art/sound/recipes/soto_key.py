"""A big iron key pushed into a rough lock: a long scrape over the wards."""
from lib import *

FILE = "soto_key.wav"
SEED = 1421


def make(rng):
    sc = scrape(rng, 0.3, 600, 6000, "iron", 1100, env=ramp(0.3, [(0, 0.3), (0.25, 1), (0.3, 0)]))
    return room(seq(0.7, [(0, sc, 0.5), (0.1, latch(rng, 2000, "iron", n=1), 0.3), (0.29, strike(rng, "iron", 900, 0.8, q=100), 0.7)]))
