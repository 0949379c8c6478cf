"""Chest slider 1 (and the radio's knocks): the middle wooden knock, F4."""
from lib import *

FILE = "a_wood1.wav"
SEED = 1101
LENGTH = 0.5   # the radio chains the knocks end to end: this is their beat
LEVEL = -14


def make(rng):
    return slider_knock(rng, 349.2)
