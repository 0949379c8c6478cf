#!/usr/bin/python3
"""Writes what the film throws on the attic's screen: the locker's seven switches over their bar,
each with its sign, in the lantern's round of light. The signs are the book's (make.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make import sign, svg  # noqa: E402

SIGNS = ['circle', 'triangle', 'square', 'diamond', 'cross', 'hexagon', 'star']
EXTRA = {
    'square': '<rect x="14" y="14" width="72" height="72"/>',
    'diamond': '<path d="M50 8 L90 50 L50 92 L10 50 Z"/>',
    'hexagon': '<path d="M28 12 L72 12 L94 50 L72 88 L28 88 L6 50 Z"/>',
}


def mark(name, x, y, size, colour):
    if name in EXTRA:
        s = size / 100
        return (f'<g transform="translate({x - size / 2},{y - size / 2}) scale({s})" fill="none" stroke="{colour}" '
                f'stroke-width="9" stroke-linecap="round" stroke-linejoin="round">{EXTRA[name]}</g>')
    return sign(name, x, y, size, colour, 9)


def projection():
    w, h = 1000, 760
    dark = '#20160c'
    body = ['<defs><radialGradient id="lamp" cx="50%" cy="50%" r="50%">'
            '<stop offset="0" stop-color="#fff3d8"/><stop offset="0.72" stop-color="#f2d9a8"/>'
            '<stop offset="0.93" stop-color="#b88e52"/><stop offset="1" stop-color="#000"/></radialGradient></defs>',
            f'<rect width="{w}" height="{h}" fill="#000"/>',
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="470" ry="370" fill="url(#lamp)"/>']
    # the plate's edge, the seven switches, and the bar under them
    body.append(f'<rect x="95" y="180" width="810" height="420" rx="14" fill="none" stroke="{dark}" stroke-width="10" opacity="0.55"/>')
    for i, name in enumerate(SIGNS):
        x = 170 + i * 110
        body.append(mark(name, x, 270, 78, dark))
        body.append(f'<rect x="{x - 22}" y="345" width="44" height="110" rx="6" fill="{dark}"/>')
    body.append(f'<rect x="140" y="500" width="720" height="46" rx="8" fill="{dark}"/>')
    svg('projection', w, h, ''.join(body))
    # without the film: the lantern's bare round of light
    svg('projection_plain', w, h, ''.join(body[:3]).replace('#fff3d8', '#fffaf0'))


projection()
