"""A light lid jiggled against its catch (the projector's lid; the side room's painting hung back): a quick tin-and-wood rattle."""
from lib import *

FILE = "gentouki_tyotto.wav"
SEED = 1327
HANDLES = ['gentouki_tyotto_sound', 'sub_c_kaiga2_sound']


def make(rng):
    ev = [(0.03 * i + 0.006 * rng.uniform(), strike(rng, "metal" if i % 2 else "wood", (900 if i % 2 else 420) * rng.uniform(0.9, 1.1), 0.7, q=60), 0.75 ** i) for i in range(5)]
    return room(seq(0.5, ev))
