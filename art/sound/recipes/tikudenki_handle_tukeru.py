"""The crank's square end pushed into its socket: iron sliding into iron and seating."""
from lib import *

FILE = "tikudenki_handle_tukeru.wav"
SEED = 1405


def make(rng):
    return room(seq(0.6, [(0, scrape(rng, 0.15, 600, 5000, "iron", 900), 0.4), (0.14, strike(rng, "iron", 480, 0.8, q=120, thud=0.4), 1.0),
                          (0.16, latch(rng, 1800, "iron", n=1), 0.3)]))
