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
            # the moon lit on the right, more than half; its dark part dim, with a faint rim, as on
            # the radio's ring, so that it reads as a whole moon in shadow at its left
            + moon(300, 112, 50, 3, dark='#3a4560', rim=True)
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


def moon(cx, cy, r, phase, dark='#1c2433', lit='#f1e6c0', rim=False):
    """One of the ring's eight phases: 0 new, 2 right half, 4 full, 6 left half; odd ones between.
    With a rim, the dark part's edge shows faintly, so that the lit part reads as a part of a disc."""
    if phase == 0:
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{dark}" stroke="{lit}" stroke-width="{r * 0.12:.2f}" opacity="0.9"/>'
    if phase == 4:
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{lit}"/>'
    right = phase < 4
    # the terminator: a half ellipse; concave for crescents, convex for gibbous moons
    k = {1: 0.55, 2: 0.0, 3: 0.55}[phase if right else 8 - phase] * r
    sweep_out = 1 if right else 0
    if (phase if right else 8 - phase) == 1:
        inner = 1 - sweep_out
    else:
        inner = sweep_out
    d = (f'M {cx} {cy - r} A {r} {r} 0 0 {sweep_out} {cx} {cy + r} '
         f'A {max(k, 0.01):.2f} {r} 0 0 {inner} {cx} {cy - r} Z')
    edge = (f' stroke="{lit}" stroke-opacity="0.45" stroke-width="{r * 0.06:.1f}"' if rim else '')
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{dark}"{edge}/>'
            f'<path d="{d}" fill="{lit}"/>')


def painting_b():
    # Wall B's picture: the harbour at dusk, a boat at its mooring. Only decoration: no moon, no stars.
    w, h = 620, 500
    body = ('<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a3f4a"/>'
            '<stop offset="0.55" stop-color="#8a6a4a"/><stop offset="1" stop-color="#c09060"/></linearGradient>'
            '<filter id="b"><feTurbulence type="fractalNoise" baseFrequency="0.03 0.2" numOctaves="3" seed="3"/>'
            '<feColorMatrix values="0 0 0 0 0.3  0 0 0 0 0.25  0 0 0 0 0.2  0 0 0 0.18 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#s)"/>'
            f'<rect y="300" width="{w}" height="200" fill="#36404a"/>'
            + ''.join(f'<rect x="{40 + 37 * i % 540}" y="{312 + 13 * i}" width="{60 + 9 * (i % 4)}" height="3" fill="#b8946a" opacity="0.35"/>' for i in range(14))
            + '<path d="M 0 300 L 0 230 L 60 220 L 70 180 L 90 180 L 95 215 L 200 240 L 260 300 Z" fill="#2a2622"/>'
            '<rect x="72" y="150" width="14" height="34" fill="#2a2622"/>'
            '<path d="M 330 330 L 470 330 L 450 360 L 350 360 Z" fill="#3a2a1e"/>'
            '<line x1="400" y1="330" x2="400" y2="200" stroke="#3a2a1e" stroke-width="6"/>'
            '<path d="M 404 210 L 404 320 L 460 320 Z" fill="#d8c8a8"/>'
            '<path d="M 0 420 Q 200 400 620 430 L 620 500 L 0 500 Z" fill="#1c1a18"/>'
            f'<rect width="{w}" height="{h}" fill="#fff" filter="url(#b)"/>')
    svg('painting_b', w, h, body)


def painting_c():
    # The connecting door's picture, main room side: the left half moon and one star, nothing else.
    w = h = 300
    body = ('<defs><radialGradient id="n" cx="0.5" cy="0.4" r="0.8"><stop offset="0" stop-color="#26324a"/>'
            '<stop offset="1" stop-color="#0b1019"/></radialGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#n)"/>'
            '<path d="M 0 250 Q 80 232 150 246 Q 230 262 300 244 L 300 300 L 0 300 Z" fill="#070a0e"/>'
            + moon(175, 125, 62, 6, dark='#3a4560', rim=True) + star(72, 78, 26))
    svg('painting_c', w, h, body)


def valve_scale(bands):
    # A valve's scale: seven ticks 20 degrees apart about the top (0), the bands under the hub.
    w = h = 240
    cx, cy, ink = 120, 120, '#1d150c'
    body = [f'<rect width="{w}" height="{h}" rx="18" fill="#c7b48a"/>',
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="14" fill="none" stroke="{ink}" stroke-width="4"/>']
    for k in range(-3, 4):
        a = math.radians(20 * k - 90)
        r0, r1 = (86, 112) if k == 0 else (92, 110)
        body.append(f'<line x1="{cx + r0 * math.cos(a):.1f}" y1="{cy + r0 * math.sin(a):.1f}" '
                    f'x2="{cx + r1 * math.cos(a):.1f}" y2="{cy + r1 * math.sin(a):.1f}" stroke="{ink}" '
                    f'stroke-width="{9 if k == 0 else 6}" stroke-linecap="round"/>')
    for b in range(bands):
        y = 176 + b * 17
        body.append(f'<rect x="{cx - 42}" y="{y}" width="84" height="10" rx="3" fill="#8a2a1a"/>')
    svg(f'valve_scale_{bands}', w, h, ''.join(body))


def radio_dial():
    # The radio's face, 410 x 290 (the set's millimetres): the ring of eight moons, clockwise from the
    # top, new to thin crescent lit at the left; under it three knob seats with eight ticks each and
    # their stars. The middle seat stands higher, as the knobs sit on an arc; the set's knobs (which
    # the game turns) stand on these seats, so the seats here carry no pointer.
    w, h = 410, 290
    ink, cream = '#1a120a', '#e8dcb8'
    ring = (205, 67.7)
    seats = ((141.8, 171.8, 1), (205, 157.2, 2), (267.6, 171.9, 3))
    body = [f'<rect width="{w}" height="{h}" fill="#2a1c12"/>',
            # the speaker cloth in the upper corners
            f'<pattern id="g" width="8" height="8" patternUnits="userSpaceOnUse"><rect width="8" height="8" fill="#5a4630"/>'
            f'<path d="M 0 4 L 8 4 M 4 0 L 4 8" stroke="#3e2e1e" stroke-width="2"/></pattern>',
            f'<rect x="14" y="12" width="106" height="112" rx="10" fill="url(#g)"/>',
            f'<rect x="290" y="12" width="106" height="112" rx="10" fill="url(#g)"/>',
            f'<circle cx="{ring[0]}" cy="{ring[1]}" r="56" fill="#1e2a40"/>',
            f'<circle cx="{ring[0]}" cy="{ring[1]}" r="56" fill="none" stroke="#8a6a3a" stroke-width="4"/>',
            f'<circle cx="{ring[0]}" cy="{ring[1]}" r="8" fill="#8a6a3a"/>']
    for k in range(8):
        a = math.radians(45 * k - 90)
        mx, my = ring[0] + 39 * math.cos(a), ring[1] + 39 * math.sin(a)
        body.append(moon(mx, my, 12.5, k, dark='#0b0f16', lit='#f6eed0').replace('opacity="0.9"', ''))
        body.append(f'<circle cx="{mx:.1f}" cy="{my:.1f}" r="13" fill="none" stroke="#a08a5a" stroke-width="1.3"/>')
    # knob seats: a cream disc, eight ticks round the knob (the top one long), the stars under it
    for cx, cy, n in seats:
        body.append(f'<circle cx="{cx}" cy="{cy}" r="27" fill="{cream}"/>')
        body.append(f'<circle cx="{cx}" cy="{cy}" r="27" fill="none" stroke="#8a6a3a" stroke-width="2"/>')
        for k in range(8):
            a = math.radians(45 * k - 90)
            r0 = 18.5 if k == 0 else 20
            body.append(f'<line x1="{cx + r0 * math.cos(a):.1f}" y1="{cy + r0 * math.sin(a):.1f}" x2="{cx + 26 * math.cos(a):.1f}" '
                        f'y2="{cy + 26 * math.sin(a):.1f}" stroke="{ink}" stroke-width="{3.6 if k == 0 else 2.6}" stroke-linecap="round"/>')
        for s in range(n):
            sx = cx + (s - (n - 1) / 2) * 16
            body.append(star(sx, cy + 37, 7).replace('#fbf3d6', '#f1d27a'))
    # the emblem the chest's lock shares, three wooden bars, on a brass plaque at the lower left
    ex, ey = 30, 150
    body.append(f'<g transform="translate({ex} {ey}) scale(0.36)"><rect width="200" height="130" fill="#b08a48"/>'
                f'<rect x="6" y="6" width="188" height="118" rx="10" fill="none" stroke="{ink}" stroke-width="6"/>'
                + ''.join(f'<rect x="{34 + 50 * i}" y="24" width="32" height="82" rx="5" fill="{ink}"/>'
                          f'<line x1="{42 + 50 * i}" y1="34" x2="{42 + 50 * i}" y2="96" stroke="#b08a48" stroke-width="3"/>'
                          for i in range(3)) + '</g>')
    # the power switch's plate at the right
    body.append(f'<rect x="312" y="140" width="36" height="66" rx="5" fill="#3a2a1a" stroke="#8a6a3a" stroke-width="2"/>')
    svg('radio_dial', w, h, ''.join(body))


def painting_ship():
    # Wall C's picture: a ship under sail in a grey squall. Only decoration: no moon, no stars.
    w, h = 420, 520
    body = ('<defs><linearGradient id="k" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a4e52"/>'
            '<stop offset="0.6" stop-color="#8c8878"/><stop offset="1" stop-color="#5a6a6a"/></linearGradient>'
            '<filter id="p"><feTurbulence type="fractalNoise" baseFrequency="0.02 0.09" numOctaves="3" seed="9"/>'
            '<feColorMatrix values="0 0 0 0 0.2  0 0 0 0 0.2  0 0 0 0 0.2  0 0 0 0.25 0"/>'
            '<feComposite in2="SourceGraphic" operator="in"/></filter></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#k)"/>'
            '<path d="M 0 360 Q 60 340 120 362 Q 200 380 260 350 Q 330 330 420 356 L 420 520 L 0 520 Z" fill="#34464a"/>'
            '<path d="M 0 420 Q 100 400 200 430 Q 300 450 420 420 L 420 520 L 0 520 Z" fill="#26343a"/>'
            '<path d="M 120 350 L 300 350 L 280 380 L 140 380 Z" fill="#2a1e16"/>'
            '<line x1="180" y1="350" x2="180" y2="150" stroke="#2a1e16" stroke-width="5"/>'
            '<line x1="245" y1="350" x2="245" y2="180" stroke="#2a1e16" stroke-width="5"/>'
            '<path d="M 184 160 Q 226 220 184 330 Z" fill="#ddd3bc"/><path d="M 249 190 Q 285 250 249 335 Z" fill="#ddd3bc"/>'
            '<path d="M 176 170 Q 140 240 176 320 Z" fill="#cfc4aa"/>'
            f'<rect width="{w}" height="{h}" fill="#fff" filter="url(#p)"/>')
    svg('painting_ship', w, h, body)


painting()
painting_ship()
painting_b()
painting_c()
valve_scale(1)
valve_scale(2)
valve_scale(3)
radio_dial()
ruler()
lighthouses()
bars()
