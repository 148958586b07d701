"""Draws the two-colour pictures of custom pens and paper textures from a few shape commands.

    size WIDTH HEIGHT           comes first; the picture starts out clear
    at X Y [X Y]...             the shapes that follow are drawn once at each of these offsets (default: 0 0)
    INK SHAPE                   INK is paint, erase or shade (every second pixel)

The shapes, with x to the right and y downward from the top-left corner:

    box X Y WIDTH HEIGHT
    ellipse X Y RADIUS [RADIUS]     around its centre
    polygon X Y X Y X Y...
    blob X Y X Y X Y...             a rounded outline through the points, filled
    line THICKNESS X Y X Y...
    curve THICKNESS X Y X Y...      a smooth line through the points
    pixels                          the rows of # (inked) and . (left alone) on the lines that follow

A shape covers the pixels whose centres it holds. What leaves one edge comes back at the opposite one, so that every
picture repeats without a seam.
"""

import math

INKS = {
    "paint": lambda x, y: 1,
    "erase": lambda x, y: 0,
    "shade": lambda x, y: (x + y) % 2,
}
STEPS_PER_BEND = 8


def pairs(numbers):
    return list(zip(numbers[::2], numbers[1::2]))


def covered(points, reach, holds):
    """The pixels within reach of the points' bounding box whose centres pass the test."""
    columns, rows = (range(math.floor(min(axis) - reach), math.ceil(max(axis) + reach)) for axis in zip(*points))
    return {(x, y) for y in rows for x in columns if holds(x + 0.5, y + 0.5)}


def ellipse(cx, cy, rx, ry=None):
    ry = ry or rx
    return covered([(cx, cy)], max(rx, ry), lambda x, y: math.hypot((x - cx) / rx, (y - cy) / ry) <= 1)


def polygon(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def holds(x, y):
        crossings = (ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges if (ay > y) != (by > y))
        return sum(crossing > x for crossing in crossings) % 2

    return covered(points, 0, holds)


def segment(start, end, radius):
    (ax, ay), (dx, dy) = start, (end[0] - start[0], end[1] - start[1])

    def holds(x, y):
        along = min(max(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(ax + along * dx - x, ay + along * dy - y) <= radius

    return covered([start, end], radius, holds)


def line(thickness, points):
    return set().union(*(segment(start, end, thickness / 2) for start, end in zip(points, points[1:])))


def spline(points):
    """The Catmull-Rom curve from the second point to the last but one."""
    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    return [tuple(between(*axis, step / STEPS_PER_BEND) for axis in zip(*points[i:i + 4]))
            for i in range(len(points) - 3) for step in range(STEPS_PER_BEND)] + [points[-2]]


def shape_pixels(shape, numbers):
    match shape, numbers:
        case "box", [x, y, width, height]:
            return covered([(x, y), (x + width, y + height)], 0, lambda *_: True)
        case "ellipse", _:
            return ellipse(*numbers)
        case "polygon", _:
            return polygon(pairs(numbers))
        case "blob", _:
            return polygon(spline(pairs(numbers[-2:] + numbers + numbers[:4])))
        case "line", [thickness, *path]:
            return line(thickness, pairs(path))
        case "curve", [thickness, *path]:
            return line(thickness, spline(pairs(path[:2] + path + path[-2:])))
    raise ValueError(f"not a shape: {shape} {numbers}")


def draw(lines):
    """The picture's rows, top first, with 1 where paint goes through. Each line is a list of words."""
    width, height = map(int, lines[0][1:])
    rows = [[0] * width for _ in range(height)]
    offsets = [(0, 0)]
    for words in lines[1:]:  # Rows of pixels take their ink from the command above them.
        pixels = set()
        match words:
            case ["at", *numbers]:
                offsets = pairs([int(number) for number in numbers])
            case [ink, "pixels"]:
                top = 0
            case [row]:
                pixels = {(x, top) for x, pixel in enumerate(row) if pixel == "#"}
                top += 1
            case [ink, shape, *numbers]:
                pixels = shape_pixels(shape, [float(number) for number in numbers])
        for x, y in ((x + dx, y + dy) for dx, dy in offsets for x, y in pixels):
            rows[y % height][x % width] = INKS[ink](x, y)
    return rows
