#!/usr/bin/python3
"""A still frame of particle emitters, to judge a definition without the game.

    art/particles/preview.py [--back view.jpg] [--time 3] [--scale 2] -o out.png SCENE ...

Follows the engine's reading of a definition: birth rate maxParticles / particleLifespan, every
...Variance spread evenly both ways, colour and size changing evenly over a life, gravity and radial
and tangential pulls, the emitter's place, turn and alpha applied on drawing, additive blending for
blendFuncDestination 1. SCENE names one of the set-ups below, which stand the emitters where the
game stands them.
"""
import argparse
import json
import math
import os
import random

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', '..', 'assets')

# name: [(definition, texture, (x, y), alpha, turn, absolute)]
SCENES = {
    'roof': [('vesk_x', 'vesk_x', (240, 230), 0.3, 0, True), ('vesk_x', 'vesk_x', (240, 230), 0.4, 0, True),
             ('chimneySmoke3', 'chimneySmoke3', (105, 254), 0.5, 0, False)],
    'door': [('vesk_c_door', 'vesk_c_door', (240, 230), 0.8, 0, True), ('vesk_c_door', 'vesk_c_door', (240, 230), 0.6, 0, True)],
    'upper': [('vesk_ue', 'vesk_c_door', (240, 230), 0.8, 0, True), ('vesk_ue', 'vesk_c_door', (240, 230), 0.6, 0, True),
              ('fireplace', 'fireplace', (323.8, 128.5), 1, 0, False), ('fireplace2', 'fireplace2', (412.7, 100.5), 1, 0, False)],
    'title': [('vesk_x', 'vesk_x', (240, 230), 0.4, 0, True), ('vesk_x', 'vesk_x', (240, 230), 0.25, 0, True),
              ('chimneySmoke5', 'chimneySmoke3', (370, 150), 0.3, 0, False)],
    'stove': [('danro2', 'danro2', (270, 184), 0.25, 0, False), ('danro', 'danro', (289, 184), 0.15, 202, False),
              ('danro', 'danro', (264, 174), 0.15, -52, False), ('danro', 'danro', (275, 200), 0.3, -180, False),
              ('danro', 'danro', (275, 210), 0.3, -180, False), ('cabdle2', 'candle2', (263, 114), 0.75, 0, False)],
    'smoke': [('chimneySmoke2', 'chimneySmoke2', (214, 155), 0.7, 0, False), ('chimneySmoke', 'chimneySmoke', (319, 238), 0.7, 0, False),
              ('chimneySmoke3', 'chimneySmoke3', (470, 254), 0.6, 0, False)],
}

DEFAULTS = dict(emitterType=0, particleLifespan=1, angle=0, speed=0, startParticleSize=8, finishParticleSize=8,
                startColorRed=1, startColorGreen=1, startColorBlue=1, startColorAlpha=1,
                finishColorRed=1, finishColorGreen=1, finishColorBlue=1, finishColorAlpha=0, blendFuncDestination=771)


def field(d, k):
    return d.get(k, DEFAULTS.get(k, 0))


def spread(d, k, kv, rnd):
    return field(d, k) + field(d, kv) * rnd.uniform(-1, 1)


def simulate(d, seconds, rnd, dt=1 / 30):
    """Particles alive after `seconds` of emission, in the emitter's own coordinates."""
    life0 = field(d, 'particleLifespan')
    rate = d['maxParticles'] / life0
    parts, acc, t = [], 0.0, 0.0
    colours = ('Red', 'Green', 'Blue', 'Alpha')
    while t < seconds:
        for p in parts:
            p['ttl'] -= dt
        parts = [p for p in parts if p['ttl'] > 0]
        for p in parts:
            dx, dy = p['x'], p['y']
            n = math.hypot(dx, dy) or 1
            ox, oy = dx / n, dy / n
            ax = ox * p['rad'] - oy * p['tan'] + p['gx']
            ay = oy * p['rad'] + ox * p['tan'] + p['gy']
            p['vx'] += ax * dt
            p['vy'] += ay * dt
            p['x'] += p['vx'] * dt
            p['y'] += p['vy'] * dt
        acc += rate * dt
        while acc >= 1 and len(parts) < d['maxParticles']:
            acc -= 1
            life = spread(d, 'particleLifespan', 'particleLifespanVariance', rnd)
            a = math.radians(spread(d, 'angle', 'angleVariance', rnd))
            v = spread(d, 'speed', 'speedVariance', rnd)
            s0 = max(0, spread(d, 'startParticleSize', 'startParticleSizeVariance', rnd))
            s1 = max(0, spread(d, 'finishParticleSize', 'finishParticleSizeVariance', rnd))
            c0 = [spread(d, 'startColor' + c, 'startColorVariance' + c, rnd) for c in colours]
            c1 = [spread(d, 'finishColor' + c, 'finishColorVariance' + c, rnd) for c in colours]
            r0 = spread(d, 'rotationStart', 'rotationStartVariance', rnd)
            r1 = spread(d, 'rotationEnd', 'rotationEndVariance', rnd)
            parts.append(dict(x=field(d, 'sourcePositionVariancex') * rnd.uniform(-1, 1),
                              y=field(d, 'sourcePositionVariancey') * rnd.uniform(-1, 1),
                              vx=math.cos(a) * v, vy=math.sin(a) * v, gx=field(d, 'gravityx'), gy=field(d, 'gravityy'),
                              rad=spread(d, 'radialAcceleration', 'radialAccelVariance', rnd),
                              tan=spread(d, 'tangentialAcceleration', 'tangentialAccelVariance', rnd),
                              life=life, ttl=life, s0=s0, s1=s1, c0=c0, c1=c1, r0=r0, r1=r1))
        if acc >= 1:
            acc = 0
        t += dt
    return parts


def draw(canvas, d, tex, parts, at, alpha, turn, scale):
    """Composites the particles over canvas (float RGB, 0..1)."""
    add = field(d, 'blendFuncDestination') == 1
    ca, sa = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    for p in parts:
        k = 1 - p['ttl'] / p['life']
        size = (p['s0'] + (p['s1'] - p['s0']) * k) * scale
        c = [min(1, max(0, a + (b - a) * k)) for a, b in zip(p['c0'], p['c1'])]
        a = c[3] * alpha
        if size < 1 or a <= 0:
            continue
        im = tex.resize((max(1, round(size)), max(1, round(size))), Image.BILINEAR)
        rot = p['r0'] + (p['r1'] - p['r0']) * k + turn
        im = im.rotate(-rot, resample=Image.BILINEAR, expand=True)
        arr = np.asarray(im, dtype=np.float32) / 255
        x = (at[0] + ca * p['x'] - sa * p['y']) * scale
        y = (at[1] + sa * p['x'] + ca * p['y']) * scale
        x0, y0 = round(x - arr.shape[1] / 2), round(y - arr.shape[0] / 2)
        h, w = canvas.shape[:2]
        sx0, sy0, sx1, sy1 = max(0, -x0), max(0, -y0), min(arr.shape[1], w - x0), min(arr.shape[0], h - y0)
        if sx1 <= sx0 or sy1 <= sy0:
            continue
        src = arr[sy0:sy1, sx0:sx1]
        rgb = src[..., :3] * np.array(c[:3], dtype=np.float32)
        m = src[..., 3:4] * a
        dst = canvas[y0 + sy0:y0 + sy1, x0 + sx0:x0 + sx1]
        dst[:] = dst + rgb * m if add else dst * (1 - m) + rgb * m
    np.clip(canvas, 0, 1, out=canvas)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('scenes', nargs='+', choices=sorted(SCENES))
    ap.add_argument('--back')
    ap.add_argument('--time', type=float, default=3)
    ap.add_argument('--scale', type=int, default=1)
    ap.add_argument('-o', required=True)
    a = ap.parse_args()
    frames = []
    for name in a.scenes:
        size = (480 * a.scale, 320 * a.scale)
        back = Image.open(a.back).convert('RGB').resize(size) if a.back else Image.new('RGB', size, (24, 26, 32))
        canvas = np.asarray(back, dtype=np.float32) / 255
        canvas = canvas.copy()
        for i, (defn, texname, at, alpha, turn, _absolute) in enumerate(SCENES[name]):
            d = json.load(open(os.path.join(ASSETS, 'particle', defn + '.json')))
            tex = Image.open(os.path.join(ASSETS, 'particle', texname + ('@2x' if a.scale > 1 else '') + '.png')).convert('RGBA')
            parts = simulate(d, a.time, random.Random(i * 7919 + len(name)))
            draw(canvas, d, tex, parts, at, alpha, turn, a.scale)
        frames.append(Image.fromarray((canvas * 255).astype(np.uint8)))
    sheet = Image.new('RGB', (frames[0].width, sum(f.height + 4 for f in frames)))
    for k, f in enumerate(frames):
        sheet.paste(f, (0, k * (f.height + 4)))
    sheet.save(a.o)
    print(a.o)


if __name__ == '__main__':
    main()
