"""A lamp of the accumulator flashing: a crackling arc buzz while it glows.  Exactly 800 ms, so that repeats keep time with the flashes."""
from lib import *

FILE = "tikudenki_light2.wav"
SEED = 1404
LENGTH = 0.8


def make(rng):
    d = 0.38
    b = buzz(rng, d, 100, 3500) * ramp(d, [(0, 0), (0.01, 1), (0.3, 0.8), (d, 0)])
    sp = grains(rng, d, 120, (0.0003, 0.001), 2000, 9000, ramp(d, [(0, 1), (0.1, 0.4), (d, 0.2)]))
    x = seq(0.8, [(0, strike(rng, "metal", 2500, 0.95, q=50), 0.5), (0, norm(b), 0.4), (0, sp, 0.25)])
    return room(x, 0.15)
