"""The poker nudging the key along the top of the shelf: iron pushing brass over dusty wood."""
from lib import *

FILE = "key_move.wav"
SEED = 1332


def make(rng):
    return room(seq(0.5, [(0, strike(rng, "iron", 900, 0.8, q=80), 0.7), (0.02, scrape(rng, 0.2, 1200, 7000, "brass", 2500), 0.5)]))
