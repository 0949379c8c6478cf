"""With the front door: the storm rushing in as it opens, rain and wind swelling."""
from lib import *

FILE = "last_door2.wav"
SEED = 1522
RATE = 22050


def make(rng):
    d = 1.8
    e = ramp(d, [(0, 0.5), (0.3, 0.5), (1.2, 1), (d, 0)])
    rain = bp(coloured(rng, d, -1.5), 300, 8000) * e
    gust = lp(coloured(rng, d, -4), 900) * e
    return room(seq(d, [(0, norm(rain), 0.6), (0, norm(gust), 0.5), (0, grains(rng, d, 1500, (0.0003, 0.002), 1500, 9000, e), 0.3)]), 0.3)
