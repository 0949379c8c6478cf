"""A page turned over (or a photo, or a picture corner lifted): a light paper swish."""
from lib import *

FILE = "book_page.wav"
SEED = 1323


def make(rng):
    e = ramp(0.35, [(0, 0.5), (0.03, 1), (0.25, 0.6), (0.35, 0)])
    return room(seq(0.5, [(0, rustle(rng, 0.35, "paper", e, rate=350), 0.8), (0, whoosh(rng, 0.35, 600, 4000), 0.3)]))
