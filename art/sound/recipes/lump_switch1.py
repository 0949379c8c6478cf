"""The radio's power switch: a bakelite toggle snapping over its spring, a
tiny tick as the lever leaves its rest and the dry snap of the case; the
plastic damps it all within a few tens of milliseconds."""
from lib import *

FILE = "lump_switch1.wav"
SEED = 1425


def make(rng):
    # the case: small, stiff and lossy, so it clicks and does not ring
    tick = clap(rng, 2600, hard=0.95, damp=3.0)
    snap = clap(rng, 1500, hard=0.9, damp=2.2)
    grit = bp(white(rng, 0.006) * expdec(0.006, 0.0012), 2500, 9000)
    return room(seq(0.4, [(0, tick, 0.35), (0.018, snap, 1.0), (0.018, norm(grit), 0.3)]), 0.12)
