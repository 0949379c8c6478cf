"""A light lid jiggled against its catch (the projector's lid; the side room's
painting hung back): a quick, dead rattle of tin on wood, each knock over in a
few milliseconds, and the catch's tiny tick."""
from lib import *

FILE = "gentouki_tyotto.wav"
SEED = 1327
HANDLES = ['gentouki_tyotto_sound', 'sub_c_kaiga2_sound']


def make(rng):
    ev = []
    for i in range(5):
        f0 = (1100 if i % 2 else 380) * rng.uniform(0.9, 1.1)
        ev.append((0.028 * i + 0.006 * rng.uniform(), clap(rng, f0, hard=0.7, damp=1.8 if i % 2 else 1.2), 0.78 ** i))
    ev.append((0.004, clap(rng, 3000, hard=0.9, damp=2.5), 0.15))
    return room(seq(0.6, ev))
