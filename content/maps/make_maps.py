#!/usr/bin/env python3
"""Writes the battle maps content/maps/1.tmx ... 12.tmx from the layouts below.

Each map is a Tiled map (orthogonal, 25 x 15 tiles of 32 px, tile set tiles.png) with a CSV ground
layer and the object group "objects". Coordinates below are Tiled's: x right, y down from the top
edge. The ground layer is painted from the objects, so roads, rubble and walls always sit where the
objects say. Run: python3 content/maps/make_maps.py
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W, H, TILE = 25, 15, 32

# Gids of tiles.png (content/README.md).
GRASS, EARTH, ASPHALT, DASH_V, DASH_H, CROSSING = (1, 2, 3, 4), (5, 6, 7, 8), 9, 10, 11, 16
PAVEMENT, RUBBLE, WALL, SANDBAG, CRATER, WATER = (17, 18, 19, 20), (21, 22, 23, 24), (25, 26, 27, 28), (29, 30), 31, 32
FLAGSTONE = (33, 34, 35, 36)
TILE_COUNT = 56

# Small things lying on each ground (gids 37-56), so that no two maps of one area look the same:
# each map draws its own mix of them, at its own places.
DETAIL = {
    GRASS: (37, 38, 39, 40, 53),        # bush, flowers, leaves, stones, a bare patch
    PAVEMENT: (41, 42, 43, 44),         # manhole, cracked slab, litter, stain
    EARTH: (45, 46, 47, 48, 54, 56),    # oil, tyre tracks, pipe, scrap, weeds, warning stripes
    FLAGSTONE: (49, 50, 51, 52, 55),    # bones, cracked slab, scorch mark, grate, barbed wire
}
DETAIL_SHARE = 0.12

# Each map: ground set, roads (point lists), spawn areas (x, y, w, h), obstacles (polygon, fill),
# covers (id, x, y), props (id, x, y), girl (id, x, y), decorations (gid, col, row). The girl is the
# ally's place: beside the lanes, clear of the roads and the HUD, facing the middle (id 0 faces
# right), where her level and downward bursts sweep across the lanes without crossing the props,
# which are the player's to set off.
MAPS = {
    1: dict(  # suburb: three straight roads
        ground=GRASS,
        roads=[[(200, 8), (200, 350)], [(400, 8), (400, 330)], [(600, 8), (600, 350)]],
        scales=[(90, 16, 140, 56), (330, 16, 140, 56), (570, 16, 140, 56)],
        obstacles=[([(40, 200), (120, 200), (120, 264), (40, 264)], RUBBLE)],
        covers=[(201, 0, 0)], props=[(17001, 300, 240)], girl=(0, 80, 150),
        decor=[(WATER, 22, 2), (WATER, 23, 2), (CRATER, 14, 6)]),
    2: dict(  # suburb: side roads bend in towards the middle one
        ground=GRASS,
        roads=[[(120, 8), (120, 150), (320, 350)], [(400, 8), (400, 330)],
               [(680, 8), (680, 150), (480, 350)]],
        scales=[(60, 16, 150, 56), (325, 16, 150, 56), (590, 16, 150, 56)],
        obstacles=[([(40, 280), (136, 280), (136, 344), (40, 344)], SANDBAG),
                   ([(672, 280), (768, 280), (768, 344), (672, 344)], SANDBAG)],
        covers=[(202, 620, 0)], props=[(17001, 260, 200), (17003, 540, 200)],
        girl=(0, 50, 130), decor=[(CRATER, 12, 4)]),
    3: dict(  # suburb: zig-zag lanes
        ground=GRASS,
        roads=[[(150, 8), (150, 100), (290, 100), (290, 220), (200, 220), (200, 350)],
               [(400, 8), (400, 120), (500, 200), (400, 280), (400, 330)],
               [(650, 8), (650, 100), (510, 100), (510, 220), (600, 220), (600, 350)]],
        scales=[(80, 16, 130, 56), (335, 16, 130, 56), (590, 16, 130, 56)],
        obstacles=[([(40, 150), (104, 150), (104, 248), (40, 248)], WALL),
                   ([(704, 150), (768, 150), (768, 248), (704, 248)], WALL),
                   ([(232, 280), (296, 280), (296, 320), (232, 320)], RUBBLE)],
        covers=[(201, 0, 0), (203, 660, 0)], props=[(17002, 400, 200)], girl=(1, 660, 225),
        decor=[(WATER, 1, 0), (WATER, 2, 0)]),
    4: dict(  # city: avenues with a jog, walls between the blocks
        ground=PAVEMENT,
        roads=[[(160, 8), (160, 180), (240, 180), (240, 350)], [(400, 8), (400, 330)],
               [(640, 8), (640, 180), (560, 180), (560, 350)]],
        scales=[(80, 16, 160, 56), (320, 16, 160, 56), (560, 16, 160, 56)],
        obstacles=[([(40, 60), (104, 60), (104, 156), (40, 156)], WALL),
                   ([(696, 60), (760, 60), (760, 156), (696, 156)], WALL)],
        covers=[(204, 0, 0)], props=[(17003, 320, 260), (17001, 480, 260)], girl=(0, 80, 285),
        decor=[(CRATER, 6, 8), (CRATER, 18, 8)]),
    5: dict(  # city: everything funnels into the square
        ground=PAVEMENT,
        roads=[[(60, 8), (60, 200), (330, 340)], [(400, 8), (400, 330)],
               [(740, 8), (740, 200), (470, 340)]],
        scales=[(40, 16, 180, 56), (310, 16, 180, 56), (580, 16, 180, 56)],
        obstacles=[([(180, 120), (276, 120), (276, 184), (180, 184)], RUBBLE),
                   ([(524, 120), (620, 120), (620, 184), (524, 184)], RUBBLE),
                   ([(40, 380), (136, 380), (136, 444), (40, 444)], SANDBAG)],
        covers=[(205, 640, 0)], props=[(17002, 230, 300), (17004, 570, 300)], girl=(0, 115, 90),
        decor=[(WATER, 12, 0)]),
    6: dict(  # city plaza, open in the middle for the boss
        ground=PAVEMENT,
        roads=[[(80, 8), (80, 280), (300, 350)], [(400, 8), (400, 330)],
               [(720, 8), (720, 280), (500, 350)]],
        scales=[(120, 16, 160, 56), (320, 16, 160, 56), (520, 16, 160, 56)],
        obstacles=[([(160, 200), (224, 200), (224, 264), (160, 264)], SANDBAG),
                   ([(576, 200), (640, 200), (640, 264), (576, 264)], SANDBAG)],
        covers=[(204, 0, 0), (205, 640, 0)], props=[(17001, 260, 140), (17001, 540, 140)],
        girl=(1, 670, 165), decor=[]),
    7: dict(  # factory: conveyor lanes that switch back
        ground=EARTH,
        roads=[[(100, 8), (100, 120), (260, 120), (260, 240), (120, 240), (120, 300), (300, 350)],
               [(400, 8), (400, 330)],
               [(700, 8), (700, 120), (540, 120), (540, 240), (680, 240), (680, 300), (500, 350)]],
        scales=[(40, 16, 140, 56), (330, 16, 140, 56), (620, 16, 140, 56)],
        obstacles=[([(168, 160), (232, 160), (232, 208), (168, 208)], WALL),
                   ([(568, 160), (632, 160), (632, 208), (568, 208)], WALL)],
        covers=[(206, 0, 0)], props=[(17002, 330, 220), (17003, 470, 220)], girl=(0, 45, 150),
        decor=[(CRATER, 12, 2), (CRATER, 3, 12)]),
    8: dict(  # factory yard: the two side roads cross over
        ground=EARTH,
        roads=[[(100, 8), (100, 100), (600, 300), (480, 350)], [(400, 8), (400, 330)],
               [(700, 8), (700, 100), (200, 300), (320, 350)]],
        scales=[(40, 16, 160, 56), (320, 16, 160, 56), (600, 16, 160, 56)],
        obstacles=[([(40, 300), (104, 300), (104, 396), (40, 396)], WALL),
                   ([(696, 300), (760, 300), (760, 396), (696, 396)], WALL)],
        covers=[(203, 640, 0)], props=[(17004, 250, 160), (17004, 550, 160)], girl=(0, 60, 190),
        decor=[(WATER, 0, 0), (WATER, 24, 0)]),
    9: dict(  # factory: long S-curves
        ground=EARTH,
        roads=[[(220, 8), (80, 90), (220, 180), (80, 270), (260, 350)],
               [(400, 8), (460, 110), (340, 220), (400, 330)],
               [(580, 8), (720, 90), (580, 180), (720, 270), (540, 350)]],
        scales=[(120, 16, 160, 56), (320, 16, 160, 56), (520, 16, 160, 56)],
        obstacles=[([(240, 100), (300, 100), (300, 150), (240, 150)], RUBBLE),
                   ([(500, 100), (560, 100), (560, 150), (500, 150)], RUBBLE),
                   ([(640, 380), (736, 380), (736, 440), (640, 440)], SANDBAG)],
        covers=[(206, 0, 0), (201, 660, 0)], props=[(17003, 160, 300), (17002, 640, 220)],
        girl=(1, 500, 210), decor=[(CRATER, 12, 12)]),
    10: dict(  # fortress gate: three narrow passages
        ground=FLAGSTONE,
        roads=[[(240, 8), (240, 350)], [(400, 8), (400, 330)], [(560, 8), (560, 350)]],
        scales=[(180, 16, 120, 56), (340, 16, 120, 56), (500, 16, 120, 56)],
        obstacles=[([(40, 96), (168, 96), (168, 160), (40, 160)], WALL),
                   ([(632, 96), (760, 96), (760, 160), (632, 160)], WALL),
                   ([(296, 200), (344, 200), (344, 240), (296, 240)], SANDBAG)],
        covers=[(202, 0, 0), (203, 640, 0)], props=[(17001, 120, 260), (17002, 680, 260)],
        girl=(0, 100, 320), decor=[(CRATER, 4, 10), (CRATER, 20, 10), (CRATER, 12, 8)]),
    11: dict(  # fortress slope: diagonal roads
        ground=FLAGSTONE,
        roads=[[(40, 8), (300, 350)], [(400, 8), (300, 170), (400, 330)], [(760, 8), (500, 350)]],
        scales=[(40, 16, 180, 56), (310, 16, 180, 56), (580, 16, 180, 56)],
        obstacles=[([(120, 260), (200, 260), (200, 320), (120, 320)], RUBBLE),
                   ([(600, 260), (680, 260), (680, 320), (600, 320)], RUBBLE)],
        covers=[(205, 0, 0)], props=[(17004, 400, 250), (17003, 620, 150)], girl=(1, 560, 145),
        decor=[(CRATER, 2, 4), (CRATER, 22, 4)]),
    12: dict(  # fortress courtyard, open in the middle for the boss
        ground=FLAGSTONE,
        roads=[[(60, 8), (60, 300), (320, 350)], [(400, 8), (400, 330)],
               [(740, 8), (740, 300), (480, 350)]],
        scales=[(120, 16, 160, 56), (320, 16, 160, 56), (520, 16, 160, 56)],
        obstacles=[([(140, 120), (204, 120), (204, 184), (140, 184)], WALL),
                   ([(596, 120), (660, 120), (660, 184), (596, 184)], WALL)],
        covers=[(206, 0, 0), (204, 640, 0)], props=[(17002, 250, 260), (17002, 550, 260)],
        girl=(0, 300, 190), decor=[(CRATER, 12, 6)]),
}


def paint_ground(layout, map_id):
    ground = layout["ground"]
    grid = [[ground[(c * 7 + r * 3 + map_id) % len(ground)] for c in range(W)] for r in range(H)]
    owner = [[None] * W for _ in range(H)]
    for road_id, points in enumerate(layout["roads"]):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            steps = max(abs(x2 - x1), abs(y2 - y1)) // 4 + 1
            vertical = abs(y2 - y1) >= abs(x2 - x1)
            for s in range(steps + 1):
                x = x1 + (x2 - x1) * s / steps
                y = y1 + (y2 - y1) * s / steps
                col, row = min(W - 1, int(x // TILE)), min(H - 1, int(y // TILE))
                for dc, dr in ((0, 0), (-1, 0), (0, -1), (-1, -1)):
                    c, r = col + dc, row + dr
                    if 0 <= c < W and 0 <= r < H:
                        if owner[r][c] not in (None, road_id):
                            grid[r][c] = CROSSING
                        elif grid[r][c] != CROSSING:
                            centre = (dc == 0 and vertical) or (dr == 0 and not vertical)
                            grid[r][c] = (DASH_V if vertical else DASH_H) if centre else ASPHALT
                        owner[r][c] = road_id
    for polygon, fill in layout["obstacles"]:
        xs, ys = [p[0] for p in polygon], [p[1] for p in polygon]
        for r in range(min(ys) // TILE, (max(ys) - 1) // TILE + 1):
            for c in range(min(xs) // TILE, (max(xs) - 1) // TILE + 1):
                grid[r][c] = fill[(r + c) % len(fill)]
    for gid, c, r in layout["decor"]:
        if owner[r][c] is None:
            grid[r][c] = gid
    scatter_detail(grid, owner, ground, map_id)
    return grid


def scatter_detail(grid, owner, ground, map_id):
    """Lays the ground's details on free cells: a fixed draw per map, weighted towards one detail
    of its own, so each map of an area has its own look."""
    rng = random.Random(map_id * 7919)
    details = DETAIL[ground]
    favourite = details[map_id % len(details)]
    weights = [4 if d == favourite else 1 for d in details]
    for r in range(H):
        for c in range(W):
            if owner[r][c] is None and grid[r][c] in ground and rng.random() < DETAIL_SHARE:
                grid[r][c] = rng.choices(details, weights)[0]


def prop_xml(name, value):
    return '    <property name="%s" value="%s"/>\n' % (name, value)


def write_map(map_id, layout):
    grid = paint_ground(layout, map_id)
    objects, next_id = [], 1

    def add(text):
        nonlocal next_id
        objects.append(text % next_id)
        next_id += 1

    add('  <object id="%%d" name="player" x="400" y="%d">\n   <point/>\n  </object>\n' % (H * TILE - 10))
    for road_id, points in enumerate(layout["roads"]):
        x0, y0 = points[0]
        line = " ".join("%d,%d" % (x - x0, y - y0) for x, y in points)
        add('  <object id="%%d" name="road" x="%d" y="%d">\n   <properties>\n%s   </properties>\n'
            '   <polyline points="%s"/>\n  </object>\n' % (x0, y0, prop_xml("roadId", road_id), line))
    for scale_id, (x, y, w, h) in enumerate(layout["scales"]):
        add('  <object id="%%d" name="scale" x="%d" y="%d" width="%d" height="%d">\n   <properties>\n'
            '%s   </properties>\n  </object>\n' % (x, y, w, h, prop_xml("scaleId", scale_id)))
    for obstacle_id, (polygon, _) in enumerate(layout["obstacles"]):
        x0, y0 = polygon[0]
        corners = " ".join("%d,%d" % (x - x0, y - y0) for x, y in polygon)
        add('  <object id="%%d" name="obstacle" x="%d" y="%d">\n   <properties>\n%s   </properties>\n'
            '   <polygon points="%s"/>\n  </object>\n' % (x0, y0, prop_xml("obstacleId", obstacle_id), corners))
    # Covers are listed by the bottom-left corner of their picture in the game's y-up space.
    for cover_id, x, y in layout["covers"]:
        add('  <object id="%%d" name="cover" x="%d" y="%d">\n   <properties>\n%s   </properties>\n'
            '   <point/>\n  </object>\n' % (x, H * TILE - y, prop_xml("coverId", cover_id)))
    for prop_id, x, y in layout["props"]:
        add('  <object id="%%d" name="prop" x="%d" y="%d">\n   <properties>\n%s   </properties>\n'
            '   <point/>\n  </object>\n' % (x, y, prop_xml("propId", prop_id)))
    girl_id, x, y = layout["girl"]
    add('  <object id="%%d" name="girl" x="%d" y="%d">\n   <properties>\n%s   </properties>\n'
        '   <point/>\n  </object>\n' % (x, y, prop_xml("girlId", girl_id)))

    rows = ",\n".join(",".join(str(g) for g in row) for row in grid)
    text = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
        'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="3" '
        'nextobjectid="%d">\n' % (W, H, TILE, TILE, next_id) +
        ' <tileset firstgid="1" name="tiles" tilewidth="32" tileheight="32" tilecount="%d" columns="8">\n'
        '  <image source="tiles.png" width="256" height="%d"/>\n'
        ' </tileset>\n' % (TILE_COUNT, TILE_COUNT // 8 * TILE) +
        ' <layer id="1" name="ground" width="%d" height="%d">\n' % (W, H) +
        '  <data encoding="csv">\n' + rows + '\n</data>\n'
        ' </layer>\n'
        ' <objectgroup id="2" name="objects">\n' + "".join(objects) +
        ' </objectgroup>\n'
        '</map>\n')
    with open(os.path.join(HERE, "%d.tmx" % map_id), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for map_id, layout in sorted(MAPS.items()):
        write_map(map_id, layout)


if __name__ == "__main__":
    main()
