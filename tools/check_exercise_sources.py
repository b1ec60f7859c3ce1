#!/usr/bin/env python3
"""Checks the plain sources of the nineteen exercises.

Reads data/EXERCISES/mi/NN.ini and dNN.ini (the definitions) and
data/LANG/pl/mi/opcje-N.ini (the language files) and prints every broken
rule; the rules are described in docs/exercises.md. Exits with 0 only when
all files keep them.

    python3 tools/check_exercise_sources.py [repository folder]
"""

import math
import re
import sys
from pathlib import Path

EXERCISE_COUNT = 19
LEVELS = 10

OGOLNE_KEYS = (
    ["id", "ileOpcji", "poziom_def", "postepTN_def", "TypSC", "typPauzy",
     "awansBezWygranej", "XProf", "YProf", "poziomLatwy", "poziomSredni", "poziomTrudny"]
    + [f"probyUpTN{level:02d}" for level in range(LEVELS)]
    + [f"probyDownTN{level:02d}" for level in range(LEVELS)])
OPTION_SUFFIXES = (["id", "key", "typ", "min", "max", "skok", "values", "access", "xpos", "ypos"]
                   + [f"valuesTN{level:02d}" for level in range(LEVELS)])

KIND_NUMBER, KIND_CHOICE, KIND_COLOUR, KIND_FONT = 1, 2, 3, 4
KIND_SCALED, KIND_TIME_LIMIT, KIND_HIDDEN = 13, 16, 100
KINDS = {KIND_NUMBER, KIND_CHOICE, KIND_COLOUR, KIND_FONT, KIND_SCALED, KIND_TIME_LIMIT,
         KIND_HIDDEN}
LIST_KINDS = {KIND_CHOICE, KIND_COLOUR, KIND_FONT}
ENTRY_PATTERNS = {
    KIND_COLOUR: re.compile(r"[0-9A-F]{6}"),
    KIND_FONT: re.compile(r"[0-9]#[0-9A-F]{6}"),
}
TYPSC_WITH_WORD_LISTS = 4
TYPSC_VALUES = {-1, TYPSC_WITH_WORD_LISTS}
WORD_LIST_KEY = "trudnosc"

# Characters the options panel, the "#"-joined texts or the movie calls would misread.
FORBIDDEN_IN_VALUES = ";<>&"
FORBIDDEN_IN_TEXTS = "#<>&"

PANEL_WIDTH, PANEL_HEIGHT = 900, 600
CONTROL_WIDTH, CONTROL_HEIGHT = 400, 70

COMMON_TEXT_KEYS = ["dobrze", "prawie", "zle", "pamietam", "koniecCzasu"]
ID_PATTERN = re.compile(r"[a-z]{3,}")
KEY_PATTERN = re.compile(r"[A-Za-z][A-Za-z0-9]*")


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, where, text):
        self.lines.append(f"{where}: {text}")


def read_ini(path, problems, encoding):
    """Sections in file order as {name: [(key, value), ...]}; None when unreadable."""
    try:
        text = path.read_bytes().decode(encoding)
    except FileNotFoundError:
        problems.add(path, "missing")
        return None
    except UnicodeDecodeError as error:
        problems.add(path, f"not {encoding}: {error}")
        return None
    sections = {}
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if not stripped or stripped.startswith(";"):
            continue
        if stripped.startswith("[") and stripped.endswith("]"):
            name = stripped[1:-1].strip()
            if name in sections:
                problems.add(path, f"line {number}: section [{name}] repeated")
            current = sections.setdefault(name, [])
            continue
        key, equals, value = line.partition("=")
        if not equals or not key.strip() or current is None:
            problems.add(path, f"line {number}: not a key=value line inside a section")
            continue
        key = key.strip()
        if any(existing == key for existing, _ in current):
            problems.add(path, f"line {number}: key {key} repeated")
        current.append((key, value.strip()))
    return sections


def read_integer(text):
    try:
        return int(text)
    except ValueError:
        return None


def read_number(text):
    try:
        value = float(text)
    except ValueError:
        return None
    return value if math.isfinite(value) else None


def grid_points(low, high, count):
    """The values a kind 13 or 16 option can take once the program has scaled it."""
    k = 10 if high > 10000 else 8 if high > 5000 else 5 if high > 2500 else 4 if high > 1000 else 3
    start = math.sqrt(low * k * k)
    end = math.sqrt(high * k * k)
    step = (end - start) / count
    return [math.floor(((f * step + start) / k) ** 2) for f in range(1, count + 1)]


class Option:
    def __init__(self, index, fields):
        self.index = index
        self.id = fields.get("id", "")
        self.key = fields.get("key", "")
        self.kind = read_integer(fields.get("typ", ""))
        self.minimum = fields.get("min", "")
        self.maximum = fields.get("max", "")
        self.steps = fields.get("skok", "")
        self.values = fields.get("values", "")
        self.access = read_integer(fields.get("access", ""))
        self.xpos = read_integer(fields.get("xpos", ""))
        self.ypos = read_integer(fields.get("ypos", ""))
        self.levels = [fields.get(f"valuesTN{level:02d}", "") for level in range(LEVELS)]

    def entries(self):
        return self.values.split("|") if self.values else []

    def shape(self):
        """What must agree between the standard and the simplified file."""
        return (self.id, self.key, self.kind, self.access, self.values)


class Definition:
    def __init__(self, general, options):
        self.general = general
        self.options = options
        self.id = general.get("id", "")


def check_general(where, general, problems):
    for key in OGOLNE_KEYS:
        if key not in general:
            problems.add(where, f"[Ogolne] lacks {key}")
        elif key != "id" and read_integer(general[key]) is None:
            problems.add(where, f"[Ogolne] {key}={general[key]} is not a whole number")
    for key in general:
        if key not in OGOLNE_KEYS:
            problems.add(where, f"[Ogolne] has an unknown key {key}")
    ranges = {"poziom_def": range(0, 5), "postepTN_def": range(0, LEVELS),
              "poziomLatwy": range(0, LEVELS), "poziomSredni": range(0, LEVELS),
              "poziomTrudny": range(0, LEVELS), "typPauzy": range(0, 2),
              "awansBezWygranej": range(0, 2)}
    for key, allowed in ranges.items():
        value = read_integer(general.get(key, ""))
        if value is not None and value not in allowed:
            problems.add(where, f"[Ogolne] {key}={value} is out of range")
    typsc = read_integer(general.get("TypSC", ""))
    if typsc is not None and typsc not in TYPSC_VALUES:
        problems.add(where, f"[Ogolne] TypSC={typsc} is not one of {sorted(TYPSC_VALUES)}")
    for key in OGOLNE_KEYS:
        if key.startswith("proby"):
            value = read_integer(general.get(key, ""))
            if value is not None and value < 0:
                problems.add(where, f"[Ogolne] {key} is negative")


def check_number_option(where, option, problems):
    low, high, steps = (read_integer(option.minimum), read_integer(option.maximum),
                        read_integer(option.steps))
    if low is None or high is None or steps is None or steps < 1 or high <= low:
        problems.add(where, "kind 1 needs whole min < max and skok >= 1")
        return
    if (high - low) % steps:
        problems.add(where, "kind 1: skok does not divide max - min")
        return
    step = (high - low) // steps
    for level, raw in enumerate(option.levels):
        value = read_integer(raw)
        if value is None or not low <= value <= high or (value - low) % step:
            problems.add(where, f"valuesTN{level:02d}={raw} is not on the range {low}..{high}")


def check_list_option(where, option, problems):
    entries = option.entries()
    if not entries or "" in entries:
        problems.add(where, f"kind {option.kind} needs a values list without empty entries")
        return
    if len(set(entries)) != len(entries):
        problems.add(where, "values has repeated entries")
    pattern = ENTRY_PATTERNS.get(option.kind)
    for entry in entries:
        if pattern and not pattern.fullmatch(entry):
            problems.add(where, f"values entry {entry} does not fit kind {option.kind}")
    for level, raw in enumerate(option.levels):
        if raw not in entries:
            problems.add(where, f"valuesTN{level:02d}={raw} is not one of values")


def check_scaled_option(where, option, problems):
    low, high = read_number(option.minimum), read_number(option.maximum)
    steps = read_integer(option.steps)
    if low is None or high is None or low < 0 or high <= low:
        problems.add(where, f"kind {option.kind} needs numeric min < max")
        return
    if steps is None or steps < 1:
        problems.add(where, f"kind {option.kind} needs skok >= 1")
        return
    points = grid_points(low, high, steps)
    for level, raw in enumerate(option.levels):
        name = f"valuesTN{level:02d}={raw}"
        scaled = raw
        if option.kind == KIND_TIME_LIMIT:
            scaled, bar, switch = raw.partition("|")
            if not bar or switch not in ("0", "1"):
                problems.add(where, f"{name} is not of the form A|0 or A|1")
                continue
        number = read_number(scaled)
        if number is None:
            problems.add(where, f"{name} is not numeric")
        elif number != int(number) or int(number) not in points:
            # A value off the grid would reach the movie changed; keep files honest.
            problems.add(where, f"{name} is not a grid point of {option.minimum}.."
                                f"{option.maximum}/{option.steps}")


def check_option(where, option, problems):
    if option.kind not in KINDS:
        problems.add(where, f"typ {option.kind} is not one of {sorted(KINDS)}")
        return
    if not ID_PATTERN.fullmatch(option.id):
        problems.add(where, f"id '{option.id}' is not lower-case ASCII letters")
    if not KEY_PATTERN.fullmatch(option.key):
        problems.add(where, f"key '{option.key}' is not an ASCII identifier")
    if option.access not in (0, 1):
        problems.add(where, "access must be 0 or 1")
    for level, raw in enumerate(option.levels):
        if raw == "":
            problems.add(where, f"valuesTN{level:02d} is empty")
    for text in option.levels + [option.values]:
        if any(character in text for character in FORBIDDEN_IN_VALUES):
            problems.add(where, f"'{text}' holds one of {FORBIDDEN_IN_VALUES}")
    if option.access == 1 and len(set(option.levels)) != 1:
        problems.add(where, "an option the player sets (access 1) needs the same value in every column")
    if option.kind == KIND_NUMBER:
        check_number_option(where, option, problems)
    elif option.kind in LIST_KINDS:
        check_list_option(where, option, problems)
    elif option.kind in (KIND_SCALED, KIND_TIME_LIMIT):
        check_scaled_option(where, option, problems)
    if option.kind == KIND_HIDDEN:
        if option.xpos or option.ypos:
            problems.add(where, "a hidden option needs xpos and ypos 0")
    elif (option.xpos is None or option.ypos is None
          or not 0 <= option.xpos <= PANEL_WIDTH - CONTROL_WIDTH
          or not 0 <= option.ypos <= PANEL_HEIGHT - CONTROL_HEIGHT):
        problems.add(where, "xpos/ypos put the control outside the options panel")


def check_definition(path, problems):
    sections = read_ini(path, problems, "ascii")
    if sections is None:
        return None
    text = path.read_bytes()
    if any(byte not in b"\r\n" and not 0x20 <= byte <= 0x7E for byte in text):
        problems.add(path, "holds characters outside printable ASCII")
    general = dict(sections.get("Ogolne", []))
    if "Ogolne" not in sections:
        problems.add(path, "no [Ogolne] section")
    check_general(path, general, problems)
    count = read_integer(general.get("ileOpcji", "")) or 0
    expected = [f"Opcja{index:02d}" for index in range(count)]
    found = [name for name in sections if name != "Ogolne"]
    if found != expected:
        problems.add(path, f"ileOpcji={count} but the option sections are {found}")
    options = []
    for index, name in enumerate(expected):
        prefix = f"opcja{index:02d}"
        where = f"{path} [{name}]"
        pairs = sections.get(name, [])
        fields = {}
        for key, value in pairs:
            if key.startswith(prefix) and key[len(prefix):] in OPTION_SUFFIXES:
                fields[key[len(prefix):]] = value
            else:
                problems.add(where, f"unknown key {key}")
        for suffix in OPTION_SUFFIXES:
            if suffix not in fields:
                problems.add(where, f"lacks {prefix}{suffix}")
        option = Option(index, fields)
        check_option(where, option, problems)
        options.append(option)
    check_options_together(path, general, options, problems)
    return Definition(general, options)


def check_options_together(path, general, options, problems):
    for attribute in ("id", "key"):
        seen = [getattr(option, attribute) for option in options]
        for value in sorted({value for value in seen if seen.count(value) > 1}):
            problems.add(path, f"option {attribute} {value} repeated")
    places = [(option.xpos, option.ypos) for option in options if option.kind != KIND_HIDDEN]
    for place in sorted({place for place in places if places.count(place) > 1},
                        key=str):
        problems.add(path, f"two options share the panel position {place}")
    word_list_options = [option for option in options if option.key == WORD_LIST_KEY]
    wants_word_lists = read_integer(general.get("TypSC", "")) == TYPSC_WITH_WORD_LISTS
    if wants_word_lists != bool(word_list_options):
        problems.add(path, f"an option {WORD_LIST_KEY} is needed exactly when TypSC is "
                           f"{TYPSC_WITH_WORD_LISTS}")
    for option in word_list_options:
        if option.kind != KIND_HIDDEN:
            problems.add(path, f"option {WORD_LIST_KEY} is of kind {KIND_HIDDEN}")


def check_pair(path, standard, simplified, problems):
    if standard.id != simplified.id:
        problems.add(path, f"id {simplified.id} differs from the standard file's {standard.id}")
    if [o.shape() for o in standard.options] != [o.shape() for o in simplified.options]:
        problems.add(path, "options differ from the standard file's (id, key, typ, access, "
                           "values, in order)")


def check_ids(definitions, problems):
    # Players' files prefix their keys with the exercise's id: it is the
    # exercise's own number, two digits.
    for number, definition in definitions.items():
        if definition.id != f"{number:02d}":
            problems.add(f"exercise {number}", f"id '{definition.id}' is not the two-digit number "
                                               f"{number:02d}")


def check_labels(where, option, control, problems):
    if option.kind == KIND_HIDDEN:
        return
    if not control:
        problems.add(where, "control text is empty")
    elif option.kind in LIST_KINDS and len(control.split("|")) != len(option.entries()):
        problems.add(where, "control text needs one label per values entry")
    elif option.kind == KIND_TIME_LIMIT and (len(control.split("|")) != 2
                                             or "" in control.split("|")):
        problems.add(where, "control text of a time limit is unit|switch label")


def check_language(path, definition, problems):
    sections = read_ini(path, problems, "utf-8")
    if sections is None:
        return
    for name in ("Nazwy", "Opisy", "Kontrola", "Teksty"):
        if name not in sections:
            problems.add(path, f"no [{name}] section")
    names = dict(sections.get("Nazwy", []))
    descriptions = dict(sections.get("Opisy", []))
    controls = dict(sections.get("Kontrola", []))
    if not names.get("nazwa00"):
        problems.add(path, "the exercise has no name (nazwa00)")
    description = descriptions.get("opis00", "")
    if not description:
        problems.add(path, "the exercise has no description (opis00)")
    elif "#" not in description:
        problems.add(path, "opis00 has no '#' before the part the options panel shows")
    count = len(definition.options)
    wanted = {f"nazwa{n:02d}" for n in range(count + 1)}
    wanted |= {f"opis{n:02d}" for n in range(count + 1)}
    wanted |= {f"kont{n:02d}" for n in range(1, count + 1)}
    for section in (names, descriptions, controls):
        for key in section:
            if key not in wanted:
                problems.add(path, f"{key} belongs to no option")
    for option in definition.options:
        number = f"{option.index + 1:02d}"
        where = f"{path} option {number} ({option.id})"
        for key, section in ((f"nazwa{number}", names), (f"opis{number}", descriptions)):
            if not section.get(key):
                problems.add(where, f"{key} is missing or empty")
        if f"kont{number}" not in controls:
            problems.add(where, f"kont{number} is missing")
        else:
            check_labels(where, option, controls[f"kont{number}"], problems)
    texts = sections.get("Teksty", [])
    if [key for key, _ in texts[:len(COMMON_TEXT_KEYS)]] != COMMON_TEXT_KEYS:
        problems.add(path, f"[Teksty] does not begin with {COMMON_TEXT_KEYS}")
    for key, value in texts:
        if not value:
            problems.add(path, f"text {key} is empty")
        if any(character in value for character in FORBIDDEN_IN_TEXTS):
            problems.add(path, f"text {key} holds one of {FORBIDDEN_IN_TEXTS}")


def check_all(root):
    problems = Problems()
    definitions = {}
    for number in range(1, EXERCISE_COUNT + 1):
        folder = root / "data" / "EXERCISES" / "mi"
        standard = check_definition(folder / f"{number:02d}.ini", problems)
        simplified = check_definition(folder / f"d{number:02d}.ini", problems)
        if standard is None:
            continue
        definitions[number] = standard
        if simplified is not None:
            check_pair(folder / f"d{number:02d}.ini", standard, simplified, problems)
        language = root / "data" / "LANG" / "pl" / "mi" / f"opcje-{number}.ini"
        check_language(language, standard, problems)
    check_ids(definitions, problems)
    return problems


def main(arguments):
    root = Path(arguments[1]) if len(arguments) > 1 else Path(__file__).resolve().parent.parent
    problems = check_all(root)
    for line in problems.lines:
        print(line)
    if problems.lines:
        print(f"{len(problems.lines)} problems in the exercise sources")
        return 1
    print(f"the sources of all {EXERCISE_COUNT} exercises are in order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
