"""Chest slider 3 (and the radio's knocks): the high wooden knock, D5."""
from lib import *

FILE = "a_wood4.wav"
SEED = 1103
LENGTH = 0.5
LEVEL = -14


def make(rng):
    return slider_knock(rng, 587.3)
