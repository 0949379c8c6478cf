"""The handle let go after a tug on a locked door: it springs back with a small metal knock."""
from lib import *

FILE = "driver_put.wav"
SEED = 1212


def make(rng):
    return room(seq(0.4, [(0, strike(rng, "brass", 1300, 0.8, q=150), 0.8), (0.012, strike(rng, "wood", 330, 0.6), 0.5)]))
