"""The stove's fire, up close: logs crackling and snapping over a soft hiss.  It plays very low behind the door, so it is made loud."""
from lib import *

FILE = "danro_fire.wav"
SEED = 1803
RATE = 22050
LOOP = True
LEVEL = -11


def make(rng):
    d = 20.0
    burst = np.clip(0.4 + lfo(rng, d, 0.6), 0.05, None)
    c = crackles(rng, d, 140, burst, wrap=True, big=0.25)
    c = np.tanh(4 * c) / 4            # the loudest snaps held in, so the fire is dense
    hiss = cfilt(white(rng, d), 2500, 9000) * (1 + 0.4 * lfo(rng, d, 2))
    bed = roar(rng, d, 60, 900, 2.0)
    y = room(norm(c) + 0.2 * norm(hiss) + 0.35 * bed, 0.2, wrap=True)
    return np.tanh(3 * norm(y))   # dense and even: it plays at 1 to 5 % behind the door
