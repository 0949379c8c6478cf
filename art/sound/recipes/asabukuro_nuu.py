"""Sewing the sack: the rope pulled through the hemp at every stitch."""
from lib import *

FILE = "asabukuro_nuu.wav"
SEED = 1515
RATE = 22050


def make(rng):
    ev = []
    for k in range(7):
        ev.append((0.35 * k, rustle(rng, 0.25, "rope", ramp(0.25, [(0, 0), (0.04, 1), (0.25, 0)])), 1.0))
    return room(seq(2.6, ev))
