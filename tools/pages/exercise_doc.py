"""Reads the nineteen exercises out of docs/exercises.md.

The document is written for developers, in English, but its tables carry
everything a player's help needs in the program's own words: the Polish
names, option names and control texts, the movie's instructions, the
learning values and the definition settings. Only those tables and a few
marked lines are read; a section that lacks one of them is an error, so a
reworded document fails the build instead of leaving a gap in the help.
"""

import re
from dataclasses import dataclass, field

LEVELS = 10

HEADING = re.compile(r"^## (\d+)\. (.+) \(`([a-z]+)`\)$")
CELL_SPLIT = re.compile(r"(?<!\\)\|")


class DocError(Exception):
    pass


@dataclass
class Option:
    id: str
    key: str
    kind: int
    values: list
    access: int
    name: str
    control: list


@dataclass
class Exercise:
    number: int
    name: str
    short: str
    skills: list
    keyboard: str
    next_button: str
    texts: dict
    options: list
    standard: dict
    simplified: dict
    definition: dict
    body: str = field(repr=False)

    def level_column(self, mode, level_key):
        """The learning column that a fixed level uses: mode 0 standard, 1 simplified."""
        return int(self.definition[level_key][mode])

    def numbers(self, key, mode):
        return [int(v) for v in self.definition[key][mode].split()]


def cells(row):
    parts = CELL_SPLIT.split(row.strip())[1:-1]
    return [p.strip().replace("\\|", "|").strip("`") for p in parts]


def table_after(lines, marker, where):
    """The rows (as cell lists, header first) of the first table after the
    first line that starts with marker."""
    for i, line in enumerate(lines):
        if line.startswith(marker):
            break
    else:
        raise DocError(f"{where}: no line starting with {marker!r}")
    rows = []
    for line in lines[i + 1:]:
        if line.startswith("|"):
            rows.append(cells(line))
        elif rows:
            break
    if len(rows) < 2:
        raise DocError(f"{where}: no table after {marker!r}")
    return [rows[0]] + [r for r in rows[2:]]  # rows[1] is the |---| line


def bullet(lines, label, where):
    prefix = f"- **{label}:** "
    for line in lines:
        if line.startswith(prefix):
            return line[len(prefix):].strip()
    raise DocError(f"{where}: no line {prefix!r}")


def read_options(lines, where):
    header, *rows = table_after(lines, "**Options**", where)
    column = {name: i for i, name in enumerate(header)}
    wanted = ["id", "key", "typ", "values", "access", "name (nazwa)", "control text (kont)"]
    for name in wanted:
        if name not in column:
            raise DocError(f"{where}: the options table has no column {name!r}")
    options = []
    for row in rows:
        def get(name):
            return row[column[name]]
        values = [] if get("values") in ("", "–") else get("values").split("|")
        control = [] if get("control text (kont)") in ("", "–") else get("control text (kont)").split("|")
        options.append(Option(id=get("id"), key=get("key"), kind=int(get("typ")), values=values,
                              access=int(get("access")), name=get("name (nazwa)"), control=control))
    return options


def read_learning(lines, marker, options, where):
    header, *rows = table_after(lines, marker, where)
    if len(header) != LEVELS + 1:
        raise DocError(f"{where}: {marker!r} has not {LEVELS} level columns")
    table = {row[0]: row[1:] for row in rows}
    for option in options:
        if option.id not in table:
            raise DocError(f"{where}: {marker!r} has no row for option {option.id!r}")
    return table


def read_exercise(number, name, short, lines):
    where = f"docs/exercises.md, exercise {number}"
    skills_line = next((l for l in lines if l.startswith("*Skills:*")), None)
    if skills_line is None:
        raise DocError(f"{where}: no *Skills:* line")
    skills = [s.strip() for s in skills_line[len("*Skills:*"):].strip().rstrip(".").split(",")]

    texts = {}
    for row in table_after(lines, "**Texts**", where)[1:]:
        if row[0].isdigit():
            texts[int(row[0])] = row[2]
    for position in (5, 6):
        if position not in texts:
            raise DocError(f"{where}: the texts table has no position {position}")

    options = read_options(lines, where)
    standard = read_learning(lines, "Learning values, standard mode", options, where)
    simplified = read_learning(lines, "Learning values, simplified mode", options, where)
    definition = {}
    for row in table_after(lines, "**Definition**", where)[1:]:
        definition[row[0].split("`")[0].strip()] = (row[1], row[2])
    for key in ("TypSC", "typPauzy", "awansBezWygranej", "poziomLatwy", "poziomSredni",
                "poziomTrudny", "postepTN_def", "probyUpTN00", "probyDownTN00"):
        if key not in definition:
            raise DocError(f"{where}: the definition table has no {key!r}")
    # "probyUpTN00 … 09" is one row of ten numbers
    definition["probyUpTN"] = definition.pop("probyUpTN00")
    definition["probyDownTN"] = definition.pop("probyDownTN00")

    return Exercise(number=number, name=name, short=short, skills=skills,
                    keyboard=bullet(lines, "Keyboard", where),
                    next_button=bullet(lines, "Next button", where),
                    texts=texts, options=options, standard=standard,
                    simplified=simplified, definition=definition, body="\n".join(lines))


def read_exercises(text):
    """All exercises of the document, in their order; raises DocError."""
    sections = []
    for line in text.splitlines():
        match = HEADING.match(line)
        if match:
            sections.append((match, []))
        elif line.startswith("# ") or line.startswith("## "):
            if sections and line.startswith("# "):
                break
            if sections:
                sections.append((None, []))
        elif sections and sections[-1][0] is not None:
            sections[-1][1].append(line)
    exercises = [read_exercise(int(m.group(1)), m.group(2), m.group(3), body)
                 for m, body in sections if m is not None]
    numbers = [e.number for e in exercises]
    if numbers != list(range(1, len(numbers) + 1)) or not numbers:
        raise DocError(f"docs/exercises.md: exercises numbered {numbers}, not 1, 2, 3, …")
    return exercises


def common_texts(text):
    """Positions 0–4 of the common texts table: the result and button texts."""
    texts = {}
    for row in table_after(text.splitlines(), "## Texts", "docs/exercises.md, common texts")[1:]:
        if row[0].isdigit():
            texts[int(row[0])] = row[2]
    return texts
