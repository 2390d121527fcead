#!/usr/bin/env python3
"""Writes the thirteen table sources content/tables/<stem>.json from the campaign plan below.

The JSON files are the committed sources that the build compiles; this script is how they are kept
consistent (72 gates and their waves follow one difficulty curve). Run it from anywhere:

    python3 content/tables/make_tables.py          # rewrite the JSON files
    python3 content/tables/make_tables.py --curve  # also print the per-gate curve table

Every number here is the game's balance; content/tables/README.md explains the curve.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------------------------------------
# World: four areas in play order, six chapters each, three gates per chapter.

AREA_ORDER = [19003, 19002, 19001, 19004]
AREA_NAMES = {19003: "废弃郊区", 19002: "沦陷都市", 19001: "钢铁工厂", 19004: "最终要塞"}
FIRST_CHAPTER, FIRST_GATE = 19101, 19201
CHAPTERS_PER_AREA, GATES_PER_CHAPTER = 6, 3
# Every area ends with a boss: the UFO, the fly boss, the panzer, the tank.
BOSS_GATES = {19218: 12020, 19236: 12017, 19254: 12018, 19272: 12019}
# Battle maps 1-12, three per area; the boss gates fight on maps with a clear line of fire up the
# middle, where the boss hovers.
AREA_MAPS = [[1, 2, 3], [4, 5, 6], [7, 8, 9], [10, 11, 12]]
BOSS_MAPS = {19218: 3, 19236: 6, 19254: 9, 19272: 12}

# ---------------------------------------------------------------------------------------------
# Effects: id -> (frames, seconds). The sheet number is the id itself.

EFFECTS = {
    20001: (6, 0.6),   # walker falls
    20002: (6, 0.5),   # dog falls
    20003: (8, 0.8),   # brute collapses
    20004: (6, 0.6),   # thrower bursts
    20010: (10, 1.0),  # air strike (skill 13001)
    20011: (16, 1.6),  # nuclear blast (skill 13003)
    20012: (8, 0.5),   # rage strike (skill 13015)
    20013: (6, 0.3),   # weapon change flash
    20014: (6, 0.4),   # exploding bullet blast (skill 13016)
    20015: (4, 0.1),   # line skill spark (skill 13017)
    20016: (8, 0.6),   # large explosion (buff blast on a monster, boss death chain)
    20017: (8, 0.6),   # barrel fire ball
    20018: (8, 0.8),   # gas tank blast
    20021: (5, 0.4),   # thrown acid splash (monster skills)
    20041: (4, 0.2),   # hit spark
    20042: (8, 0.8),   # monster appears from the ground
    20043: (8, 0.6),   # released explosion buff
    20046: (4, 0.3),   # home screen gunfire
    20047: (6, 0.6),   # spinning coin
    42003: (8, 1.0),   # sign-in reminder shine
    42004: (8, 1.2),   # mission reminder shine
    42005: (6, 0.6),   # the ally leaves in a puff of smoke
}

# ---------------------------------------------------------------------------------------------
# Skills. The player's: 13001 strike, 13002 line, 13003 bomb; 13001-13009 also carry the nine
# upgrade items' names. A target-1 skill hurts every target in reach in every frame of its effect,
# so mAttack is damage per frame.

UPGRADE_ITEMS = [
    # (name, show type, description)  -- item t is skill 13000 + t
    ("空袭支援", 3, "呼叫炮火轰炸指定地点，升级延长轰炸时间"),
    ("激光划线", 3, "手指划过怪物造成连续伤害，升级延长划线时间"),
    ("核弹威力", 1, "投下核弹摧毁一片区域，升级提高核弹威力"),
    ("生命上限", 1, "提高哨所的生命值上限"),
    ("闪避几率", 0, "怪物攻击时有几率完全躲开"),
    ("反伤几率", 0, "受到攻击时有几率反弹伤害给怪物"),
    ("暴击几率", 0, "射击时有几率造成额外伤害"),
    ("射速提升", 0, "缩短所有武器的射击间隔"),
    ("金币加成", 0, "击杀怪物时有几率获得更多金币"),
]

# id: (mEffId, mTarget, mCd, mAttack, mRange). The strike lasts the profile's mUpValue0 seconds and
# the bomb adds mUpValue2 to its mAttack (upgrade items 1 and 3).
SKILL_COMBAT = {
    13001: (20010, 1, 15, 1, 80),
    13002: (20015, 1, 30, 0, 0),
    13003: (20011, 1, 30, 7, 160),
    13004: (20010, 0, 0, 0, 0), 13005: (20010, 0, 0, 0, 0), 13006: (20010, 0, 0, 0, 0),
    13007: (20010, 0, 0, 0, 0), 13008: (20010, 0, 0, 0, 0), 13009: (20010, 0, 0, 0, 0),
}
MONSTER_SKILLS = [
    # id, name, cd, attack, range  -- thrown at the post, hurt the player on contact
    (13010, "酸液投掷", 6, 5, 40),
    (13011, "腐蚀毒瓶", 6, 8, 40),
    (13012, "燃烧瓶", 6, 9, 40),
    (13013, "爆裂毒囊", 8, 10, 40),
    (13014, "巨石投掷", 10, 12, 40),
]
OTHER_SKILLS = [
    # id, name, effect, cd, attack, range, description
    (13015, "狂暴轰炸", 20012, 0, 4, 90, "狂暴模式中随机落下的炮火"),
    (13016, "爆炸冲击", 20014, 0, 2, 50, "爆炸子弹命中时的冲击波"),
    (13017, "激光灼烧", 20015, 0, 1, 20, "激光划线扫过怪物的灼烧"),
]

# ---------------------------------------------------------------------------------------------
# Weapons. Fire intervals stay at or below 0.5 s and attacks at or below 22 so the weapon screen's
# speed and power bars stay within their frames.

WEAPONS = [
    # id, name, bullet, burst, bullets, space, attack, interval, gold, price, area, sound, quality, line
    (10002, "突击步枪", 10101, 1, 1, 0, 10, 0.25, 0, 0, 19003, 2, 0, "守住哨所，一个也别放过来！"),
    (10003, "扇形霰弹枪", 10104, 1, 3, 14, 14, 0.40, 0, 0, 19003, 3, 1, "散开打，一枪扫一片！"),
    (10004, "冲锋枪", 10105, 3, 1, 0, 7, 0.40, 0, 0, 19003, 6, 1, "三连发，压住它们！"),
    (10005, "双管步枪", 10107, 1, 2, 16, 9, 0.30, 0, 0, 19002, 2, 1, "双管齐下，火力加倍。"),
    (10006, "火箭筒", 10108, 1, 1, 0, 16, 0.50, 0, 0, 19002, 5, 2, "火箭弹，炸它个人仰马翻！"),
    (10007, "重机枪", 10109, 2, 1, 0, 8, 0.20, 0, 0, 19002, 6, 2, "弹链上好了，开火！"),
    (10008, "近防霰弹炮", 10103, 1, 5, 10, 8, 0.40, 0, 0, 19002, 3, 2, "靠近我的都得倒下！"),
    (10009, "榴弹发射器", 10110, 1, 1, 0, 17, 0.45, 1, 0, 19001, 5, 2, "每一发榴弹都值这个价。"),
    (10010, "狙击步枪", 10112, 1, 1, 0, 22, 0.45, 0, 0, 19001, 0, 3, "一枪一个，瞄准再打。"),
    (10011, "重型霰弹炮", 10111, 1, 7, 8, 8, 0.40, 0, 0, 19001, 3, 3, "近身的怪物，统统轰飞！"),
    (10012, "黄金机枪", 10116, 3, 2, 14, 12, 0.30, 2, 0, 19001, 6, 3, "金币开路，弹雨倾盆！"),
    (10013, "旋风散射枪", 10113, 1, 5, 5, 20, 0.35, 0, 0, 19004, 3, 3, "旋风般的弹幕来了！"),
    (10014, "激光炮", 10114, 1, 1, 0, 10, 0.35, 0, 0, 19004, 7, 4, "光束穿透一切，一线清场。"),
    (10015, "等离子炮", 10115, 1, 2, 20, 20, 0.50, 1, 0, 19004, 4, 4, "等离子充能完毕，发射！"),
    (10016, "黄金加农", 10121, 1, 3, 14, 7, 0.30, 8, 6, 19004, 5, 4, "花钱如流水，怪物如潮退！"),
]

BULLETS = [
    # id, speed, weapon that fires it
    (10101, 720, 10002), (10102, 720, 0), (10103, 600, 10008), (10104, 650, 10003),
    (10105, 760, 10004), (10106, 260, 0), (10107, 720, 10005), (10108, 420, 10006),
    (10109, 800, 10007), (10110, 600, 10009), (10111, 600, 10011), (10112, 1300, 10010),
    (10113, 800, 10013), (10114, 900, 10014), (10115, 520, 10015), (10116, 820, 10012),
    (10117, 360, 0), (10118, 380, 0), (10119, 300, 0), (10120, 400, 0), (10121, 820, 10016),
]

# ---------------------------------------------------------------------------------------------
# Monsters: per area a walker (walker mission), a dog (dog mission), a brute and a thrower.
# Kind -> (death effect, height, hit size, mission type)
KINDS = {
    "walker": (20001, 72, 44, 0),
    "dog": (20002, 64, 40, 1),
    "brute": (20003, 96, 64, 2),
    "thrower": (20004, 80, 48, 2),
}
MONSTERS = [
    # id, kind, hp, speed, attack, range, skill, gold
    (12001, "walker", 30, 30, 4, 120, -1, 8),
    (12002, "dog", 20, 60, 3, 115, -1, 10),
    (12003, "brute", 90, 20, 9, 130, -1, 30),
    (12004, "thrower", 60, 24, 4, 125, 13010, 20),
    (12005, "walker", 80, 33, 6, 120, -1, 14),
    (12006, "dog", 50, 68, 5, 115, -1, 16),
    (12007, "brute", 220, 22, 13, 130, -1, 55),
    (12008, "thrower", 150, 27, 7, 125, 13011, 36),
    (12009, "walker", 130, 36, 8, 120, -1, 22),
    (12010, "dog", 90, 72, 6, 115, -1, 24),
    (12011, "brute", 360, 24, 16, 130, -1, 90),
    (12012, "thrower", 220, 30, 8, 125, 13012, 58),
    (12013, "walker", 170, 38, 9, 120, -1, 32),
    (12014, "dog", 120, 76, 7, 115, -1, 36),
    (12015, "brute", 480, 26, 18, 130, 13014, 140),
    (12016, "thrower", 290, 32, 10, 125, 13013, 90),
]
BOSSES = [
    # id, hp, attack (each barrage bullet; the fly boss's missiles), gold, height, hit size
    (12017, 2200, 14, 600, 160, 150),
    (12018, 5000, 1, 900, 150, 150),
    (12019, 9000, 8, 1250, 170, 160),
    (12020, 1200, 1, 300, 180, 170),
]

BUFFS = [
    # id, icon, kind, range  -- kinds: 0 blast, 1 freeze, 2 rapid fire, 3 shield, 4 slow
    (18101, 20101, 0, 90),
    (18102, 20102, 1, 110),
    (18103, 20103, 2, 60),
    (18104, 20104, 3, 60),
    (18105, 20105, 4, 130),
]

PROPS = [
    # id, range, attack per frame of the blast, effect
    (17001, 110, 30, 20017),  # oil barrel
    (17002, 140, 25, 20018),  # gas tank
    (17003, 90, 40, 20017),   # ammunition crate
    (17004, 120, 35, 20018),  # buried mine
]

SHOP = [15001, 15002, 15003, 15004, 15005, 15006]

# ---------------------------------------------------------------------------------------------
# The difficulty curve. A gate's monsters add up to a hit-point budget: a share of what the
# area's expected arsenal could deal in the gate's time if every shot landed.

AREA_DPS = [40, 80, 120, 180]           # 10002 at the start; each area's new weapons after that
AREA_SHARE = [(0.10, 0.42), (0.24, 0.66), (0.14, 0.40), (0.12, 0.30)]  # first and last gate
KIND_ORDER = ["walker", "dog", "brute", "thrower"]


def area_monsters(area):
    base = 12001 + 4 * area
    return {kind: base + i for i, kind in enumerate(KIND_ORDER)}


def monster_by_id():
    table = {m[0]: {"kind": m[1], "hp": m[2], "speed": m[3], "gold": m[7]} for m in MONSTERS}
    for b in BOSSES:
        table[b[0]] = {"kind": "boss", "hp": b[1], "speed": 0, "gold": b[3]}
    return table


def kinds_open(area, p):
    """Which kinds a gate at position p (0-17) of an area may send."""
    if area == 0:
        steps = [(0, "walker"), (2, "dog"), (5, "brute"), (8, "thrower")]
    else:
        steps = [(0, "walker"), (0, "dog"), (2, "thrower"), (4, "brute")]
    return [kind for start, kind in steps if p >= start]


def wave_count(gate_index, area, p):
    if gate_index == 0:
        return 4   # the tutorial's guides wait for the fourth wave
    return min(10, 3 + (p + 1) // 3 + area)


SOFT_KINDS = ("walker", "dog")


def build_slots(budget, kinds, monsters, ids, turn, tough_slots=None):
    """Monster ids for one wave slot list whose three copies (three roads or areas) fit budget.

    Each wave opens with two soft slots (walkers, dogs), then the kind that leads it in turn, then
    walkers alternate with the rarer kinds. tough_slots caps the slots of brutes and throwers (a
    slot sends one down each road at once, or one out of each spawn area), so that a gate ramps
    up to them instead of opening with three brutes or three throwers."""
    lead = kinds[turn % len(kinds)]
    others = [k for k in kinds if k != "walker"] or ["walker"]
    opener = "dog" if "dog" in kinds and turn % 2 else "walker"
    pattern = ["walker", opener, lead]
    for i in range(12):
        pattern.append("walker" if i % 2 == 0 else others[(turn + i // 2) % len(others)])
    slots, total, tough = [], 0, 0
    for kind in pattern:
        if kind not in SOFT_KINDS and tough_slots is not None and tough >= tough_slots:
            kind = "walker"
        hp = monsters[ids[kind]]["hp"] * 3
        if slots and total + hp > budget:
            continue
        slots.append(ids[kind])
        total += hp
        tough += kind not in SOFT_KINDS
        if len(slots) == 10:
            break
    return slots


def build_campaign():
    monsters = monster_by_id()
    scenes, copies, gates, waves, curve = [], [], [], [], []
    chapter = FIRST_CHAPTER
    gate_id = FIRST_GATE
    for area, scene_id in enumerate(AREA_ORDER):
        first_chapter = chapter
        for c in range(CHAPTERS_PER_AREA):
            copies.append({"mId": chapter, "mSceneId": scene_id, "mFirstGateId": gate_id,
                           "mLastGateId": gate_id + GATES_PER_CHAPTER - 1,
                           "mMapId": 101 + (chapter - FIRST_CHAPTER),
                           "mNameResId": 301 + (chapter - FIRST_CHAPTER)})
            for g in range(GATES_PER_CHAPTER):
                p = c * GATES_PER_CHAPTER + g
                gate_index = gate_id - FIRST_GATE
                gate_waves, info = build_gate(gate_id, gate_index, area, p, monsters)
                waves.extend(gate_waves)
                map_id = BOSS_MAPS.get(gate_id, AREA_MAPS[area][(c + g) % 3])
                gates.append({"mId": gate_id, "mCopyId": chapter, "mMapId": map_id,
                              "mWaveIds": [w["mId"] for w in gate_waves],
                              "mWaveNum": len(gate_waves)})
                info["map"] = map_id
                curve.append(info)
                gate_id += 1
            chapter += 1
        scenes.append({"mId": scene_id, "mName": AREA_NAMES[scene_id],
                       "mFirstCopyId": first_chapter, "mLastCopyId": chapter - 1})
    scenes.sort(key=lambda s: s["mId"])
    return scenes, copies, gates, waves, curve


def build_gate(gate_id, gate_index, area, p, monsters):
    ids = area_monsters(area)
    kinds = kinds_open(area, p)
    count = wave_count(gate_index, area, p)
    times = [15.0 if gate_index == 0 else 16.0 + 2 * area + (w % 3) for w in range(count)]
    lo, hi = AREA_SHARE[area]
    share = lo + (hi - lo) * p / 17.0
    boss = BOSS_GATES.get(gate_id)
    # The boss comes last, the climax of its gate, when the ordinary waves have been fought.
    boss_wave = count - 1 if boss else -1
    if boss:
        times[boss_wave] = 60.0
    total_time = sum(times)
    budget = share * AREA_DPS[area] * total_time
    weights = [1.0 + 0.25 * w for w in range(count)]
    if boss:
        weights[boss_wave] = 0.0
        budget *= 0.8   # the boss takes the rest of the player's fire
    scale = budget / sum(weights)
    result, total_hp, total_gold, spawned = [], 0, 0, 0
    for w in range(count):
        wave = {"mId": gate_id * 10 + w, "mTime": times[w]}
        if w == boss_wave:
            slots, mode, interval = [boss], 2, 0.0
        else:
            # Every third wave rises out of the spawn areas; the tutorial gate keeps to the roads.
            mode = 1 if (w % 3 == 2 and gate_index > 0) else 0
            # The opening wave sends no brute or thrower, the next and those that rise all at once
            # one slot of them.
            tough = 0 if w == 0 else 1 if (w == 1 or mode == 1) else None
            slots = build_slots(scale * weights[w], kinds, monsters, ids, gate_index + w, tough)
            interval = max(1.0, 2.6 - 0.1 * p - 0.2 * area)
        copies = 1 if mode == 2 else 3
        wave["mInterval"] = round(interval, 2)
        wave["mMonsterIds"] = slots
        wave["mMonsterNum"] = len(slots)
        wave["mType"] = mode
        result.append({k: wave[k] for k in ("mId", "mInterval", "mTime", "mMonsterIds",
                                             "mMonsterNum", "mType")})
        for m in slots:
            total_hp += monsters[m]["hp"] * copies
            total_gold += monsters[m]["gold"] * copies
            spawned += copies
    info = {"gate": gate_id, "waves": count, "time": total_time, "monsters": spawned,
            "hp": total_hp, "gold": total_gold, "boss": boss or 0}
    return result, info


# ---------------------------------------------------------------------------------------------

def weapon_records():
    out = []
    for (wid, name, bullet, burst, num, space, attack, interval, gold, price, area, sound,
         quality, line) in WEAPONS:
        out.append({"mId": wid, "mResId": wid, "mBulletId": bullet, "mNameResId": wid,
                    "mBurstNum": burst, "mBulletNum": num, "mBulletSpace": space,
                    "mAttack": attack, "mFireInterval": interval, "mGoldCost": gold,
                    "mPrice": price, "mOpenSceneId": area, "mDialogue": line,
                    "mSoundIdx": sound, "mQuality": quality})
    return out


def bullet_records():
    return [{"mId": b, "mResId": b, "mSpeed": s, "mWeaponId": w} for b, s, w in BULLETS]


def monster_records():
    out = []
    for mid, kind, hp, speed, attack, reach, skill, gold in MONSTERS:
        eff, height, hit, mission = KINDS[kind]
        out.append({"mId": mid, "mResId": mid, "mHeight": height, "mHitSize": hit,
                    "mAttack": attack, "mHp": hp, "mSpeed": speed, "mAttackRange": reach,
                    "mDieEffId": eff, "mSkillId": skill, "mGold": gold, "mType": 0,
                    "mMissionType": mission})
    for bid, hp, attack, gold, height, hit in BOSSES:
        out.append({"mId": bid, "mResId": bid + 100, "mHeight": height, "mHitSize": hit,
                    "mAttack": attack, "mHp": hp, "mSpeed": 0, "mAttackRange": 0,
                    "mDieEffId": 20016, "mSkillId": -1, "mGold": gold, "mType": 1,
                    "mMissionType": 2})
    return out


def skill_records():
    out = []

    def record(sid, name, eff, target, cd, show, attack, reach, desc):
        out.append({"mId": sid, "mName": name, "mEffId": eff, "mTarget": target, "mCd": cd,
                    "mShowType": show, "mAttack": attack, "mRange": reach, "mDesc": desc})

    for t, (name, show, desc) in enumerate(UPGRADE_ITEMS, start=1):
        eff, target, cd, attack, reach = SKILL_COMBAT[13000 + t]
        record(13000 + t, name, eff, target, cd, show, attack, reach, desc)
    for sid, name, cd, attack, reach in MONSTER_SKILLS:
        record(sid, name, 20021, 2, cd, 2, attack, reach, "怪物向哨所投掷的攻击")
    for sid, name, eff, cd, attack, reach, desc in OTHER_SKILLS:
        record(sid, name, eff, 1, cd, 2, attack, reach, desc)
    return out


def sound_records():
    return [{"mId": i, "mFileName": "%d.ogg" % i} for i in range(80000, 80053)]


def write_table(stem, records):
    lines = ["["]
    for i, record in enumerate(records):
        text = json.dumps(record, ensure_ascii=False)
        lines.append("  " + text + ("," if i + 1 < len(records) else ""))
    lines.append("]")
    with open(os.path.join(HERE, stem + ".json"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    scenes, copies, gates, waves, curve = build_campaign()
    write_table("weapon", weapon_records())
    write_table("bullet", bullet_records())
    write_table("monster", monster_records())
    write_table("skill", skill_records())
    write_table("copy", copies)
    write_table("gate", gates)
    write_table("wave", waves)
    write_table("buff", [{"mId": i, "mResId": r, "mType": k, "mRange": g} for i, r, k, g in BUFFS])
    write_table("scene", scenes)
    write_table("eff", [{"mId": i, "mResId": i, "mFrameNum": n, "mTime": t}
                        for i, (n, t) in sorted(EFFECTS.items())])
    write_table("shop", [{"mId": i, "mResId": i} for i in SHOP])
    write_table("sound", sound_records())
    write_table("prop", [{"mId": i, "mResId": i, "mRange": r, "mAttack": a, "mBoomEffId": e}
                         for i, r, a, e in PROPS])
    if "--curve" in sys.argv:
        print("gate  map waves time monsters    hp  gold boss")
        for c in curve:
            print("%d %3d %5d %4.0f %8d %5d %5d %s" % (c["gate"], c["map"], c["waves"], c["time"],
                                                   c["monsters"], c["hp"], c["gold"],
                                                   c["boss"] or ""))


if __name__ == "__main__":
    main()
