#!/usr/bin/env python3
"""Writes the regular content tables and the monster line-ups from the rules below.

Outputs (all under content/): tables/csv_Name.csv, csv_Weapon.csv, csv_Artifact.csv,
csv_Weapon_Skill.csv, csv_Fastquest.csv, csv_2_skin.csv, csv_13_charm.csv,
csv_17_swordsoul.csv, csv_18_tb.csv, csv_19_advanturer.csv, csv_Stage_0.csv,
csv_Stage_1.csv, csv_Stage_2.csv and lineups.ini. The interface texts are hand-written in
gen_texts.py. The balance behind the numbers is explained in content/README.md.
Run from anywhere: python3 scripts/gen_content.py [--content-dir DIR] (DIR defaults to the
repository's content/; another folder gets the same files, for comparing with the committed
ones).
"""
import argparse
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGS = ["EN", "KO", "JP", "CN", "CN2", "FR", "SP", "GE", "PO", "RU"]

NORMAL_STAGES = 300


def normal_level(s):
    """The monster level of normal stage s: the stage number plus a square term, because
    a spending player's strength multiplies while monster stats only grow in step with the
    level; past stage 150, where gold per kill has reached its cap and strength grows by
    little steps, the level grows by a constant step (content/README.md, the bot's curve)."""
    if s <= LEVEL_BEND:
        return s + s * s // LEVEL_CURVE
    return normal_level(LEVEL_BEND) + (s - LEVEL_BEND) * LEVEL_STEP


# The smaller, the steeper; 15 keeps every wait for a new clear before stage 100 short.
LEVEL_CURVE = 15
LEVEL_BEND = 150
LEVEL_STEP = 25
# How much tougher each later family (chapter theme) is than the first, per family: the
# themes repeat every fifty stages, so this is the drop from a chapter 5 boss to the next
# chapter 1 monster.
FAMILY_HP = 0.06
FAMILY_DAMAGE = 0.05
# Chapter-boss stages whose row stands lower than the curve, in levels: the stretches before
# these bosses were the longest waits left (content/README.md). Only the normal stage's own
# row moves; the raids and adventures beside it keep the curve.
BOSS_STAGE_CUT = {190: 50, 200: 300, 250: 600}


def stage_level(s):
    """The level in normal stage s's row and line-up."""
    return normal_level(s) - BOSS_STAGE_CUT.get(s, 0)


def raid_level(s):
    """Boss raid s stands beside normal stage 10 s, so the last ones outlast the sixth hour
    (the raids' monsters grow by 0.3 a level, the normal ones' by 0.22)."""
    return max(10, round(normal_level(10 * s) * 0.75))


def adventure_level(s):
    """Adventure s stands beside normal stage 9 s."""
    return max(8, round(normal_level(9 * s) * 0.75))
BOSS_STAGES = 30
ADVENTURE_STAGES = 33

# --- names -------------------------------------------------------------------------

# Weapon shapes: per language the noun, plus (Russian) its gender for the adjective.
SHAPES = [
    # EN, KO, JP, CN, CN2, FR, SP, GE (compound tail), PO, RU, RU gender
    ("Sword", "검", "剣", "剑", "劍", "Épée", "Espada", "schwert", "Espada", "меч", "m"),
    ("Axe", "도끼", "斧", "斧", "斧", "Hache", "Hacha", "axt", "Machado", "топор", "m"),
    ("Spear", "창", "槍", "长枪", "長槍", "Lance", "Lanza", "speer", "Lança", "копьё", "n"),
    ("Dagger", "단검", "短剣", "匕首", "匕首", "Dague", "Daga", "dolch", "Adaga", "кинжал", "m"),
    ("Hammer", "망치", "ハンマー", "战锤", "戰錘", "Marteau", "Martillo", "hammer", "Martelo",
     "молот", "m"),
    ("Mace", "철퇴", "メイス", "钉锤", "釘錘", "Masse", "Maza", "keule", "Maça", "булава", "f"),
    ("Scythe", "낫", "大鎌", "镰刀", "鐮刀", "Faux", "Guadaña", "sense", "Foice", "коса", "f"),
    ("Katana", "카타나", "刀", "武士刀", "武士刀", "Katana", "Katana", "katana", "Katana",
     "катана", "f"),
    ("Greatsword", "대검", "大剣", "大剑", "大劍", "Espadon", "Mandoble", "zweihänder",
     "Montante", "двуручник", "m"),
    ("Staff", "지팡이", "杖", "法杖", "法杖", "Bâton", "Báculo", "stab", "Cajado", "посох", "m"),
]

# Materials, weakest first, with the grade they give and the base damage of a sword.
MATERIALS = [
    # grade, damage, EN, KO, JP, CN, CN2, FR, SP, GE (compound head), PO, RU (m, f, n)
    (1, 10, "Wooden", "나무", "木", "木", "木", "de bois", "de madera", "Holz", "de madeira",
     ("Деревянный", "Деревянная", "Деревянное")),
    (1, 13, "Bronze", "청동", "青銅", "青铜", "青銅", "de bronze", "de bronce", "Bronze",
     "de bronze", ("Бронзовый", "Бронзовая", "Бронзовое")),
    (1, 16, "Copper", "구리", "銅", "铜", "銅", "de cuivre", "de cobre", "Kupfer", "de cobre",
     ("Медный", "Медная", "Медное")),
    (2, 22, "Iron", "철", "鉄", "铁", "鐵", "de fer", "de hierro", "Eisen", "de ferro",
     ("Железный", "Железная", "Железное")),
    (2, 27, "Steel", "강철", "鋼", "钢", "鋼", "d'acier", "de acero", "Stahl", "de aço",
     ("Стальной", "Стальная", "Стальное")),
    (2, 32, "Bone", "뼈", "骨", "骨", "骨", "d'os", "de hueso", "Knochen", "de osso",
     ("Костяной", "Костяная", "Костяное")),
    (3, 45, "Silver", "은", "銀", "银", "銀", "d'argent", "de plata", "Silber", "de prata",
     ("Серебряный", "Серебряная", "Серебряное")),
    (3, 55, "Mithril", "미스릴", "ミスリル", "秘银", "秘銀", "de mithril", "de mithril",
     "Mithril", "de mithril", ("Мифриловый", "Мифриловая", "Мифриловое")),
    (4, 80, "Flame", "화염", "炎", "烈焰", "烈焰", "de flammes", "de llamas", "Flammen",
     "de chamas", ("Огненный", "Огненная", "Огненное")),
    (4, 90, "Frost", "서리", "氷", "寒霜", "寒霜", "de givre", "de escarcha", "Frost",
     "de gelo", ("Ледяной", "Ледяная", "Ледяное")),
    (5, 130, "Dragon", "드래곤", "竜", "巨龙", "巨龍", "du dragon", "de dragón", "Drachen",
     "de dragão", ("Драконий", "Драконья", "Драконье")),
]

# damage factor, attack interval (s), attack range, per shape, in SHAPES order.
SHAPE_FEEL = [
    (1.00, 1.00, 1.00), (1.30, 1.30, 0.90), (0.95, 1.10, 1.50), (0.60, 0.60, 0.70),
    (1.60, 1.60, 0.90), (1.20, 1.20, 0.90), (1.25, 1.25, 1.30), (0.90, 0.85, 1.10),
    (1.50, 1.45, 1.20), (0.80, 0.95, 1.40),
]


def weapon_name(material, shape):
    _, _, en, ko, jp, cn, cn2, fr, sp, ge, po, ru = material
    s_en, s_ko, s_jp, s_cn, s_cn2, s_fr, s_sp, s_ge, s_po, s_ru, gender = shape
    ru_adj = ru[{"m": 0, "f": 1, "n": 2}[gender]]
    return [f"{en} {s_en}", f"{ko} {s_ko}", f"{jp}の{s_jp}", f"{cn}{s_cn}", f"{cn2}{s_cn2}",
            f"{s_fr} {fr}", f"{s_sp} {sp}", f"{ge}{s_ge}", f"{s_po} {po}", f"{ru_adj} {s_ru}"]


# Artifacts: one per effect type and grade. Item nouns by effect type 1..8.
ARTIFACT_ITEMS = [
    ("Amulet", "아뮬렛", "アミュレット", "护符", "護符", "Amulette", "Amuleto", "Amulett",
     "Amuleto", "Амулет"),
    ("Bracer", "완갑", "腕甲", "护腕", "護腕", "Brassard", "Brazal", "Armschiene", "Braçadeira",
     "Наруч"),
    ("Band", "반지", "指輪", "戒指", "戒指", "Anneau", "Anillo", "Ring", "Anel", "Кольцо"),
    ("Eye", "눈동자", "魔眼", "魔眼", "魔眼", "Œil", "Ojo", "Auge", "Olho", "Око"),
    ("Fang", "송곳니", "牙", "獠牙", "獠牙", "Croc", "Colmillo", "Reißzahn", "Presa", "Клык"),
    ("Purse", "주머니", "財布", "钱袋", "錢袋", "Bourse", "Bolsa", "Geldbeutel", "Bolsa",
     "Кошель"),
    ("Clover", "클로버", "クローバー", "四叶草", "四葉草", "Trèfle", "Trébol", "Kleeblatt",
     "Trevo", "Клевер"),
    ("Chalice", "성배", "聖杯", "圣杯", "聖杯", "Calice", "Cáliz", "Kelch", "Cálice", "Чаша"),
]
# Owners by grade 1..5: EN "of the X", FR/SP/PO/GE/RU genitive, JP/KO/CN prefix.
ARTIFACT_TIERS = [
    ("Novice", "견습생의", "見習いの", "新手", "新手", "du novice", "del novato", "des Novizen",
     "do novato", "новичка"),
    ("Knight", "기사의", "騎士の", "骑士", "騎士", "du chevalier", "del caballero",
     "des Ritters", "do cavaleiro", "рыцаря"),
    ("Sage", "현자의", "賢者の", "贤者", "賢者", "du sage", "del sabio", "des Weisen",
     "do sábio", "мудреца"),
    ("King", "왕의", "王の", "王者", "王者", "du roi", "del rey", "des Königs", "do rei",
     "короля"),
    ("Gods", "신들의", "神々の", "众神", "眾神", "des dieux", "de los dioses", "der Götter",
     "dos deuses", "богов"),
]


def artifact_name(item, tier):
    return [f"{item[0]} of the {tier[0]}", f"{tier[1]} {item[1]}", f"{tier[2]}{item[2]}",
            f"{tier[3]}{item[3]}", f"{tier[4]}{item[4]}", f"{item[5]} {tier[5]}",
            f"{item[6]} {tier[6]}", f"{item[7]} {tier[7]}", f"{item[8]} {tier[8]}",
            f"{item[9]} {tier[9]}"]


SKINS = [
    ("Village Hero", "마을 영웅", "村の英雄", "村庄英雄", "村莊英雄", "Héros du village",
     "Héroe del pueblo", "Dorfheld", "Herói da vila", "Деревенский герой"),
    ("Red Hood", "붉은 두건", "赤ずきん", "红兜帽", "紅兜帽", "Capuche rouge", "Capucha roja",
     "Rote Kapuze", "Capuz vermelho", "Красный капюшон"),
    ("Forest Guard", "숲의 수호자", "森の番人", "森林守卫", "森林守衛", "Garde forestier",
     "Guardabosques", "Waldwächter", "Guarda florestal", "Лесной страж"),
    ("Desert Nomad", "사막 유목민", "砂漠の遊牧民", "沙漠游民", "沙漠遊民", "Nomade du désert",
     "Nómada del desierto", "Wüstennomade", "Nômade do deserto", "Кочевник пустыни"),
    ("Ice Knight", "얼음 기사", "氷の騎士", "冰霜骑士", "冰霜騎士", "Chevalier de glace",
     "Caballero de hielo", "Eisritter", "Cavaleiro de gelo", "Ледяной рыцарь"),
    ("Shadow Ninja", "그림자 닌자", "影の忍者", "暗影忍者", "暗影忍者", "Ninja de l'ombre",
     "Ninja sombrío", "Schattenninja", "Ninja das sombras", "Теневой ниндзя"),
    ("Sun Paladin", "태양의 성기사", "太陽の聖騎士", "太阳圣骑士", "太陽聖騎士",
     "Paladin solaire", "Paladín solar", "Sonnenpaladin", "Paladino solar", "Солнечный паладин"),
    ("Storm Caller", "폭풍 소환사", "嵐を呼ぶ者", "唤风者", "喚風者", "Invocateur de tempête",
     "Invocador de tormentas", "Sturmrufer", "Invocador de tempestades", "Призыватель бури"),
    ("Dragon Rider", "용기사", "竜騎士", "龙骑士", "龍騎士", "Chevaucheur de dragon",
     "Jinete de dragón", "Drachenreiter", "Cavaleiro de dragão", "Всадник дракона"),
    ("Star Emperor", "별의 황제", "星の皇帝", "星辰皇帝", "星辰皇帝", "Empereur des étoiles",
     "Emperador estelar", "Sternenkaiser", "Imperador estelar", "Звёздный император"),
]
SKIN_STARS = [1, 1, 2, 2, 3, 3, 4, 4, 5, 6]

CHARM_NAMES = [  # by rarity 1..6
    ("Straw Charm", "짚 부적", "わらのお守り", "草编护身符", "草編護身符", "Charme de paille",
     "Amuleto de paja", "Strohglücksbringer", "Amuleto de palha", "Соломенный оберег"),
    ("Wooden Charm", "나무 부적", "木のお守り", "木制护身符", "木製護身符", "Charme de bois",
     "Amuleto de madera", "Holzglücksbringer", "Amuleto de madeira", "Деревянный оберег"),
    ("Jade Charm", "옥 부적", "翡翠のお守り", "翡翠护身符", "翡翠護身符", "Charme de jade",
     "Amuleto de jade", "Jadeglücksbringer", "Amuleto de jade", "Нефритовый оберег"),
    ("Ruby Charm", "루비 부적", "ルビーのお守り", "红宝石护身符", "紅寶石護身符",
     "Charme de rubis", "Amuleto de rubí", "Rubinglücksbringer", "Amuleto de rubi",
     "Рубиновый оберег"),
    ("Star Charm", "별 부적", "星のお守り", "星辰护身符", "星辰護身符", "Charme étoilé",
     "Amuleto estelar", "Sternenglücksbringer", "Amuleto estelar", "Звёздный оберег"),
    ("Sun Charm", "태양 부적", "太陽のお守り", "太阳护身符", "太陽護身符", "Charme solaire",
     "Amuleto solar", "Sonnenglücksbringer", "Amuleto solar", "Солнечный оберег"),
]
TB_NAMES = [  # by rarity 1..6
    ("Clay Totem", "점토 토템", "粘土のトーテム", "陶土图腾", "陶土圖騰", "Totem d'argile",
     "Tótem de arcilla", "Tontotem", "Totem de argila", "Глиняный тотем"),
    ("Stone Totem", "돌 토템", "石のトーテム", "石头图腾", "石頭圖騰", "Totem de pierre",
     "Tótem de piedra", "Steintotem", "Totem de pedra", "Каменный тотем"),
    ("Bronze Totem", "청동 토템", "青銅のトーテム", "青铜图腾", "青銅圖騰", "Totem de bronze",
     "Tótem de bronce", "Bronzetotem", "Totem de bronze", "Бронзовый тотем"),
    ("Silver Totem", "은 토템", "銀のトーテム", "白银图腾", "白銀圖騰", "Totem d'argent",
     "Tótem de plata", "Silbertotem", "Totem de prata", "Серебряный тотем"),
    ("Gold Totem", "황금 토템", "黄金のトーテム", "黄金图腾", "黃金圖騰", "Totem d'or",
     "Tótem de oro", "Goldtotem", "Totem de ouro", "Золотой тотем"),
    ("Spirit Totem", "정령 토템", "精霊のトーテム", "精灵图腾", "精靈圖騰", "Totem spirituel",
     "Tótem espiritual", "Geistertotem", "Totem espiritual", "Тотем духов"),
]
ADV_GEAR = [  # by base grade 1..11: the travel kit of that adventurer rank
    ("Wanderer's Kit", "방랑자의 장비", "放浪者の装備", "流浪者装备", "流浪者裝備",
     "Équipement du vagabond", "Equipo del errante", "Wanderer-Ausrüstung",
     "Equipamento do andarilho", "Снаряжение странника"),
    ("Scout's Kit", "정찰병의 장비", "斥候の装備", "斥候装备", "斥候裝備",
     "Équipement de l'éclaireur", "Equipo del explorador", "Späher-Ausrüstung",
     "Equipamento do batedor", "Снаряжение разведчика"),
    ("Ranger's Kit", "레인저의 장비", "レンジャーの装備", "游侠装备", "遊俠裝備",
     "Équipement du rôdeur", "Equipo del montaraz", "Waldläufer-Ausrüstung",
     "Equipamento do patrulheiro", "Снаряжение следопыта"),
    ("Pathfinder's Kit", "길잡이의 장비", "道先案内人の装備", "开路者装备", "開路者裝備",
     "Équipement du pionnier", "Equipo del guía", "Pfadfinder-Ausrüstung",
     "Equipamento do desbravador", "Снаряжение проводника"),
    ("Explorer's Kit", "탐험가의 장비", "探検家の装備", "探险家装备", "探險家裝備",
     "Équipement de l'explorateur", "Equipo del aventurero", "Entdecker-Ausrüstung",
     "Equipamento do explorador", "Снаряжение исследователя"),
    ("Voyager's Kit", "항해자의 장비", "航海者の装備", "远航者装备", "遠航者裝備",
     "Équipement du voyageur", "Equipo del viajero", "Weltreisenden-Ausrüstung",
     "Equipamento do viajante", "Снаряжение путешественника"),
    ("Veteran's Kit", "베테랑의 장비", "ベテランの装備", "老手装备", "老手裝備",
     "Équipement du vétéran", "Equipo del veterano", "Veteranen-Ausrüstung",
     "Equipamento do veterano", "Снаряжение ветерана"),
    ("Master's Kit", "마스터의 장비", "マスターの装備", "大师装备", "大師裝備",
     "Équipement du maître", "Equipo del maestro", "Meister-Ausrüstung",
     "Equipamento do mestre", "Снаряжение мастера"),
    ("Legend's Kit", "전설의 장비", "レジェンドの装備", "传说装备", "傳說裝備",
     "Équipement légendaire", "Equipo legendario", "Legendäre Ausrüstung",
     "Equipamento lendário", "Легендарное снаряжение"),
    ("Mythic Kit", "신화의 장비", "ミシックの装備", "神话装备", "神話裝備",
     "Équipement mythique", "Equipo mítico", "Mythische Ausrüstung", "Equipamento mítico",
     "Мифическое снаряжение"),
    ("Ancient Kit", "고대의 장비", "エンシェントの装備", "远古装备", "遠古裝備",
     "Équipement antique", "Equipo ancestral", "Uralte Ausrüstung", "Equipamento ancestral",
     "Древнее снаряжение"),
]
SWORD_SOULS = [
    ("Ember Soul", "불씨의 혼", "残り火の魂", "余烬之魂", "餘燼之魂", "Âme de braise",
     "Alma de brasa", "Glutseele", "Alma de brasa", "Душа тлеющих углей"),
    ("Tide Soul", "파도의 혼", "潮の魂", "潮汐之魂", "潮汐之魂", "Âme des marées",
     "Alma de la marea", "Gezeitenseele", "Alma da maré", "Душа прилива"),
    ("Gale Soul", "돌풍의 혼", "疾風の魂", "疾风之魂", "疾風之魂", "Âme de la rafale",
     "Alma del vendaval", "Böenseele", "Alma do vendaval", "Душа шквала"),
    ("Stone Soul", "바위의 혼", "岩の魂", "岩石之魂", "岩石之魂", "Âme de pierre",
     "Alma de piedra", "Steinseele", "Alma de pedra", "Душа камня"),
    ("Thunder Soul", "천둥의 혼", "雷の魂", "雷霆之魂", "雷霆之魂", "Âme du tonnerre",
     "Alma del trueno", "Donnerseele", "Alma do trovão", "Душа грома"),
    ("Moon Soul", "달의 혼", "月の魂", "月之魂", "月之魂", "Âme lunaire", "Alma lunar",
     "Mondseele", "Alma lunar", "Лунная душа"),
    ("Sun Soul", "태양의 혼", "太陽の魂", "太阳之魂", "太陽之魂", "Âme solaire", "Alma solar",
     "Sonnenseele", "Alma solar", "Солнечная душа"),
    ("Void Soul", "공허의 혼", "虚無の魂", "虚空之魂", "虛空之魂", "Âme du néant",
     "Alma del vacío", "Leerenseele", "Alma do vazio", "Душа пустоты"),
    ("Dragon Soul", "용의 혼", "竜の魂", "龙之魂", "龍之魂", "Âme du dragon",
     "Alma de dragón", "Drachenseele", "Alma de dragão", "Душа дракона"),
    ("Star Soul", "별의 혼", "星の魂", "星辰之魂", "星辰之魂", "Âme stellaire",
     "Alma estelar", "Sternenseele", "Alma estelar", "Звёздная душа"),
]

NAME_WEAPON = 0  # weapon n has name id n
NAME_ARTIFACT = 200
NAME_SKIN = 300
NAME_CHARM = 400
NAME_TB = 500
NAME_ADV = 600
NAME_SOUL = 700

# --- weapon skills -------------------------------------------------------------------

# id (ITME_TYPE of a weapon), label, skill object number, chance %, damage % of the
# hero's damage, language text of the name, lowest weapon grade that carries it.
WEAPON_SKILLS = [
    (2, "Flame Burst", 1, 12, 200, 1101, 3),
    (3, "Frost Nova", 2, 12, 180, 1102, 3),
    (4, "Thunder Strike", 3, 10, 250, 1103, 3),
    (5, "Whirlwind", 4, 15, 150, 1104, 3),
    (6, "Shadow Slash", 5, 10, 300, 1105, 4),
    (7, "Holy Light", 6, 10, 300, 1106, 4),
    (8, "Venom Spray", 7, 14, 220, 1107, 4),
    (9, "Earthquake", 8, 8, 400, 1108, 4),
    (10, "Wind Blade", 9, 15, 350, 1109, 5),
    (11, "Dragon Breath", 10, 12, 500, 1110, 5),
]


def csv_line(cells):
    text = ",".join(str(c) for c in cells)
    assert "\r" not in text and text.count(",") == len(cells) - 1, cells
    return text


def shown(path):
    """The path as the messages name it: from the repository root when inside it."""
    try:
        return path.relative_to(ROOT)
    except ValueError:
        return path


def write(content, name, header, rows):
    lines = [csv_line(header)] + [csv_line(r) for r in rows]
    path = content / "tables" / name
    path.write_text("\n".join(lines) + "\n", encoding="utf-8", newline="\n")
    print(f"wrote {shown(path)}: {len(rows)} rows")


def fmt(x):
    return f"{x:.2f}".rstrip("0").rstrip(".") if "." in f"{x:.2f}" else str(x)


def main():
    parser = argparse.ArgumentParser(description="Writes the generated content files.")
    parser.add_argument("--content-dir", type=pathlib.Path, default=ROOT / "content",
                        help="folder to write into (default: the repository's content/)")
    content = parser.parse_args().content_dir.resolve()
    (content / "tables").mkdir(parents=True, exist_ok=True)
    names = []

    # Weapons: material-major, so indices rise with grade and the first weapon is the
    # wooden sword every new hero starts with.
    weapons = []
    skill_by_grade = {g: [s for s in WEAPON_SKILLS if s[6] <= g] for g in range(1, 6)}
    index = 0
    for m_i, material in enumerate(MATERIALS):
        grade, base = material[0], material[1]
        for s_i, shape in enumerate(SHAPES):
            index += 1
            dmg_f, interval, reach = SHAPE_FEEL[s_i]
            damage = min(255, round(base * dmg_f))
            interval = interval * (1.0 - 0.04 * (grade - 1))
            reach = reach * (1.0 + 0.03 * (grade - 1))
            skill = 0
            if grade >= 3:
                pool = skill_by_grade[grade]
                # Grade 3 weapons: every other shape has a skill; grade 4 and 5: all.
                if grade >= 4 or s_i % 2 == 1:
                    skill = pool[(m_i * 3 + s_i) % len(pool)][0]
            elif grade == 2 and s_i == 9:
                skill = 5  # the bone, iron and steel staffs whirl
            names.append((NAME_WEAPON + index, weapon_name(material, shape)))
            weapons.append([index, f"{material[2]} {shape[0]}", NAME_WEAPON + index, grade,
                            skill, damage, fmt(round(interval, 2)), fmt(round(reach, 2)),
                            grade * 10, shape[0].lower()])
    write(content, "csv_Weapon.csv",
          ["ID", "ITEM_NAME", "ITEM_NAME_int", "ITEM_RARITY", "ITME_TYPE", "ITEM_DAMAGE",
           "ITEM_ATSPEED", "ITEM_ATTACK_RANGE", "ITEM_PRICE", "ITEM_ETC"], weapons)

    write(content, "csv_Weapon_Skill.csv",
          ["ID", "WS_NAME", "WS_SKILLNUM", "WS_PERSENT", "WS_DAMAGE", "WS_CSV", "WS_GRADE",
           "WS_ETC"],
          [[s[0], s[1], s[2], s[3], s[4], s[5], s[6], ""] for s in WEAPON_SKILLS])

    # Artifacts: index = (grade - 1) * 8 + type, so every draw grade has all eight types.
    base_values = {1: [5, 8, 12, 18, 25], 2: [5, 8, 12, 18, 25], 3: [5, 8, 12, 18, 25],
                   4: [1, 2, 3, 4, 6], 5: [10, 15, 22, 30, 40], 6: [5, 8, 12, 18, 25],
                   7: [5, 8, 12, 18, 25], 8: [1, 2, 3, 4, 5]}
    artifacts = []
    for grade in range(1, 6):
        for t in range(1, 9):
            index = (grade - 1) * 8 + t
            item, tier = ARTIFACT_ITEMS[t - 1], ARTIFACT_TIERS[grade - 1]
            names.append((NAME_ARTIFACT + index, artifact_name(item, tier)))
            artifacts.append([index, f"{item[0]} of the {tier[0]}", NAME_ARTIFACT + index,
                              grade, t, base_values[t][grade - 1], 0, ""])
    write(content, "csv_Artifact.csv",
          ["ID", "ITEM_NAME", "ITEM_NAME_int", "ITEM_RARITY", "ITME_TYPE", "ITEM_PERSENT",
           "ITEM_ETC1", "ITEM_ETC2"], artifacts)

    # Skins: shown only; the columns rise with the star count.
    skins = []
    for i, (texts, star) in enumerate(zip(SKINS, SKIN_STARS), start=1):
        names.append((NAME_SKIN + i, list(texts)))
        skins.append([i, texts[0], NAME_SKIN + i, star, 5 * star, 2 * star, 3 * star,
                      2 * star, 0])
    write(content, "csv_2_skin.csv", ["ID", "S_NAME_STRING", "S_NAME", "S_STAR", "S_DAMUP",
                             "S_ATTACK_SPEED", "S_TP_UP", "S_PASSIVE_DAMUP", "S_ETC"], skins)

    # Charms: 1-100 from normal stages at difficulty 0, 101-200 at 1, 201-300 at 2.
    # Only the abilities the stat formulas read are used.
    for r in range(1, 7):
        names.append((NAME_CHARM + r, list(CHARM_NAMES[r - 1])))
    ability_cycle = [1, 5, 3, 2, 6, 4, 10, 11, 12, 18, 19]

    def ability_value(ability, rarity, difficulty):
        scale = 1 + difficulty
        return {1: 3 * rarity * scale, 2: rarity, 3: 2 * rarity * scale, 4: rarity,
                5: 15 * rarity * scale, 6: rarity, 10: 2 * rarity, 11: 2 * rarity,
                12: 2 * rarity, 18: 1 if rarity < 5 else 2, 19: 3 * rarity}[ability]

    charms = []
    for i in range(1, 301):
        difficulty, k = (i - 1) // 100, (i - 1) % 100
        rarity = min(6, 1 + 2 * difficulty + k // 34)
        a1 = ability_cycle[k % len(ability_cycle)]
        v1 = ability_value(a1, rarity, difficulty)
        a2, v2 = 0, 0
        if rarity >= 3:
            a2 = ability_cycle[(k + 4) % len(ability_cycle)]
            v2 = ability_value(a2, rarity, difficulty)
        charms.append([i, f"Charm {i}", NAME_CHARM + rarity, rarity, a1, v1, a2, v2])
    write(content, "csv_13_charm.csv", ["ID", "ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE",
                               "ITME_SP_1_INDEX", "ITME_SP_1_VAL", "ITME_SP_2_INDEX",
                               "ITME_SP_2_VAL"], charms)

    souls = []
    for i, texts in enumerate(SWORD_SOULS, start=1):
        names.append((NAME_SOUL + i, list(texts)))
        rare = 1 + (i - 1) * 6 // len(SWORD_SOULS)
        souls.append([i, texts[0], NAME_SOUL + i, rare, 5 * i, 2, 2 * i, 18, 1, 2,
                      500 * i])
    write(content, "csv_17_swordsoul.csv", ["ID", "ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE",
                                   "ITME_DAM_UP", "ITME_SP_1_INDEX", "ITME_SP_1_VAL",
                                   "ITME_SP_2_INDEX", "ITME_SP_2_VAL", "BUY_TYPE",
                                   "BUY_PRICE"], souls)

    # TB items: rarity rises every five indices, so the draw ladder (draw level + step 1-6)
    # climbs one rarity band per five draw levels and merges (five into the next) lead up.
    for r in range(1, 7):
        names.append((NAME_TB + r, list(TB_NAMES[r - 1])))
    tbs = []
    for i in range(1, 31):
        rarity = (i - 1) // 5 + 1
        tbs.append([i, f"{TB_NAMES[rarity - 1][0]} {i}", NAME_TB + rarity, rarity, 2 * i,
                    4 * i, i, 10 * i, i])
    write(content, "csv_18_tb.csv", ["ID", "ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE", "ITME_DAM_UP",
                            "ITME_ATK", "ITME_DEF", "ITME_HP", "ITME_HP_UP"], tbs)

    # Adventurer gear: one per adventure stage; the same rank at a higher difficulty band
    # (stages 12-22 and 23-33) is the stronger kit.
    for g in range(1, 12):
        names.append((NAME_ADV + g, list(ADV_GEAR[g - 1])))
    advs = []
    for i in range(1, ADVENTURE_STAGES + 1):
        g = i if i < 12 else (i % 11 or 11)
        band = (i - 1) // 11
        rarity = min(6, (g + 1) // 2 + band)
        advs.append([i, ADV_GEAR[g - 1][0], NAME_ADV + g, rarity, 3 * i, 3 * i, 5 * i, ""])
    write(content, "csv_19_advanturer.csv", ["ID", "EQ_NAME", "EQ_NAME_INT", "EQ_RARE", "EQ_DAM_UP",
                                    "EQ_SPD_UP", "EQ_TP_UP", "EQ_ETC"], advs)

    # Quick quests 1-99: a gentle ladder of things the quest bar can measure, each paying
    # gems (reward type 2, the one the bar pays out).
    quests = []
    for k in range(1, 100):
        step = (k - 1) // 6 + 1
        kind = (k - 1) % 6
        if kind == 0:
            row = ("Kill monsters", 371, 1, 0, 30 * step)
        elif kind == 1:
            row = ("Clear normal stages", 36, 5, 0, min(NORMAL_STAGES, 3 * k))
        elif kind == 2:
            row = ("Draw items", 372, 3, 0, 2 + step)
        elif kind == 3:
            row = ("Kill bosses", 371, 2, 0, 2 * step)
        elif kind == 4:
            row = ("Clear boss raids", 36, 5, 1, min(BOSS_STAGES, step))
        else:
            row = ("Potion bag level", 1, 7, 0, min(step, 30))
        label, name, t1, t2, need = row
        reward = 10 + 5 * step
        quests.append([k, label, name, t1, t2, need, 2, 0, reward, ""])
    write(content, "csv_Fastquest.csv", ["ID", "Q_NAME_STRING", "Q_NAME", "Q_QUEST_TYPE_1",
                                "Q_QUEST_TYPE_2", "Q_QUEST_VALUE", "Q_REWARD_TYPE_1",
                                "Q_REWARD_TYPE_2", "Q_REWARD_VALUE", "Q_ETC"], quests)

    # Stages. Ten stages make a chapter; each chapter has its own tile set and background
    # (five of each, repeating), and its tenth stage ends with a boss.
    stages = []
    for s in range(1, NORMAL_STAGES + 1):
        chapter = (s - 1) // 10
        level = stage_level(s)
        size = min(90, 30 + s // 5)
        charm = s // 3 if s % 3 == 0 else 0
        chance = fmt(min(30.0, 10.0 + 2.0 * (s // 30))) if charm else "0"
        stages.append([s, f"Stage {s}", level, boss_index(0, s), size, chapter % 5,
                       chapter % 5, charm, chance, ""])
    write(content, "csv_Stage_0.csv", ["ID", "STRING_NAME", "BOSS_LV", "BOSS_INDEX", "MAP_SIZE",
                              "MAP_TILE_INDEX", "MAP_BG_INDEX", "CHARM_INDEX",
                              "CHARM_PERSENT", "ETC"], stages)
    raids = []
    for s in range(1, BOSS_STAGES + 1):
        raids.append([s, f"Boss Raid {s}", raid_level(s), boss_index(1, s), 24, (s - 1) % 5,
                      (s - 1) % 5, 10 + 5 * (s - 1), ""])
    write(content, "csv_Stage_1.csv", ["ID", "STRING_NAME", "BOSS_LV", "BOSS_INDEX", "MAP_SIZE",
                              "MAP_TILE_INDEX", "MAP_BG_INDEX", "B_COIN", "ETC"], raids)
    advs_st = []
    for s in range(1, ADVENTURE_STAGES + 1):
        band = (s - 1) // 11
        g = s if s < 12 else (s % 11 or 11)
        advs_st.append([s, f"Adventure {s}", adventure_level(s), boss_index(2, s), 40 + 2 * g,
                        (g - 1) % 5, (g + 1) % 5, ""])
    write(content, "csv_Stage_2.csv", ["ID", "STRING_NAME", "BOSS_LV", "BOSS_INDEX", "MAP_SIZE",
                              "MAP_TILE_INDEX", "MAP_BG_INDEX", "ETC"], advs_st)

    write(content, "csv_Name.csv", ["ID"] + LANGS,
          [[i] + texts for i, texts in sorted(names, key=lambda n: n[0])])
    for _, texts in names:
        assert len(texts) == 10 and all(t and "," not in t for t in texts), texts

    write_lineups(content)
    write_monsters(content)


# Per family: (name, look, colour, role). Roles: a/b melee, r ranged, mid, boss.
MONSTER_LOOKS = [
    [("slime", "blob", "66CC66", "a"), ("mushroom", "blob", "CC6644", "b"),
     ("bat", "flyer", "775599", "a"), ("slime_king", "blob", "33AA33", "mid"),
     ("mushroom_lord", "blob", "AA3322", "boss")],
    [("goblin", "humanoid", "88AA44", "a"), ("wolf", "beast", "888888", "b"),
     ("goblin_archer", "humanoid", "AACC55", "r"), ("goblin_chief", "humanoid", "668822", "mid"),
     ("dire_wolf", "beast", "555566", "boss")],
    [("skeleton", "humanoid", "DDDDCC", "a"), ("ghost", "spirit", "BBCCEE", "b"),
     ("skeleton_archer", "humanoid", "CCCCBB", "r"), ("bone_knight", "humanoid", "AAAA99", "mid"),
     ("lich", "humanoid", "8844AA", "bossr")],
    [("imp", "humanoid", "DD4422", "a"), ("fire_spirit", "spirit", "FF8800", "r"),
     ("lava_golem", "golem", "AA3300", "b"), ("flame_knight", "humanoid", "CC2200", "mid"),
     ("fire_dragon", "dragon", "EE3311", "bossr")],
    [("ice_troll", "golem", "88BBDD", "a"), ("frost_wisp", "spirit", "CCEEFF", "r"),
     ("yeti", "beast", "EEEEFF", "b"), ("frost_giant", "golem", "6699CC", "mid"),
     ("ice_queen", "humanoid", "99CCFF", "bossr")],
]

# Template values at level 0, before the spawner scales HP, damage and gold by level:
# HP, DAMAGE, DEFENSE, AT_SPEED, MOVE_SPEED, ActiveDis, Gold_Num, scrolls (4), potion.
ROLE_STATS = {
    "a": (18, 6, 0, 1.6, 0.006, 2.5, 6, (3, 1, 0, 0), 3),
    "b": (26, 5, 1, 1.8, 0.005, 2.5, 7, (3, 1, 0, 0), 3),
    "r": (14, 5, 0, 2.0, 0.004, 3.5, 7, (4, 1, 0, 0), 3),
    "mid": (60, 9, 2, 1.8, 0.004, 3.0, 20, (10, 4, 1, 0), 30),
    "boss": (150, 13, 3, 2.0, 0.003, 3.5, 50, (20, 8, 3, 1), 50),
}


# The language text of each boss's name, shown on its banner.
BOSS_NAME_TEXTS = {"mushroom_lord": 3020, "dire_wolf": 3021, "lich": 3022, "fire_dragon": 3023,
                   "ice_queen": 3024}


def write_monsters(content):
    out = ["# Monster templates, written by scripts/gen_content.py: do not edit by hand.",
           "# Values are at level 0; the spawner scales HP, DAMAGE and Gold_Num by the stage",
           "# level. look is the sprite factory's figure; shape says what it is meant to be.",
           ""]
    for f, family in enumerate(MONSTER_LOOKS):
        for slot, (name, shape, colour, role) in enumerate(family):
            # The sprite factory draws "monster_N" and "boss_N" figures; N is the
            # monster's type number, the colour tints it.
            kind = f * 5 + slot
            look = f"boss_{kind}" if role.startswith("boss") else f"monster_{kind}"
            ranged = role in ("r", "bossr")
            base = ROLE_STATS["boss" if role.startswith("boss") else role]
            hp, dmg, defense, at, move, active, gold, scrolls, potion = base
            hp = round(hp * (1 + FAMILY_HP * f))
            dmg = round(dmg * (1 + FAMILY_DAMAGE * f))
            defense += f
            gold = round(gold * (1 + 0.2 * f))
            boss = role.startswith("boss")
            attack = ("enemy_fireball" if f == 3 else "enemy_bolt") if ranged and boss else \
                ("enemy_arrow" if ranged else ("enemy_smash" if role in ("mid", "boss") else "enemy_swing"))
            out += [f"[monster {name}]",
                    f"BOSS_THIS = {'true' if boss else 'false'}",
                    f"MID_THIS = {'true' if role == 'mid' else 'false'}",
                    f"HP = {hp}", f"DAMAGE = {dmg}", f"DEFENSE = {defense}",
                    f"AT_SPEED = {at}", f"MOVE_SPEED = {move}", f"ActiveDis = {active}",
                    f"Gold_Num = {gold}", f"Pupple_Num = {2 if boss else 0}",
                    f"ScrollPersent = {scrolls[0]}", f"ScrollPersent_2 = {scrolls[1]}",
                    f"ScrollPersent_3 = {scrolls[2]}", f"ScrollPersent_4 = {scrolls[3]}",
                    f"PotionPersent = {potion}", f"attack = {attack}",
                    f"look = {look}   # {shape}",
                    f"color = {colour}",
                    f"scale = {1.8 if boss else (1.4 if role == 'mid' else 1.0)}"]
            if name in BOSS_NAME_TEXTS:
                out.append(f"name_text = {BOSS_NAME_TEXTS[name]}")
            out.append("")
    path = content / "monsters.ini"
    path.write_text("\n".join(out), encoding="utf-8", newline="\n")
    print(f"wrote {shown(path)}")


# --- monsters and line-ups --------------------------------------------------------------

# Monster families by chapter theme (tile set): three normal monsters, a mid-boss and a
# boss each. Template names match content/monsters.ini.
FAMILIES = [
    ["slime", "mushroom", "bat", "slime_king", "mushroom_lord"],
    ["goblin", "wolf", "goblin_archer", "goblin_chief", "dire_wolf"],
    ["skeleton", "ghost", "skeleton_archer", "bone_knight", "lich"],
    ["imp", "fire_spirit", "lava_golem", "flame_knight", "fire_dragon"],
    ["ice_troll", "frost_wisp", "yeti", "frost_giant", "ice_queen"],
]


def boss_index(mode, stage):
    if mode == 0:
        return ((stage - 1) // 10) % 5 + 1
    return (stage - 1) % 5 + 1


def normal_lineup(stage):
    chapter = (stage - 1) // 10
    fam = FAMILIES[chapter % 5]
    pos = (stage - 1) % 10 + 1
    count = min(14, 5 + stage // 12)
    lineup = []
    for i in range(count):
        lineup.append(fam[[0, 1, 0, 2][i % 4] if stage > 3 else 0])
    if pos == 10:
        lineup[-1] = fam[4]  # chapter boss
    elif pos == 5:
        lineup[-1] = fam[3]  # mid-boss halfway through the chapter
    else:
        lineup[-1] = fam[3] if stage > 1 else fam[0]
    if stage == 1:
        lineup = ["slime", "slime", "mushroom", "slime", "slime_king"]
    return lineup


def write_lineups(content):
    out = ["# Monster line-ups, written by scripts/gen_content.py: do not edit by hand.",
           "# [normal N], [bossraid N], [adventure N]: level band and the monster templates",
           "# from content/monsters.ini in the order they stand, left to right.", ""]
    for s in range(1, NORMAL_STAGES + 1):
        out += [f"[normal {s}]", f"name = Stage {s}", f"level = {stage_level(s)}",
                "monsters = " + " ".join(normal_lineup(s)), ""]
    for s in range(1, BOSS_STAGES + 1):
        fam = FAMILIES[(s - 1) % 5]
        guards = [fam[3]] * min(3, 1 + s // 10)
        out += [f"[bossraid {s}]", f"name = Boss Raid {s}", f"level = {raid_level(s)}",
                "monsters = " + " ".join(guards + [fam[4]]), ""]
    for s in range(1, ADVENTURE_STAGES + 1):
        band = (s - 1) // 11
        g = s if s < 12 else (s % 11 or 11)
        fam = FAMILIES[(g - 1) % 5]
        count = 6 + g // 2 + band
        ms = [fam[[0, 1, 2][i % 3]] for i in range(count - 1)] + [fam[4]]
        out += [f"[adventure {s}]", f"name = Adventure {s}", f"level = {adventure_level(s)}",
                "monsters = " + " ".join(ms), ""]
    path = content / "lineups.ini"
    path.write_text("\n".join(out), encoding="utf-8", newline="\n")
    print(f"wrote {shown(path)}")


if __name__ == "__main__":
    main()
