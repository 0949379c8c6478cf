"""The hemp rope threaded through the needle's eye: its end tapping round the
eye, then a fine, quick whisper of fibres drawn through the tight hole that
speeds up and flicks free."""
from lib import *

FILE = "hari_ito.wav"
SEED = 1514


def make(rng):
    ev = [(0.03 * k, clap(rng, 4500 * rng.uniform(0.9, 1.1), hard=0.9, damp=2.5), 0.25) for k in range(2)]
    d = 0.3
    e = ramp(d, [(0, 0), (0.05, 0.4), (0.25, 1), (d, 0)])
    pull = grains(rng, d, 1800, (0.0004, 0.002), 2500, 11000, e, 0.7)
    ev += [(0.08, pull, 0.8), (0.08 + d - 0.02, bp(white(rng, 0.02) * expdec(0.02, 0.004), 2000, 9000), 0.4)]
    return room(seq(0.8, ev))
