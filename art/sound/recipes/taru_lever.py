"""The water barrel's iron lever thrown: a hard clank at the end of its travel."""
from lib import *

FILE = "taru_lever.wav"
SEED = 1511


def make(rng):
    return room(seq(0.8, [(0, creak(rng, 0.15, (150, 90), 700, "iron", q=40), 0.3), (0.13, strike(rng, "iron", 350, 0.8, q=150, thud=0.5), 1.0)]))
