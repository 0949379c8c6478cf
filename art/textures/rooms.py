#!/usr/bin/python3
"""Writes the flat pictures of the rooms: the painting behind wall A's glass and the ruler's face.
The moon and the stars are clues (the radio's third knob), so they are drawn plain and large."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def svg(name, w, h, body):
    with open(os.path.join(HERE, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'{body}</svg>\n')


def moon_gibbous_right(cx, cy, r):
    """Lit on the right, more than half: the right half disc plus a half ellipse on the left."""
    k = 0.55 * r
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#1c2433"/>'
            f'<path d="M {cx} {cy - r} A {r} {r} 0 0 1 {cx} {cy + r} A {k} {r} 0 0 1 {cx} {cy - r} Z" '
            f'fill="#f1e6c0"/>')


def star(cx, cy, r):
    pts = []
    for i in range(8):
        a = math.pi / 4 * i - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.28
        pts.append(f'{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}')
    return (f'<circle cx="{cx}" cy="{cy}" r="{r * 0.9}" fill="#f6eccb" opacity="0.18"/>'
            f'<polygon points="{" ".join(pts)}" fill="#fbf3d6"/>')


def painting():
    # 440 x 490: the glass's own shape. Night sea under a clear patch of sky.
    w, h = 440, 490
    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#0d1420"/><stop offset="0.6" stop-color="#24324a"/>'
            '<stop offset="1" stop-color="#3b4a60"/></linearGradient>'
            '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1f2c3c"/><stop offset="1" stop-color="#0b1018"/></linearGradient>'
            '<filter id="brush"><feTurbulence type="fractalNoise" baseFrequency="0.04 0.3" numOctaves="3" seed="7"/>'
            '<feColorMatrix values="0 0 0 0 0.9  0 0 0 0 0.85  0 0 0 0 0.7  0 0 0 0.09 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<rect y="318" width="{w}" height="{h - 318}" fill="url(#sea)"/>'
            # the moon's path on the water
            + ''.join(f'<rect x="{300 - 8 * i + (i % 3) * 9}" y="{326 + i * 11}" width="{30 + 6 * i}" height="3" '
                      f'fill="#d9cfae" opacity="{0.55 - i * 0.035}"/>' for i in range(13))
            # a dark headland at the left with a small house, the shore low in front
            + '<path d="M 0 300 Q 40 262 90 276 Q 130 288 170 318 L 0 318 Z" fill="#0a0d12"/>'
            '<rect x="48" y="258" width="26" height="20" fill="#0a0d12"/><path d="M 44 260 L 61 246 L 78 260 Z" fill="#0a0d12"/>'
            '<path d="M 0 430 Q 120 405 230 440 Q 330 470 440 450 L 440 490 L 0 490 Z" fill="#07090c"/>'
            + moon_gibbous_right(300, 112, 50)
            + star(92, 70, 22) + star(170, 150, 19) + star(82, 200, 20)
            + f'<rect width="{w}" height="{h}" fill="#fff" filter="url(#brush)"/>')
    svg('painting_a', w, h, body)


def ruler():
    # The ruler's face under the columns: 27 slots numbered 0 to 26, a tick each, a numeral at every
    # fifth. One slot is 40 units; the face is 28 slots wide, half a slot spare at each end.
    pitch, w, h = 40, 40 * 28, 90
    ink = '#1d150c'
    body = [f'<rect width="{w}" height="{h}" fill="#c09a55"/>',
            '<filter id="wear"><feTurbulence baseFrequency="0.05 0.6" numOctaves="2" seed="4"/>'
            '<feColorMatrix values="0 0 0 0 0.4  0 0 0 0 0.3  0 0 0 0 0.12  0 0 0 0.22 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter>',
            f'<rect width="{w}" height="{h}" fill="#fff" filter="url(#wear)"/>']
    for s in range(27):
        x = pitch * (s + 1)
        big = s % 5 == 0
        body.append(f'<line x1="{x}" y1="0" x2="{x}" y2="{30 if big else 20}" stroke="{ink}" stroke-width="{6 if big else 4}"/>')
        if big:
            body.append(f'<text x="{x}" y="84" font-family="DejaVu Sans" font-weight="bold" font-size="56" '
                        f'text-anchor="middle" fill="{ink}">{s}</text>')
    svg('ruler_face', w, h, ''.join(body))


def lighthouses():
    # The twin lighthouses, the emblem that the ruler, the accumulator and the telescope's stand share.
    ink = '#1d150c'
    one = lambda x: (f'<path d="M {x - 14} 150 L {x - 8} 50 L {x + 8} 50 L {x + 14} 150 Z" fill="{ink}"/>'
                     f'<rect x="{x - 11}" y="32" width="22" height="16" fill="{ink}"/>'
                     f'<path d="M {x - 13} 32 L {x} 18 L {x + 13} 32 Z" fill="{ink}"/>'
                     f'<rect x="{x - 12}" y="82" width="24" height="8" fill="#b08a48"/>'
                     f'<rect x="{x - 13}" y="114" width="26" height="8" fill="#b08a48"/>')
    rays = ''.join(f'<line x1="{x0}" y1="40" x2="{x1}" y2="{y1}" stroke="{ink}" stroke-width="5"/>'
                   for x0, x1, y1 in [(54, 20, 26), (54, 20, 54), (146, 180, 26), (146, 180, 54)])
    body = (f'<rect width="200" height="170" fill="#b08a48"/>'
            f'<ellipse cx="100" cy="85" rx="96" ry="80" fill="none" stroke="{ink}" stroke-width="6"/>'
            + one(70) + one(130) + rays
            + f'<path d="M 12 150 Q 60 136 100 150 Q 140 164 188 150" fill="none" stroke="{ink}" stroke-width="6"/>')
    svg('emblem_lighthouses', 200, 170, body)


def bars():
    # Three wooden bars, the emblem that the radio and the chest's lock share.
    ink = '#23180d'
    body = (f'<rect width="200" height="130" fill="#b08a48"/>'
            f'<rect x="6" y="6" width="188" height="118" rx="10" fill="none" stroke="{ink}" stroke-width="6"/>'
            + ''.join(f'<rect x="{34 + 50 * i}" y="24" width="32" height="82" rx="5" fill="{ink}"/>'
                      f'<line x1="{42 + 50 * i}" y1="34" x2="{42 + 50 * i}" y2="96" stroke="#b08a48" stroke-width="3"/>'
                      for i in range(3)))
    svg('emblem_bars', 200, 130, body)


painting()
ruler()
lighthouses()
bars()
