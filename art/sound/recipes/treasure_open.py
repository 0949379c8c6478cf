"""A wooden box lid (or the hinged picture) opening: a dry hinge creak and a soft knock at the end."""
from lib import *

FILE = "treasure_open.wav"
SEED = 1219


def make(rng):
    hinge = creak(rng, 0.4, (40, 90), 700, "wood", env=ramp(0.4, [(0, 0), (0.05, 1), (0.35, 0.6), (0.4, 0)]))
    return room(seq(0.9, [(0, strike(rng, "wood", 250, 0.5), 0.4), (0.03, hinge, 0.6), (0.42, strike(rng, "wood", 210, 0.45, thud=0.3), 0.5)]))
