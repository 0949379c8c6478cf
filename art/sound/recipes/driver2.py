"""A metal part pulled off or fitted (the handle, the screwdriver's bit): a
tight squeak of steel sliding in steel, then it seats with a dull clunk."""
from lib import *

FILE = "driver2.wav"
SEED = 1330


def make(rng):
    d = 0.1
    squeak = creak(rng, d, (500, 700), 1800, "iron", q=30, env=ramp(d, [(0, 0.3), (0.03, 1), (d, 0.6)]), bright=5000)
    seat = strike(rng, "iron", 600, 0.6, q=20, thud=0.6)
    return room(seq(0.6, [(0, squeak, 0.4), (0, scrape(rng, d, 800, 4000, "iron", 1300), 0.2), (d, seat, 1.0)]))
