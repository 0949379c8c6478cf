"""The old chest opened: its heavy lid lifts on stiff iron hinges that groan."""
from lib import *

FILE = "sound_open.wav"
SEED = 1221
RATE = 22050


def make(rng):
    hinge = creak(rng, 0.8, (20, 55), 420, "iron", q=50, env=ramp(0.8, [(0, 0), (0.1, 1), (0.6, 0.9), (0.8, 0)]))
    return room(seq(1.3, [(0, strike(rng, "wood", 140, 0.45, thud=0.5), 0.5), (0.05, hinge, 0.55),
                          (0.1, creak(rng, 0.6, (60, 35), 230, "wood"), 0.3)]))
