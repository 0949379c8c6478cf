#!/usr/bin/python3
"""Writes the flat pictures of the attic's walls A and B: the accumulator's dial plate and the slice
of the cipher disk that someone cut into the floor boards under the ink. The slice draws its anchor
and its 9 as the disk does (make.py), so that the two are seen to be one."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#2a2118'
ENGRAVED = '#1b140c'


def svg(name, w, h, body):
    with open(os.path.join(HERE, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'{body}</svg>\n')


def text(x, y, s, size, colour, weight='bold', family='DejaVu Serif'):
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
            f'fill="{colour}" text-anchor="middle">{s}</text>')


ANCHOR = ('<circle cx="50" cy="18" r="8"/><line x1="50" y1="26" x2="50" y2="86"/>'
          '<line x1="32" y1="38" x2="68" y2="38"/><path d="M18 62 Q22 86 50 86 Q78 86 82 62"/>'
          '<path d="M12 68 L18 60 L26 66"/><path d="M88 68 L82 60 L74 66"/>')

# The dial: nine stops, 30 degrees apart, 1 at the lower left, 5 at the top, 9 at the lower right.
DIAL_STEP = 30


def dial_angle(n):
    """Clockwise from the top, in degrees, of the stop n."""
    return (n - 5) * DIAL_STEP


def acc_face():
    # a brass plate 760 x 600 (0.304 x 0.24 m): the dial's stops round the knob at (300, 330), the
    # enter button's ring at (570, 330), clear of the 8, the twin lighthouses at the foot; the lamps stand above
    w, h = 760, 600
    cx, cy = 300, 330
    b = (f'<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#c29a52"/>'
         f'<stop offset="1" stop-color="#8e6a32"/></linearGradient></defs>'
         f'<rect width="{w}" height="{h}" fill="url(#b)"/>'
         f'<rect x="10" y="10" width="{w - 20}" height="{h - 20}" fill="none" stroke="{ENGRAVED}" stroke-width="5"/>')
    for n in range(1, 10):
        a = math.radians(dial_angle(n))
        x0, y0 = cx + 114 * math.sin(a), cy - 114 * math.cos(a)
        x1, y1 = cx + 128 * math.sin(a), cy - 128 * math.cos(a)
        b += f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{ENGRAVED}" stroke-width="7"/>'
        x, y = cx + 156 * math.sin(a), cy - 156 * math.cos(a)
        b += text(f'{x:.1f}', f'{y + 22:.1f}', str(n), 62, ENGRAVED)
    b += f'<circle cx="{cx}" cy="{cy}" r="112" fill="none" stroke="{ENGRAVED}" stroke-width="4"/>'
    b += f'<circle cx="570" cy="{cy}" r="70" fill="none" stroke="{ENGRAVED}" stroke-width="5"/>'
    for x in (120, 480):
        b += f'<circle cx="{x}" cy="80" r="56" fill="none" stroke="{ENGRAVED}" stroke-width="4"/>'
    # the twin lighthouses, small, under the dial
    for dx in (-22, 22):
        x = cx + dx
        b += (f'<path d="M {x - 11} 585 L {x - 7} 530 L {x + 7} 530 L {x + 11} 585 Z" fill="{ENGRAVED}"/>'
              f'<rect x="{x - 8}" y="516" width="16" height="12" fill="{ENGRAVED}"/>'
              f'<path d="M {x - 9} 516 L {x} 506 L {x + 9} 516 Z" fill="{ENGRAVED}"/>')
    b += f'<line x1="{cx - 50}" y1="585" x2="{cx + 50}" y2="585" stroke="{ENGRAVED}" stroke-width="4"/>'
    svg('acc_face', w, h, b)


def floor_slice():
    # a wedge of the disk's two rings cut and inked into a board: the anchor in the outer ring,
    # the 9 underlined in the inner one, as the disk has them when the anchor stands over 9
    w, h = 400, 600
    c = (200, 700)   # the disk's centre lies off the board, below
    b = '<rect width="400" height="600" fill="#000" fill-opacity="0"/>'
    half = math.radians(16)

    def arc_pt(r, a):
        return c[0] + r * math.sin(a), c[1] - r * math.cos(a)

    for r0, r1, fill in ((254, 350 * 1.6, '#d8c9a4'), (130 * 1.6, 254, '#eadfc4')):
        pass
    R0, R1, R2 = 220, 420, 660
    p = [arc_pt(R2, -half), arc_pt(R2, half), arc_pt(R0, half), arc_pt(R0, -half)]
    b += (f'<path d="M {p[0][0]:.1f} {p[0][1]:.1f} A {R2} {R2} 0 0 1 {p[1][0]:.1f} {p[1][1]:.1f} '
          f'L {p[2][0]:.1f} {p[2][1]:.1f} A {R0} {R0} 0 0 0 {p[3][0]:.1f} {p[3][1]:.1f} Z" '
          f'fill="#cbb98f" fill-opacity="0.55" stroke="{INK}" stroke-width="8"/>')
    q0, q1 = arc_pt(R1, -half), arc_pt(R1, half)
    b += (f'<path d="M {q0[0]:.1f} {q0[1]:.1f} A {R1} {R1} 0 0 1 {q1[0]:.1f} {q1[1]:.1f}" fill="none" '
          f'stroke="{INK}" stroke-width="7"/>')
    # the anchor in the outer ring, the 9 and its bar in the inner one
    ax, ay = arc_pt((R1 + R2) / 2, 0)
    b += (f'<g transform="translate({ax - 75},{ay - 75}) scale(1.5)" fill="none" stroke="{INK}" '
          f'stroke-width="9" stroke-linecap="round" stroke-linejoin="round">{ANCHOR}</g>')
    nx, ny = arc_pt((R0 + R1) / 2, 0)
    b += text(nx, ny + 40, '9', 130, INK)
    b += f'<line x1="{nx - 32}" y1="{ny + 66}" x2="{nx + 32}" y2="{ny + 66}" stroke="{INK}" stroke-width="12"/>'
    svg('floor_slice', w, h, b)


acc_face()
floor_slice()
