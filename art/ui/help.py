"""The five help pages and the tutorial card: ink sketches on worn paper, 400 x 256, with short captions.

The game lays its page arrows over the sides of every page (page x 15-52 and 344-382, y 103-152),
so nothing is drawn there: the middle band keeps x 58-338.

Sketches of the game's screen are drawn in the game's own coordinates (480 x 320) and scaled down,
so arrows, panel and buttons stand where the player will find them.
"""
from style import *  # noqa: F403

W, H = 400, 256
WASH_WALL = '#e3d4b2'
WASH_FLOOR = '#cbb187'
WASH_WOOD = '#6a4d36'
WASH_GLASS = '#9fb0bb'
RED = '#a8401c'
BRASS = '#c89a52'

ink_s = f'stroke="{INK}" stroke-linecap="round" stroke-linejoin="round"'
ink = 'fill="none" ' + ink_s


def caption(x, y, s, size=12.5, anchor='start', fill=INK, weight='bold'):
    return text(x, y, s, size, fill, anchor=anchor, weight=weight)


def number(x, y, n, r=7.5):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{RED}"/>'
            + text(x, y + r * 0.45, str(n), r * 1.35, '#f7ead0', font=SANS))


def page(title, n, body):
    head = [paper(0, 0, W, H),
            f'<rect x="5" y="5" width="{W - 10}" height="{H - 10}" fill="none" stroke="{INK}" stroke-opacity="0.35" stroke-width="0.8"/>',
            caption(16, 28, title, 17),
            f'<path d="M16,36 H{16 + 17 * len(title) + 6}" stroke="{RED}" stroke-width="1.4"/>']
    if n:
        head.append(caption(W - 16, 27, f'{n} / 5', 11, 'end', '#6b5638', 'normal'))
    return '\n'.join(head + [body])


# --- the game's screen, sketched ------------------------------------------------------------------------

def side_arrow(x, y, left=True, lit=False):
    p = 'M6,30 L26,9 L26,21 L40,21 L40,39 L26,39 L26,51 Z'
    t = f'translate({x},{y})' if left else f'translate({x + 45},{y}) scale(-1,1)'
    return f'<path d="{p}" transform="{t}" fill="{LAMP if lit else BRASS}" stroke="{INK}" stroke-width="3"/>'


def back_arrow(x=5, y=215):
    return f'<path d="M30,40 L9,20 L21,20 L21,5 L39,5 L39,20 L51,20 Z" transform="translate({x},{y})" fill="{BRASS}" stroke="{INK}" stroke-width="3"/>'


def room(kind):
    """A wall of the house in game coordinates; kind picks what stands in it."""
    b = [f'<rect x="0" y="0" width="480" height="320" fill="{WASH_WALL}"/>',
         f'<rect x="0" y="232" width="480" height="88" fill="{WASH_FLOOR}"/>',
         f'<path d="M0,232 H480 M0,200 H480" {ink} stroke-width="3"/>']
    if kind in ('wall', 'key'):
        b += [f'<rect x="195" y="62" width="92" height="170" fill="{WASH_WOOD}" fill-opacity="0.55" {ink_s} stroke-width="3.5"/>',
              f'<path d="M207,78 H275 V140 H207 Z M207,154 H275 V218 H207 Z" {ink} stroke-width="2.2"/>',
              f'<circle cx="276" cy="148" r="5" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>',
              f'<rect x="62" y="66" width="86" height="84" fill="{WASH_GLASS}" {ink_s} stroke-width="3.5"/>',
              f'<path d="M105,66 V150 M62,108 H148" {ink} stroke-width="2.5"/>',
              f'<path d="M76,74 L70,90 M92,84 L86,100 M126,74 L120,90 M132,116 L126,132 M84,118 L78,134" stroke="#eef3f5" stroke-width="2.4" stroke-linecap="round"/>',
              f'<rect x="330" y="150" width="100" height="82" fill="{WASH_WOOD}" fill-opacity="0.45" {ink_s} stroke-width="3.5"/>',
              f'<path d="M330,178 H430 M330,205 H430" {ink} stroke-width="2.2"/>',
              f'<circle cx="380" cy="164" r="3.5" fill="{INK}"/><circle cx="380" cy="192" r="3.5" fill="{INK}"/>',
              f'<rect x="338" y="70" width="64" height="48" fill="#d8c8a0" {ink_s} stroke-width="3"/>',
              f'<path d="M346,108 L362,88 L374,100 L384,90 L396,108" {ink} stroke-width="2"/>']
    if kind == 'key':
        b += [f'<g transform="translate(120,262) rotate(-20)">{key_shape(1.5)}</g>']
    if kind == 'door':
        # a close-up of the door's lock plate
        b = [f'<rect x="0" y="0" width="480" height="320" fill="{WASH_WOOD}" fill-opacity="0.6"/>',
             f'<path d="M60,0 V320 M420,0 V320" {ink} stroke-width="3"/>',
             f'<rect x="180" y="60" width="120" height="190" rx="10" fill="{BRASS}" fill-opacity="0.8" {ink_s} stroke-width="4"/>',
             f'<circle cx="240" cy="130" r="18" fill="{INK}"/><path d="M232,140 L248,140 L244,190 L236,190 Z" fill="{INK}"/>',
             f'<circle cx="198" cy="78" r="5" {ink} stroke-width="2.5"/><circle cx="282" cy="232" r="5" {ink} stroke-width="2.5"/>']
    if kind == 'switches':
        b = [f'<rect x="0" y="0" width="480" height="320" fill="#cdbb96"/>',
             f'<rect x="110" y="40" width="260" height="200" rx="12" fill="#8d7a5c" fill-opacity="0.5" {ink_s} stroke-width="4"/>']
        for r in range(2):
            for c in range(3):
                cx, cy = 170 + 70 * c, 100 + 80 * r
                lit = (r, c) in ((0, 0), (1, 2))
                b.append(f'<circle cx="{cx}" cy="{cy}" r="24" fill="{LAMP if lit else "#e6d8b8"}" {ink_s} stroke-width="4"/>')
                b.append(f'<circle cx="{cx}" cy="{cy}" r="14" fill="none" stroke="{INK}" stroke-opacity="0.4" stroke-width="2.5"/>')
    return '\n'.join(b)


def chrome(arrows=True, back=False, panel=None, selected=None, lit_arrow=None):
    """The game's controls over a view: arrows, the menu and item buttons, the open strip."""
    b = []
    if arrows:
        b += [side_arrow(5, 165, True, lit_arrow == 'left'), side_arrow(430, 165, False, lit_arrow == 'right')]
    if back:
        b.append(back_arrow())
    if panel is not None:
        b.append(f'<rect x="110" y="224" width="370" height="48" fill="#3b2a1e" {ink_s} stroke-width="3"/>')
        for k in range(7):
            cx = 110 + 24 + 46 * k
            b.append(f'<rect x="{cx - 20}" y="228" width="40" height="40" rx="4" fill="#21160e" stroke="#8a6a45" stroke-width="1.5"/>')
            if k < len(panel):
                b.append(f'<g transform="translate({cx - 24},224)">{item_icon(panel[k])}</g>')
            if selected == k:
                b.append(f'<rect x="{cx - 23}" y="225" width="46" height="46" rx="5" fill="none" stroke="{LAMP}" stroke-width="4.5"/>')
    b.append(f'<rect x="0" y="270" width="480" height="50" fill="#4a3424" {ink_s} stroke-width="3"/>')
    b.append(f'<rect x="4" y="268" width="48" height="48" rx="6" fill="#5e4430" {ink_s} stroke-width="3"/>'
             f'<path d="M16,282 H40 M16,292 H40 M16,302 H40" stroke="{CREAM}" stroke-width="3.5" stroke-linecap="round"/>')
    b.append(f'<rect x="59" y="268" width="48" height="48" rx="6" fill="#5e4430" {ink_s} stroke-width="3"/>'
             f'<path d="M70,284 H96 L94,306 H72 Z M75,284 C75,274 91,274 91,284" fill="none" stroke="{CREAM}" stroke-width="3.2" stroke-linejoin="round"/>')
    return '\n'.join(b)


def screen(x, y, w, kind='wall', frame=True, **kw):
    k = w / 480
    return (f'<g transform="translate({x},{y}) scale({k:.4f})">'
            f'<clipPath id="c{x}_{y}"><rect width="480" height="320"/></clipPath>'
            f'<g clip-path="url(#c{x}_{y})">{room(kind)}{chrome(**kw)}</g>'
            f'<rect width="480" height="320" fill="none" stroke="{INK}" stroke-width="{1.6 / k:.2f}"/></g>')


def to_screen(x, y, w, gx, gy):
    """A point of the game's screen inside a sketch at (x, y) of width w."""
    k = w / 480
    return x + gx * k, y + gy * k


# --- things ---------------------------------------------------------------------------------------------

def key_shape(s=1.0):
    return (f'<g transform="scale({s})"><circle cx="0" cy="0" r="7" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="0" cy="0" r="2.6" fill="{WASH_WALL}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M7,0 H30 M24,0 V6 M29,0 V5" stroke="{INK}" stroke-width="3.6" stroke-linecap="round"/>'
            f'<path d="M7,0 H30 M24,0 V6 M29,0 V5" stroke="{BRASS}" stroke-width="1.6" stroke-linecap="round"/></g>')


def item_icon(kind):
    """A 48 x 48 sketch of an item, as it sits in the panel."""
    if kind == 'key':
        return f'<g transform="translate(9,24) rotate(-30 15 0)">{key_shape(0.95)}</g>'
    if kind == 'grip':
        return (f'<path d="M14,34 L30,18 C33,15 37,19 34,22 L18,38 C15,41 11,37 14,34 Z" fill="#b0502e" stroke="{CREAM}" stroke-width="1.8"/>'
                f'<path d="M30,18 L34,22" stroke="{CREAM}" stroke-width="1.5"/>')
    if kind == 'bit':
        return (f'<path d="M12,36 L34,14" stroke="{CREAM}" stroke-width="6" stroke-linecap="round"/>'
                f'<path d="M12,36 L34,14" stroke="#9aa3a8" stroke-width="3.4" stroke-linecap="round"/>')
    if kind == 'driver':
        return (f'<path d="M8,40 L20,28" stroke="#b0502e" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M21,27 L38,10" stroke="#9aa3a8" stroke-width="3.4" stroke-linecap="round"/>')
    if kind == 'candle':
        return (f'<rect x="19" y="18" width="10" height="22" fill="#efe4c8" stroke="{CREAM}" stroke-width="1.4"/>'
                f'<path d="M24,8 C21,12 21,15 24,17 C27,15 27,12 24,8 Z" fill="{LAMP}"/>')
    return ''


def big_item(x, y, kind, s=2.2):
    return f'<g transform="translate({x},{y}) scale({s})">{item_icon(kind).replace(CREAM, INK)}</g>'


def plus(x, y, s=7):
    return f'<path d="M{x - s},{y} H{x + s} M{x},{y - s} V{y + s}" stroke="{RED}" stroke-width="2.6" stroke-linecap="round"/>'


def then(x1, y, x2):
    """A hand-drawn arrow between two steps."""
    return (f'<path d="M{x1},{y} C{(x1 + x2) / 2},{y - 6} {(x1 + x2) / 2},{y - 6} {x2},{y}" {ink} stroke-width="1.6"/>'
            f'<path d="M{x2 - 6},{y - 5} L{x2},{y} L{x2 - 7},{y + 3}" {ink} stroke-width="1.6"/>')


def pointer(x, y, s=1.0):
    """A computer's mouse pointer whose tip is at (x, y)."""
    return (f'<path d="M0,0 L0,17 L4.6,13 L7.6,20 L10.6,18.6 L7.6,12 L13,12 Z" transform="translate({x},{y}) scale({s})" '
            f'fill="#fbf6ea" stroke="{INK}" stroke-width="{1.3 / s:.2f}" stroke-linejoin="round"/>')


def shift_key(x, y, down=False):
    d = 2 if down else 0
    return (f'<rect x="{x}" y="{y + 3}" width="62" height="26" rx="4" fill="#7a6650"/>'
            f'<rect x="{x}" y="{y + d}" width="62" height="26" rx="4" fill="#f1e7d2" stroke="{INK}" stroke-width="1.5"/>'
            + text(x + 31, y + 17.5 + d, '⇧ Shift', 11, INK, font=SANS))


# --- the pages ------------------------------------------------------------------------------------------

def help_1():
    sx, sy, sw = 62, 46, 176
    tx, ty = to_screen(sx, sy, sw, 452, 195)
    dx, dy = to_screen(sx, sy, sw, 240, 130)
    b = [screen(sx, sy, sw, lit_arrow='right'),
         hand(tx, ty, -14, 0.9), tap(tx, ty),
         number(*to_screen(sx, sy, sw, 452, 150), 1),
         number(dx, dy - 16, 2), hand(dx, dy, 8, 0.75), tap(dx, dy, 6),
         caption(248, 64, '看看四周', 14),
         number(254, 85, 1), caption(265, 90, '点两侧箭头，', 11.5),
         caption(265, 106, '转向别的墙。', 11.5),
         number(254, 130, 2), caption(265, 135, '点门和柜子，', 11.5),
         caption(265, 151, '走近调查。', 11.5),
         # the back arrow of a close-up
         f'<g transform="translate(248,174)">{back_arrow(0, 0).replace("translate(0,0)", "scale(0.55)")}</g>',
         caption(282, 187, '近看时点这个', 11.5),
         caption(282, 203, '向下的箭头返回。', 11.5),
         caption(16, 236, '找不到路时，换一面墙看看。', 11, weight='normal', fill='#5a4630')]
    return page('移动与调查', 1, '\n'.join(b))


def help_2():
    sx, sy, sw = 62, 48, 160
    kx, ky = to_screen(sx, sy, sw, 140, 258)
    b = [screen(sx, sy, sw, 'key'), hand(kx + 2, ky - 2, -8, 0.8), tap(kx + 2, ky - 2, 6),
         then(226, 100, 240),
         # the got-item card
         f'<rect x="244" y="48" width="94" height="100" rx="6" fill="#2a1d14" stroke="{INK}" stroke-width="1.5"/>',
         f'<rect x="249" y="53" width="84" height="90" rx="4" fill="none" stroke="{BRASS}" stroke-width="1.2"/>',
         f'<g transform="translate(266,88) scale(1.45)">{key_shape(1)}</g>',
         text(291, 132, '门钥匙', 12, CREAM),
         caption(244, 180, '点一下就能拾起。', 12),
         caption(244, 198, '再点卡片把它收好。', 12),
         # the strip with the new item in it
         f'<g transform="translate(62,168) scale(0.45)">'
         f'<rect x="0" y="0" width="380" height="56" fill="#3b2a1e" stroke="{INK}" stroke-width="3"/>'
         + ''.join(f'<rect x="{6 + 50 * k}" y="4" width="46" height="48" rx="4" fill="#21160e" stroke="#8a6a45" stroke-width="1.5"/>' for k in range(7))
         + f'<g transform="translate(6,4)">{item_icon("key")}</g><g transform="translate(56,4)">{item_icon("candle")}</g></g>',
         caption(62, 208, '↑ 收进下方的道具栏', 11, weight='normal', fill='#5a4630'),
         caption(16, 240, '点「道具」按钮打开或收起道具栏。', 11, weight='normal', fill='#5a4630')]
    return page('拾取道具', 2, '\n'.join(b))


def help_3():
    # step 1: the strip, a tap on the key; step 2: the lock, a tap on the keyhole
    sx, sy, sw = 60, 66, 132
    ix, iy = to_screen(sx, sy, sw, 110 + 24, 250)
    b = [screen(sx, sy, sw, 'wall', panel=['key', 'candle', 'grip'], selected=0),
         number(sx + 6, sy - 10, 1), caption(sx + 18, sy - 5, '点道具栏里的道具'),
         hand(ix + 2, iy, -6, 0.75), tap(ix + 2, iy, 6),
         caption(sx + 56, sy + 104, '出现金框，', 11.5, weight='normal'),
         caption(sx + 56, sy + 120, '就是选中了。', 11.5, weight='normal'),
         then(194, 110, 204)]
    sx2 = 206
    hx, hy = to_screen(sx2, sy, sw, 240, 130)
    b += [screen(sx2, sy, sw, 'door', arrows=False, back=True, panel=['key', 'candle', 'grip'], selected=0),
          number(sx2 + 6, sy - 10, 2), caption(sx2 + 18, sy - 5, '再点要用它的地方'),
          hand(hx, hy, 10, 0.8), tap(hx, hy, 6),
          caption(sx2, sy + 104, '钥匙插进锁孔。', 11.5, weight='normal'),
          caption(16, 240, '用不上的地方什么也不会发生，放心试。', 11, weight='normal', fill='#5a4630')]
    return page('使用道具', 3, '\n'.join(b))


def help_4():
    b = []
    # step 1: a second tap on the framed icon opens the large view
    b += [number(22, 56, 1), caption(34, 61, '再点一次选中的道具'), caption(110, 134, '放大查看', 11.5, weight='normal'),
          f'<g transform="translate(60,72)">{strip(["grip", "bit", "key"], 0)}</g>']
    hx, hy = 60 + 24 * 0.9, 72 + 24 * 0.9
    b += [hand(hx, hy, -10, 0.7), tap(hx, hy, 6), text(hx + 14, hy - 6, '×2', 11, RED, font=SANS),
          then(204, 96, 218),
          f'<rect x="224" y="46" width="114" height="104" rx="6" fill="#2a1d14" stroke="{INK}" stroke-width="1.5"/>',
          f'<g transform="translate(239,46) scale(1.75)">{item_icon("grip")}</g>',
          text(281, 142, '转动、打开、细看', 10, CREAM, font=SERIF)]
    # step 2: while looking, selecting another item puts the two together
    b += [number(22, 176, 2), caption(34, 181, '查看时点另一个道具'), caption(200, 240, '两样合为一件', 11.5, weight='normal'),
          f'<g transform="translate(16,192)">{strip(["grip", "bit", "key"], 1)}</g>']
    hx, hy = 16 + (24 + 46) * 0.9, 192 + 24 * 0.9
    b += [hand(hx, hy, -10, 0.7), tap(hx, hy, 6),
          big_item(196, 176, 'grip', 1.2), plus(262, 205), big_item(268, 176, 'bit', 1.2),
          then(326, 205, 340), big_item(340, 176, 'driver', 1.2)]
    # step 3: the two go together only where the viewed item takes the other
    b += [number(202, 165, 3, 6.5), caption(212, 169.5, '再点大图上要装的地方', 11.5)]
    return page('查看与组合', 4, '\n'.join(b))


def strip(items, selected):
    """A short piece of the open item strip, 0.9 of its size."""
    b = ['<g transform="scale(0.9)">',
         f'<rect x="-2" y="-2" width="{46 * 3 + 18}" height="52" rx="3" fill="#3b2a1e" stroke="{INK}" stroke-width="1.5"/>']
    for k, it in enumerate(items):
        b.append(f'<rect x="{46 * k + 4}" y="4" width="40" height="40" rx="4" fill="#21160e" stroke="#8a6a45" stroke-width="1"/>')
        b.append(f'<g transform="translate({46 * k},0)">{item_icon(it)}</g>')
    b.append(f'<rect x="{46 * selected + 1}" y="1" width="46" height="46" rx="5" fill="none" stroke="{LAMP}" stroke-width="2.4"/>')
    b.append('</g>')
    return ''.join(b)


def help_5():
    sx, sy, sw = 62, 46, 144
    a = to_screen(sx, sy, sw, 170, 100)
    c = to_screen(sx, sy, sw, 310, 180)
    b = [screen(sx, sy, sw, 'switches', arrows=False, back=True),
         hand(a[0], a[1], 12, 0.72), tap(a[0], a[1], 6),
         f'<g transform="translate({c[0]},{c[1]}) scale(-1,1) translate({-c[0]},{-c[1]})">{hand(c[0], c[1], 12, 0.72)}</g>', tap(c[0], c[1], 6),
         caption(sx, 176, '手机、平板：', 12.5), caption(sx, 194, '两根手指同时按住', 11.5, weight='normal'),
         caption(sx, 210, '两个开关。', 11.5, weight='normal')]
    # on a computer: hold Shift, click each, let go
    x0 = 214
    b += [caption(x0, 62, '电脑：', 12.5),
          number(x0 + 8, 84, 1), shift_key(x0 + 20, 72, True), caption(x0 + 88, 89, '按住', 11.5, weight='normal'),
          number(x0 + 8, 124, 2),
          f'<circle cx="{x0 + 32}" cy="124" r="10" fill="{LAMP}" {ink_s} stroke-width="1.6"/>', pointer(x0 + 34, 126, 0.85),
          f'<circle cx="{x0 + 62}" cy="124" r="10" fill="{LAMP}" {ink_s} stroke-width="1.6"/>', pointer(x0 + 64, 126, 0.85),
          caption(x0 + 82, 122, '逐个', 11.5, weight='normal'), caption(x0 + 82, 137, '点击', 11.5, weight='normal'),
          number(x0 + 8, 168, 3), shift_key(x0 + 20, 156, False), caption(x0 + 88, 173, '松开', 11.5, weight='normal'),
          caption(x0, 196, '松开时，点过的', 11.5, weight='normal'),
          caption(x0, 212, '开关一起按下。', 11.5, weight='normal'),
          caption(16, 240, '有的机关要两处同时按，才会动。', 11, weight='normal', fill='#5a4630')]
    return page('同时按两处', 5, '\n'.join(b))


def tutorial():
    """The card before play: where everything is on the screen. The lower right stays free for the play button."""
    sx, sy, sw = 110, 48, 216
    b = [screen(sx, sy, sw, 'wall'),
         f'<rect x="{sx}" y="{sy}" width="{sw}" height="{55 * sw / 480:.1f}" fill="#000" fill-opacity="0.55"/>',
         text(sx + sw / 2, sy + 15, '这里显示发现的事', 8.5, CREAM, font=SERIF, weight='normal')]
    def label(gx, gy, lx, ly, s, anchor='end'):
        px, py = to_screen(sx, sy, sw, gx, gy)
        return (f'<path d="M{px:.1f},{py:.1f} L{lx},{ly}" stroke="{RED}" stroke-width="1"/><circle cx="{px:.1f}" cy="{py:.1f}" r="2" fill="{RED}"/>'
                + caption(lx + (-4 if anchor == 'end' else 4), ly + 4, s, 11.5, anchor, weight='normal'))
    b += [label(27, 195, 100, 120, '转向'), label(452, 195, 340, 120, '转向', 'start'),
          label(240, 140, 100, 160, '点可疑之处调查'),
          label(28, 292, 100, 196, '菜单'), label(83, 292, 100, 216, '道具栏'),
          caption(110, 28, '你被困在海边的老屋里。找到出去的路。', 11.5, 'start', weight='normal'),
          caption(16, 240, '进度自动保存。', 11, weight='normal', fill='#5a4630')]
    return page('夜，大雨。', 0, '\n'.join(b))


def pictures():
    for k, f in enumerate((help_1, help_2, help_3, help_4, help_5), 1):
        yield (f'help_{k}', W, H, f(), [f'img/help_{k}.jpg'])
    yield ('tutorial', W, H, tutorial(), ['img/tutorial.jpg'])
