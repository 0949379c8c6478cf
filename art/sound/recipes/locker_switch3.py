"""The locker's switches all spring back up after a wrong entry: a run of snaps and a ring."""
from lib import *

FILE = "locker_switch3.wav"
SEED = 1230


def make(rng):
    ev = [(0.018 * i + 0.005 * rng.uniform(), strike(rng, "iron", 1200 * rng.uniform(0.9, 1.15), 0.85, q=90), 0.8) for i in range(7)]
    ev.append((0.13, strike(rng, "metal", 600, 0.7, q=400), 0.4))
    return room(seq(0.8, ev))
