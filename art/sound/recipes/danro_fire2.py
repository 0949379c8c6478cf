"""The stove's fire as a whole: the flames' low roar breathing in the firebox, a few crackles."""
from lib import *

FILE = "danro_fire2.wav"
SEED = 1804
RATE = 22050
LOOP = True
LEVEL = -13


def make(rng):
    d = 22.0
    r = roar(rng, d, 40, 700, 1.2)
    c = crackles(rng, d, 10, None, wrap=True, big=0.3)
    return room(r + 0.35 * c, 0.25, wrap=True)
