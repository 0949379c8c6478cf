"""Physical models for the sound bank.

Every effect is built from a few models: struck bodies as decaying modes,
creaks as stick-slip pulse trains through a body, slides and rustles as
shaped noise, water as bubbles, fire as roar and crackle, all put into the
same small room.  Recipes call these with their own seeded generator, so a
re-bake gives the same samples.

Signals are float arrays at the current rate `SR` (mono, or (N, 2) stereo).
Loops are built circularly: noise is filtered by FFT, events wrap around the
end and the room is a circular convolution, so the last sample leads into the
first as any sample leads into the next.
"""
import numpy as np
from scipy import signal as sg

SR = 44100


def set_rate(rate):
    global SR
    SR = rate


def n_(d):
    return max(1, int(round(d * SR)))


def tt(d):
    return np.arange(n_(d)) / SR


def db(x):
    return 10.0 ** (x / 20.0)


def zeros(d):
    return np.zeros(n_(d))


# ---------------------------------------------------------------- envelopes

def ramp(d, points):
    """Piecewise-linear envelope through (time, value) points."""
    ts, vs = zip(*points)
    return np.interp(tt(d), ts, vs)


def expdec(d, tau, attack=0.0):
    t = tt(d)
    e = np.exp(-t / tau)
    if attack > 0:
        e *= np.clip(t / attack, 0, 1)
    return e


def hann_pulse(width):
    n = max(2, int(round(width * SR)))
    w = np.hanning(n + 2)[1:-1]
    return w / w.sum()


def fade(x, fin=0.0, fout=0.0):
    x = x.copy()
    if fin > 0:
        k = min(len(x), n_(fin))
        x[:k] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, k))
    if fout > 0:
        k = min(len(x), n_(fout))
        x[-k:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, k))
    return x


# ------------------------------------------------------------------ mixing

def place(out, t, sig, gain=1.0, wrap=False):
    """Add sig into out at time t (seconds); wrap around the end for loops."""
    i = int(round(t * SR))
    n = len(sig)
    if wrap:
        L = len(out)
        idx = (i + np.arange(n)) % L
        np.add.at(out, idx, gain * sig)
        return out
    if i >= len(out):
        return out
    j = min(len(out), i + n)
    out[i:j] += gain * sig[: j - i]
    return out


def seq(d, events):
    """Mix (time, signal, gain) events into a buffer of d seconds, or longer
    when an event runs past it: a ring cut off short ends in a click."""
    end = max([n_(d)] + [int(round(ev[0] * SR)) + len(ev[1]) for ev in events])
    out = np.zeros(end)
    for ev in events:
        t, s = ev[0], ev[1]
        g = ev[2] if len(ev) > 2 else 1.0
        place(out, t, s, g)
    return out


def pad(x, d):
    out = zeros(d)
    n = min(len(x), len(out))
    out[:n] = x[:n]
    return out


# ----------------------------------------------------------------- filters

def _sos(kind, f, order):
    ny = SR / 2.0
    if kind == "bandpass":
        lo, hi = max(f[0], 5.0), min(f[1], ny * 0.97)
        return sg.butter(order, [lo / ny, hi / ny], "bandpass", output="sos")
    return sg.butter(order, min(f, ny * 0.97) / ny, kind, output="sos")


def lp(x, f, order=2):
    return sg.sosfilt(_sos("lowpass", f, order), x, axis=0)


def hp(x, f, order=2):
    return sg.sosfilt(_sos("highpass", f, order), x, axis=0)


def bp(x, lo, hi, order=2):
    return sg.sosfilt(_sos("bandpass", (lo, hi), order), x, axis=0)


def reson(x, f, q):
    """A single resonance (a body mode driven by x)."""
    b, a = sg.iirpeak(min(f, SR * 0.45), q, fs=SR)
    return sg.lfilter(b, a, x)


def cmask(n, lo=None, hi=None, order=2):
    f = np.fft.rfftfreq(n, 1.0 / SR)
    g = np.ones_like(f)
    if hi:
        g /= np.sqrt(1 + (f / hi) ** (2 * order))
    if lo:
        g /= np.sqrt(1 + (lo / np.maximum(f, 1e-6)) ** (2 * order))
    return g


def cfilt(x, lo=None, hi=None, order=2):
    """Circular band filter (for loops): no start-up, no seam."""
    return np.fft.irfft(np.fft.rfft(x) * cmask(len(x), lo, hi, order), len(x))


def cpeak(x, f, q):
    """Circular resonance of quality q at f."""
    fr = np.fft.rfftfreq(len(x), 1.0 / SR)
    g = 1.0 / (1 + (q * (fr / f - f / np.maximum(fr, 1e-6))) ** 2) ** 0.5
    return np.fft.irfft(np.fft.rfft(x) * g, len(x))


def cconv(x, h):
    return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(h, len(x)), len(x))


def conv(x, h):
    return sg.fftconvolve(x, h)[: len(x) + len(h) - 1]


# ------------------------------------------------------------------- noise

def white(rng, d):
    return rng.standard_normal(n_(d))


def coloured(rng, d, slope):
    """Noise with a power slope in dB/octave (-3 pink, -6 brown); circular."""
    n = n_(d)
    X = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1.0 / SR)
    f[0] = f[1]
    X *= (f / 1000.0) ** (slope / 6.02)
    x = np.fft.irfft(X, n)
    return x / (np.std(x) + 1e-12)


def lfo(rng, d, rate, depth=1.0):
    """Slow random movement, periodic over d (so loops stay seamless)."""
    n = n_(d)
    x = cfilt(rng.standard_normal(n), hi=rate, order=3)
    return depth * x / (np.max(np.abs(x)) + 1e-12)


# ------------------------------------------------------------ modal bodies

MATERIALS = {
    # q: quality of the lowest mode; hf: extra damping of higher modes;
    # ratios: the strong low modes; extra: how many further random modes
    "wood":  dict(q=28, hf=0.6, tilt=0.9, spread=0.03, top=9.0, extra=10,
                  ratios=[1.0, 2.76, 5.40]),
    "pine":  dict(q=18, hf=0.7, tilt=0.8, spread=0.05, top=12.0, extra=14,
                  ratios=[1.0, 1.6, 2.3, 3.1]),
    "metal": dict(q=900, hf=0.35, tilt=0.5, spread=0.02, top=9.0, extra=14,
                  ratios=[1.0, 1.59, 2.14, 2.30, 2.65, 2.92, 3.16, 3.50]),
    "iron":  dict(q=250, hf=0.5, tilt=0.6, spread=0.03, top=8.0, extra=16,
                  ratios=[1.0, 1.47, 2.09, 2.56, 3.11]),
    "brass": dict(q=600, hf=0.4, tilt=0.5, spread=0.02, top=7.0, extra=8,
                  ratios=[1.0, 2.32, 4.25, 6.63]),
    "stone": dict(q=12, hf=0.8, tilt=0.4, spread=0.08, top=14.0, extra=24,
                  ratios=[1.0, 1.35, 1.83, 2.41]),
    "glass": dict(q=1500, hf=0.3, tilt=0.7, spread=0.01, top=6.0, extra=4,
                  ratios=[1.0, 2.32, 4.25]),
    "plastic": dict(q=40, hf=0.7, tilt=0.7, spread=0.05, top=8.0, extra=8,
                    ratios=[1.0, 2.1, 3.6]),
}


def body(rng, mat, f0, q=None, extra=None):
    """Mode set (freqs, amps, decay times) of a body of a material."""
    m = MATERIALS[mat]
    q = m["q"] if q is None else q
    k = m["extra"] if extra is None else extra
    ratios = np.concatenate([m["ratios"], np.sort(rng.uniform(1.2, m["top"], k))])
    fr = f0 * ratios * (1 + rng.normal(0, m["spread"], len(ratios)))
    amp = rng.uniform(0.5, 1.0, len(fr)) * (fr / f0) ** (-m["tilt"])
    amp[: len(m["ratios"])] *= 1.6
    tau = q / (np.pi * fr) * (f0 / fr) ** m["hf"]
    keep = fr < SR * 0.45
    return fr[keep], amp[keep], tau[keep]


def modes(fr, amp, tau, d=None, rng=None):
    d = d if d is not None else min(4.0, 5 * float(np.max(tau)) + 0.01)
    t = tt(d)
    ph = np.zeros(len(fr)) if rng is None else rng.uniform(0, 2 * np.pi, len(fr))
    y = np.zeros(len(t))
    for f, a, ta, p in zip(fr, amp, tau, ph):
        y += a * np.exp(-t / ta) * np.sin(2 * np.pi * f * t + p)
    return y


def contact(rng, width, grit=0.0):
    """Force of a blow: a smooth pulse of the contact time, some grit."""
    p = hann_pulse(width)
    if grit > 0:
        p = p * (1 + grit * rng.standard_normal(len(p)))
    return p


def strike(rng, mat, f0, hard=0.5, q=None, d=None, extra=None, grit=0.1,
           thud=0.0):
    """One blow on a body: contact pulse through its modes.

    hard 0..1 sets the contact time (soft 6 ms .. hard 0.2 ms), which is what
    tells a felt tap from a hammer; thud adds the low knock of a heavy mass."""
    fr, amp, tau = body(rng, mat, f0, q, extra)
    ir = modes(fr, amp, tau, d, rng)
    w = 0.006 * (0.033 ** hard)
    y = conv(contact(rng, w, grit), ir)
    if thud > 0:
        th = lp(white(rng, 0.06) * expdec(0.06, 0.012), 250, 2)
        y = y / (np.max(np.abs(y)) + 1e-12)
        y[: len(th)] += thud * th / (np.max(np.abs(th)) + 1e-12)
    return y / (np.max(np.abs(y)) + 1e-12)


def clack(rng, mat, f0, n=2, gap=0.012, hard=0.8, decay=0.6):
    """A few quick blows in a row (a latch or a part that bounces)."""
    evs, t, g = [], 0.0, 1.0
    for i in range(n):
        evs.append((t, strike(rng, mat, f0 * rng.uniform(0.95, 1.08), hard), g))
        t += gap * rng.uniform(0.7, 1.3)
        g *= decay
    return seq(t + 0.6, evs)


def bounce(rng, mat, f0, n=5, first=0.12, ratio=0.6, hard=0.7, q=None):
    """A dropped thing bouncing: gaps and blows shrinking geometrically."""
    evs, t, gap, g = [], 0.0, first, 1.0
    for i in range(n):
        evs.append((t, strike(rng, mat, f0 * rng.uniform(0.93, 1.07), hard, q=q), g))
        t += gap
        gap *= ratio
        g *= ratio ** 0.8
    return seq(t + 0.8, evs)


# ------------------------------------------------------------- stick-slip

def slips(rng, d, rate, jitter=0.2, env=None, amp_var=0.5):
    """Pulse train of stick-slip events: rate (Hz) may be a (start, end) pair
    or an array over time; env scales the slips."""
    n = n_(d)
    if np.isscalar(rate):
        r = np.full(n, float(rate))
    elif len(rate) == 2:
        r = np.geomspace(rate[0], rate[1], n)
    else:
        r = np.interp(np.linspace(0, 1, n), np.linspace(0, 1, len(rate)), rate)
    e = np.ones(n) if env is None else env[:n]
    out = np.zeros(n)
    t = rng.uniform(0, 0.3) / r[0]
    while t < d:
        i = int(t * SR)
        if i >= n:
            break
        out[i] += e[i] * (1 - amp_var * rng.uniform())
        t += (1.0 / r[i]) * max(0.2, 1 + jitter * rng.standard_normal())
    return out


def creak(rng, d, rate, f0=400, mat="wood", q=None, jitter=0.25, env=None,
          bright=3000):
    """Wood or metal groaning under friction: slips ring a body."""
    tr = slips(rng, d, rate, jitter, env)
    tr = lp(tr, bright, 1)
    fr, amp, tau = body(rng, mat, f0, q)
    ir = modes(fr, amp, tau, min(0.25, 5 * float(np.max(tau))), rng)
    y = conv(tr, ir)
    return y / (np.max(np.abs(y)) + 1e-12)


# --------------------------------------------------------- noise textures

def friction(rng, d, lo, hi, env=None, rough=0.5, grain=60.0, order=2):
    """Sliding contact: band noise whose level trembles with the surface."""
    x = bp(white(rng, d), lo, hi, order)
    m = 1 + rough * lp(rng.standard_normal(n_(d)), grain, 1) * 6
    x = x * np.clip(m, 0, None)
    if env is not None:
        x = x * env[: len(x)]
    return x / (np.max(np.abs(x)) + 1e-12)


def grains(rng, d, rate, glen=(0.002, 0.02), lo=300, hi=6000, env=None,
           ampsd=0.6, wrap=False, tone=None):
    """Many short noise grains: cloth, paper, sand, gravel, crackle.

    rate: grains per second (times env), glen: grain length range, ampsd:
    spread of grain levels (log-normal)."""
    n = n_(d)
    out = np.zeros(n)
    e = np.ones(n) if env is None else env
    count = rng.poisson(rate * d * float(np.mean(e)) + 1e-9)
    if count == 0:
        return out
    # draw times by the envelope's shape
    cdf = np.cumsum(e) / np.sum(e)
    ts = np.searchsorted(cdf, rng.uniform(0, 1, count)) / SR
    for t in ts:
        L = rng.uniform(*glen)
        g = rng.lognormal(0, ampsd)
        s = rng.standard_normal(max(4, int(L * SR))) * np.hanning(max(4, int(L * SR)))
        if tone is not None:
            s = s * 0.3 + np.sin(2 * np.pi * rng.uniform(*tone) * np.arange(len(s)) / SR) * np.hanning(len(s))
        place(out, t, s, g, wrap)
    out = cfilt(out, lo, hi) if wrap else bp(out, lo, hi)
    return out / (np.max(np.abs(out)) + 1e-12)


def rustle(rng, d, kind, env=None, rate=None, wrap=False):
    """Cloth, paper or sand handled: the grain sizes and bands of each."""
    p = {
        "cloth": dict(rate=900, glen=(0.004, 0.03), lo=250, hi=4500, ampsd=0.5),
        "paper": dict(rate=500, glen=(0.0008, 0.006), lo=1200, hi=10000, ampsd=0.9),
        "sand":  dict(rate=4000, glen=(0.0003, 0.0015), lo=1500, hi=9000, ampsd=0.7),
        "gravel": dict(rate=700, glen=(0.0008, 0.004), lo=500, hi=6000, ampsd=0.8),
        "rope":  dict(rate=600, glen=(0.002, 0.012), lo=400, hi=5000, ampsd=0.6),
    }[kind]
    if rate is not None:
        p["rate"] = rate
    x = grains(rng, d, p["rate"], p["glen"], p["lo"], p["hi"], env, p["ampsd"], wrap)
    if kind == "paper":  # the sheet's swish under the crackle
        sw = bp(white(rng, d), 800, 6000) * (env if env is not None else 1)
        x = x + 0.25 * sw / (np.max(np.abs(sw)) + 1e-12)
    return x / (np.max(np.abs(x)) + 1e-12)


# ------------------------------------------------------------------ water

def bubble(f0, rise=0.15, amp=1.0):
    """One resonating bubble: a sine whose pitch rises as it decays."""
    tau = 1.0 / (0.043 * f0 + 0.0014 * f0 ** 1.5)
    t = tt(6 * tau)
    f = f0 * (1 + rise * t / tau)
    ph = 2 * np.pi * np.cumsum(f) / SR
    return amp * np.exp(-t / tau) * np.sin(ph) * np.clip(t / 0.0005, 0, 1)


def bubbles(rng, d, rate, fr=(300, 2500), env=None, rise=(0.05, 0.4),
            wrap=False, ampsd=0.5):
    n = n_(d)
    out = np.zeros(n)
    e = np.ones(n) if env is None else env
    count = rng.poisson(rate * d * float(np.mean(e)) + 1e-9)
    cdf = np.cumsum(e) / np.sum(e)
    for t in np.searchsorted(cdf, rng.uniform(0, 1, count)) / SR:
        f0 = np.exp(rng.uniform(np.log(fr[0]), np.log(fr[1])))
        a = rng.lognormal(0, ampsd) * (fr[0] / f0) ** 0.3
        place(out, t, bubble(f0, rng.uniform(*rise), a), 1.0, wrap)
    return out / (np.max(np.abs(out)) + 1e-12)


def stream(rng, d, lo=300, hi=4000, rate=300, fr=(400, 3000), bed=0.5,
           env=None, wrap=False):
    """Running water: a bed of splash noise and a stream of bubbles."""
    nz = coloured(rng, d, -2.0)
    nz = cfilt(nz, lo, hi) if wrap else bp(nz, lo, hi)
    if wrap:
        nz *= 1 + 0.25 * lfo(rng, d, 3.0)
    b = bubbles(rng, d, rate, fr, env, wrap=wrap)
    x = bed * nz / (np.std(nz) * 4) + b
    if env is not None:
        x = x * env[: len(x)]
    return x


# ------------------------------------------------------------------- fire

def crackles(rng, d, rate, env=None, wrap=False, big=0.15):
    """Wood crackling in a fire: bursts of sharp clicks, now and then a pop
    with the woody ring of a splitting stick."""
    n = n_(d)
    out = np.zeros(n)
    e = np.ones(n) if env is None else env
    count = rng.poisson(rate * d * float(np.mean(e)))
    cdf = np.cumsum(e) / np.sum(e)
    for t in np.searchsorted(cdf, rng.uniform(0, 1, count)) / SR:
        k = rng.integers(1, 5)
        for j in range(k):
            L = int(rng.uniform(0.0002, 0.0012) * SR) + 2
            c = rng.standard_normal(L) * np.exp(-np.arange(L) / (L / 3))
            place(out, t + j * rng.uniform(0.002, 0.012), c,
                  rng.lognormal(-0.5, 0.8), wrap)
        if rng.uniform() < big:
            fr, amp, tau = body(rng, "pine", rng.uniform(600, 1800), q=8)
            p = modes(fr, amp, tau, 0.05, rng) * 0.6
            place(out, t, p, rng.lognormal(0, 0.5), wrap)
    out = cfilt(out, 500, 12000, 1) if wrap else bp(out, 500, 12000, 1)
    return out / (np.max(np.abs(out)) + 1e-12)


def roar(rng, d, lo=40, hi=500, flicker=1.5, wrap=True):
    """The low breathing of flames: brown noise swelling slowly."""
    x = coloured(rng, d, -6.0)
    x = cfilt(x, lo, hi, 2)
    x *= 1 + 0.5 * lfo(rng, d, flicker)
    return x / (np.max(np.abs(x)) + 1e-12)


# ------------------------------------------------------------- electric

def hum(d, f=50.0, harmonics=(1, 0.5, 0.35, 0.2, 0.12, 0.08)):
    t = tt(d)
    return sum(a * np.sin(2 * np.pi * f * (k + 1) * t) for k, a in enumerate(harmonics))


def buzz(rng, d, f=100.0, bright=3000):
    """A rattling electric buzz: a clipped mains wave through a small body."""
    t = tt(d)
    x = np.tanh(4 * np.sin(2 * np.pi * f * t)) + 0.1 * rng.standard_normal(len(t))
    return lp(x, bright, 2)


# ------------------------------------------------------------------- room

_ROOMS = {}


def room_ir(rt60=0.45, seed=7, stereo=False, pre=0.004):
    """The house's small room: early reflections off plaster and timber, then
    a tail whose highs die first.  The same seed for every effect."""
    key = (rt60, seed, stereo, SR)
    if key in _ROOMS:
        return _ROOMS[key]
    r = np.random.default_rng(seed)
    d = rt60 * 1.2
    chans = []
    for c in range(2 if stereo else 1):
        n = n_(d)
        h = np.zeros(n)
        for k in range(10):  # early reflections
            i = int((pre + r.uniform(0.002, 0.03)) * SR)
            h[i] += r.uniform(0.2, 0.6) * r.choice([-1, 1])
        t = np.arange(n) / SR
        tail = r.standard_normal(n) * np.exp(-6.9 * t / rt60)
        dark = r.standard_normal(n) * np.exp(-6.9 * t / (rt60 * 1.6))
        tail = hp(tail, 1500, 1) * 0.6 + lp(dark, 1500, 1)
        tail *= np.clip((t - pre) / 0.01, 0, 1)
        h += 0.12 * tail
        chans.append(h / np.sqrt(np.sum(h ** 2)))
    ir = np.stack(chans, 1) if stereo else chans[0]
    _ROOMS[key] = ir
    return ir


def room(x, wet=0.25, rt60=0.45, wrap=False):
    """Put a sound into the room (mono)."""
    ir = room_ir(rt60)
    if wrap:
        return x + wet * cconv(x, ir)
    y = np.zeros(len(x) + len(ir) - 1)
    y[: len(x)] += x
    y += wet * conv(x, ir)
    return y


def norm(x):
    return x / (np.max(np.abs(x)) + 1e-12)


# ------------------------------------------------------- composite helpers

def slider_knock(rng, f0):
    """A wooden slider knocked home in its groove: a hard-wood block that
    knocks at a clear pitch but dies fast, as wood does (a long pure ring
    would read as a bell or a beep), with a dry woody attack, a little grit
    of the rusty groove and the small rattle of the slider settling."""
    fr = f0 * np.array([1.0, 2.76, 3.93, 5.40, 8.93])
    amp = np.array([1.0, 0.35, 0.16, 0.12, 0.05])
    tau = np.array([0.042, 0.016, 0.009, 0.006, 0.003]) * (330.0 / f0) ** 0.3
    # the slider's carcass: a few low, heavily damped inharmonic modes
    bf = f0 * rng.uniform(0.55, 2.2, 6)
    fr = np.concatenate([fr, bf])
    amp = np.concatenate([amp, rng.uniform(0.08, 0.18, 6)])
    tau = np.concatenate([tau, rng.uniform(0.004, 0.010, 6)])
    ir = modes(fr, amp, tau, 0.3)
    hit = conv(contact(rng, 0.0006, 0.3), ir)
    thock = lp(white(rng, 0.012) * expdec(0.012, 0.0025), 1800, 2)
    click = bp(white(rng, 0.004) * expdec(0.004, 0.0007), 2000, 8000)
    grit = friction(rng, 0.05, 1200, 6000, expdec(0.05, 0.012), 1.0, 300)
    settle = conv(contact(rng, 0.0005), modes(fr[:5] * 1.01, amp[:5], tau[:5] * 0.4, 0.06))
    x = seq(0.4, [(0, norm(hit)), (0, norm(thock), 0.35), (0, norm(click), 0.12),
                  (0, grit, 0.06), (0.022, norm(settle), 0.15)])
    return room(x, 0.15)


def clap(rng, f0, cavity=None, hard=0.6, damp=1.0):
    """A lid or board meeting wood flat: the boards' many modes all die within
    a few tens of milliseconds (a held ring reads as a beep), the slap of the
    surfaces is a short burst of noise, and a box adds the thump of its air
    (cavity, Hz)."""
    fr = f0 * np.sort(rng.uniform(0.7, 9.0, 28))
    amp = rng.uniform(0.3, 1.0, 28) * (fr / f0) ** -0.7
    tau = rng.uniform(0.004, 0.018, 28) * (f0 / fr) ** 0.3 / damp
    ir = modes(fr, amp, tau, 0.12, rng)
    body_ = conv(contact(rng, 0.006 * (0.033 ** hard), 0.3), ir)
    slap = bp(white(rng, 0.02) * expdec(0.02, 0.003), 600, 7000)
    x = seq(0.25, [(0, norm(body_)), (0, norm(slap), 0.45)])
    if cavity:
        air = conv(contact(rng, 0.003), modes([cavity], [1.0], [0.025 / damp], 0.15))
        puff = lp(white(rng, 0.05) * expdec(0.05, 0.01), cavity * 2)
        x = x + 0.8 * seq(0.25, [(0, norm(air)), (0, norm(puff), 0.6)])
    return norm(x)


def latch(rng, f0=2200, mat="brass", hard=0.9, n=2):
    """A small metal catch snapping: two quick clicks of a stiff part."""
    return norm(clack(rng, mat, f0, n=n, gap=0.006, hard=hard, decay=0.5))


def scrape(rng, d, lo=800, hi=6000, mat="metal", f0=1800, rough=0.8, env=None):
    """Metal dragged on metal (a key in its wards): rough friction through
    the ring of a small part."""
    e = ramp(d, [(0, 0.7), (d * 0.3, 1), (d, 0.6)]) if env is None else env
    x = friction(rng, d, lo, hi, e, rough, 120)
    fr, amp, tau = body(rng, mat, f0, q=80)
    x = x + 0.5 * norm(conv(x, modes(fr, amp, tau, 0.05, rng)))[: len(x)]
    return norm(x)


def slide(rng, d, lo=150, hi=2500, f0=180, mat="wood", rough=0.6, env=None):
    """Wood sliding on wood: friction noise coloured by the carcass."""
    e = ramp(d, [(0, 0.6), (0.01, 1), (d - 0.05, 0.8), (d, 0)]) if env is None else env
    x = friction(rng, d, lo, hi, e, rough, 40)
    fr, amp, tau = body(rng, mat, f0, q=12)
    x = x + 0.7 * norm(conv(x, modes(fr, amp, tau, 0.08, rng)))[: len(x)]
    return norm(x)


def whoosh(rng, d, lo=200, hi=1500):
    """Air pushed by a moving leaf or lid."""
    x = bp(white(rng, d), lo, hi) * np.sin(np.pi * tt(d) / d) ** 2
    return norm(x)
