"""The got-item jingle: three soft struck bells rising to a gentle fifth, short and warm,
so that it is still pleasant the fortieth time."""
from lib import *

FILE = "item03.wav"
SEED = 1601
LEVEL = -19


def make(rng):
    def bell(f):
        fr = f * np.array([1.0, 2.0, 3.0, 4.16, 5.43])
        amp = np.array([1.0, 0.35, 0.12, 0.05, 0.02])
        tau = np.array([0.55, 0.3, 0.16, 0.08, 0.05])
        return conv(contact(rng, 0.0015), modes(fr, amp, tau, 1.0))
    ev = [(0.0, bell(784.0), 0.7), (0.09, bell(987.8), 0.7), (0.18, bell(1174.7), 0.8), (0.18, bell(587.3), 0.35)]
    x = seq(1.0, ev)[:n_(1.0)] * ramp(1.0, [(0, 1), (0.6, 0.6), (1.0, 0)])
    return room(x, 0.3)
