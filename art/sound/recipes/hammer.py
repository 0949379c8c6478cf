"""The ladder nailed together: hammer blows ringing on nails into pine, quicker as each nail goes home."""
from lib import *

FILE = "hammer.wav"
SEED = 1320


def make(rng):
    ev = []
    ts = [0.0, 0.3, 0.55, 0.78, 1.25, 1.5, 1.72, 1.92]
    for i, t in enumerate(ts):
        home = i in (3, 7)
        ev += [(t, strike(rng, "iron", 1700 * rng.uniform(0.95, 1.05), 0.95, q=160), 0.6),
               (t, strike(rng, "pine", 180 if home else 240, 0.6, thud=0.8 if home else 0.4), 1.0 if home else 0.7)]
    return room(seq(2.6, ev), 0.3)
