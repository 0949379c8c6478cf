"""Chest slider 2 (and the radio's knocks): the low wooden knock, A3."""
from lib import *

FILE = "a_wood2.wav"
SEED = 1102
LENGTH = 0.5
LEVEL = -14


def make(rng):
    return slider_knock(rng, 220.0)
