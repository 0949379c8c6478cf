#!/usr/bin/python3
"""Writes the side room's flat picture: the night on the connecting door's side-room face.
One moon, a thin crescent lit at the right, and two stars (the radio's second knob): plain and large."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rooms import star, svg  # noqa: E402


def crescent_right(cx, cy, r):
    """A thin sliver lit on the right: the right half disc less a wider half ellipse."""
    k = 0.72 * r
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#1a2130"/>'
            f'<path d="M {cx} {cy - r} A {r} {r} 0 0 1 {cx} {cy + r} A {k} {r} 0 0 0 {cx} {cy - r} Z" '
            f'fill="#f1e6c0"/>')


def night():
    # 400 x 300, the picture's own shape: the cliffs over a dark sea, the crescent high on the right.
    w, h = 400, 300
    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#0b111b"/><stop offset="0.7" stop-color="#213049"/>'
            '<stop offset="1" stop-color="#34445c"/></linearGradient>'
            '<filter id="brush"><feTurbulence type="fractalNoise" baseFrequency="0.05 0.3" numOctaves="3" seed="11"/>'
            '<feColorMatrix values="0 0 0 0 0.9  0 0 0 0 0.85  0 0 0 0 0.7  0 0 0 0.08 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<rect y="205" width="{w}" height="{h - 205}" fill="#101822"/>'
            + ''.join(f'<rect x="{262 - 6 * i + (i % 2) * 7}" y="{212 + i * 9}" width="{22 + 5 * i}" height="2.5" '
                      f'fill="#cfc5a4" opacity="{0.35 - i * 0.03}"/>' for i in range(9))
            + '<path d="M 0 150 Q 60 140 110 170 Q 150 192 190 205 L 0 205 Z" fill="#090c11"/>'
            '<path d="M 0 262 Q 150 240 260 266 Q 330 280 400 270 L 400 300 L 0 300 Z" fill="#06080b"/>'
            + crescent_right(278, 88, 44)
            + star(78, 62, 20) + star(160, 110, 17)
            + f'<rect width="{w}" height="{h}" fill="#fff" filter="url(#brush)"/>')
    svg('painting_side', w, h, body)


night()
