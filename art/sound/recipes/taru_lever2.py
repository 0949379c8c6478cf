"""Under the lever: the barrel's wooden staves booming as the lever knocks them."""
from lib import *

FILE = "taru_lever2.wav"
SEED = 1512
LEVEL = -21


def make(rng):
    return room(seq(0.9, [(0.13, strike(rng, "wood", 95, 0.45, q=40, thud=0.6), 1.0), (0.15, bubbles(rng, 0.4, 20, (200, 600)), 0.3)]), 0.35)
