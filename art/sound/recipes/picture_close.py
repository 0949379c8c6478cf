"""The hinged picture swung back over the safe: the thin frame slaps flat against the plaster,
rattles once in its glass and lies still."""
from lib import *

FILE = "picture_close.wav"
SEED = 1307


def make(rng):
    wall = strike(rng, "stone", 140, 0.5, q=6)
    glass = strike(rng, "glass", 2900, 0.9, q=120)
    return room(seq(0.6, [(0, clap(rng, 600, hard=0.6, damp=1.3), 1.0), (0, wall, 0.35),
                          (0.004, glass, 0.05), (0.035, clap(rng, 700, hard=0.7, damp=2.0), 0.3)]), 0.25)
