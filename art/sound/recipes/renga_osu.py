"""The loose bricks pushed through: brick grinding on mortar, then the bricks tumbling down behind."""
from lib import *

FILE = "renga_osu.wav"
SEED = 1508
RATE = 22050


def make(rng):
    gr = creak(rng, 0.35, (40, 25), 250, "stone", jitter=0.6)
    ev = [(0, gr, 0.6), (0, friction(rng, 0.35, 150, 2500, None, 1.2), 0.3),
          (0.4, strike(rng, "stone", 300, 0.6, thud=0.8), 1.0), (0.55, strike(rng, "stone", 340, 0.65, thud=0.6), 0.8),
          (0.75, strike(rng, "stone", 280, 0.6, thud=0.6), 0.6), (0.45, rustle(rng, 0.5, "gravel", expdec(0.5, 0.15)), 0.3)]
    return room(seq(1.4, ev), 0.3)
