"""A small wooden drawer pushed in: a quick, light run on its waxed runners,
its front claps crisply on the carcass with a puff of the box's air, and
what lies inside it shifts with a tick."""
from lib import *

FILE = "hikidasi_close.wav"
SEED = 1206


def make(rng):
    d = 0.14
    s = slide(rng, d, 700, 6000, 450, "wood", 0.3, ramp(d, [(0, 0.5), (0.02, 1), (d, 0.9)]))
    shut = clap(rng, 380, cavity=260, hard=0.75, damp=1.3)
    ev = [(0, s, 0.4), (d, shut, 1.0)]
    for k in range(2):  # the drawer's contents
        ev.append((d + 0.03 + 0.025 * k, clap(rng, rng.uniform(1200, 2000), hard=0.8, damp=2.0), 0.18))
    return room(seq(0.8, ev))
