"""A board pushed aside or falling free: wood scraping over wood, then a clatter on the floor."""
from lib import *

FILE = "wood2.wav"
SEED = 1302
RATE = 22050


def make(rng):
    s = slide(rng, 0.3, 200, 3000, 200, "pine", 0.8)
    s[: n_(0.02)] += norm(strike(rng, "pine", 260, 0.6))[: n_(0.02)] * 0.8
    ev = [(0, s, 0.7), (0.28, strike(rng, "pine", 150, 0.5, thud=0.9), 1.0), (0.36, strike(rng, "pine", 170, 0.55), 0.45),
          (0.42, strike(rng, "pine", 160, 0.6), 0.2)]
    return room(seq(1.1, ev), 0.3)
