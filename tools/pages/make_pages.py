#!/usr/bin/env python3
"""Makes the local web pages of the sample installation.

    make_pages.py REPOSITORY INSTALLATION VERSION

Takes the page sources of REPOSITORY/data (HELP/mi/, INFO/mi/, ZRODLA/: plain
HTML written by hand) and writes them into the same folders of INSTALLATION,
filling in their marks:

    @WERSJA@                     the program's version (VERSION)
    <!--@CWICZENIA@-->           one help section per exercise, made from
                                 docs/exercises.md and the exercises'
                                 language files (see exercise_help.py)
    <!--@SPIS_CWICZEN@-->        the list of exercises, linking to those
                                 sections on the same page
    <!--@SPIS_CWICZEN_POMOC@-->  the same list linking to cwiczenia.html
    <!--@AWANS_BEZ_WYGRANEJ@-->  the exercises where, in simplified mode,
                                 "almost right" counts as a win
    <!--@POZIOMY_JAK_STOPNIE@--> which learning steps the easy, medium and
                                 hard levels equal
    <!--@START_NAUKI@-->         the learning step a new player starts on
    <!--@LISTY_SLOW@-->          a table of the installation's word lists
    <!--@CWICZENIA_ZE_SLOWAMI@--> the exercises that use the word lists
    <!--@GALERIA_CWICZEN@-->     every exercise's picture with its name and
                                 its opening question, each leading to its
                                 help section

A mark this script does not know stops it. Each folder with a page also
gets the shared style sheet data/pages/kordela.css. Files are written
under a temporary name and renamed, so a failed run leaves the old pages.
"""

import configparser
import html
import os
import re
import sys
import tempfile
from pathlib import Path

# The build runs this from the source tree: leave no compiled modules there.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from exercise_doc import DocError, common_texts, read_exercises  # noqa: E402
import exercise_help  # noqa: E402

PAGE_FOLDERS = ["HELP/mi", "INFO/mi", "ZRODLA"]
STYLE_SHEET = "kordela.css"
MARK = re.compile(r"<!--@([A-Z_]+)@-->|@([A-Z_]+)@")

# The word files, in the order the program numbers its lists.
WORD_LISTS = [("words1_1.txt", "łatwe, 2 sylaby"), ("words1_2.txt", "łatwe, 3 sylaby")]
WORD_LISTS += [(f"words{n}.txt", f"{n} litery" if n < 5 else f"{n} liter") for n in range(2, 16)]
EXAMPLES = 3


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".", suffix=".tmp")
    try:
        with os.fdopen(handle, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def language_file(repository, number):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    path = repository / "data/LANG/pl/mi" / f"opcje-{number}.ini"
    if not parser.read(path, encoding="utf-8"):
        raise DocError(f"{path}: missing")
    return parser


def polish_list(names):
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " i " + names[-1]


def word_lists_table(repository):
    rows = []
    for file_name, what in WORD_LISTS:
        path = repository / "data/EXERCISES/ra" / file_name
        words = [w.strip() for w in path.read_text(encoding="utf-8").replace("\n", ",").split(",") if w.strip()]
        examples = ", ".join(words[:EXAMPLES])
        rows.append(f"<tr><td>{html.escape(what)}</td><td class=\"liczba\">{len(words)}</td>"
                    f'<td class="przyklad">{html.escape(examples)}…</td></tr>')
    return ('<table class="tabela listy">\n<thead><tr><th>Słowa</th><th class="liczba">Ile</th>'
            '<th>Na przykład</th></tr></thead>\n<tbody>\n' + "\n".join(rows) + "\n</tbody>\n</table>")


def exercise_gallery(repository, exercises):
    figures = []
    for e in exercises:
        description = language_file(repository, e.number).get("Opisy", "opis00", fallback="")
        question = re.search(r"<b>(.*?)</b>", description)
        teaser = html.escape(question.group(1)) if question else ""
        figures.append(f'<figure><a href="../../HELP/mi/cwiczenia.html#cw{e.number}">'
                       f'<img src="../../SKIN/mi/img{e.number:02d}.png" width="175" height="119" alt=""></a>'
                       f"<figcaption><b>{e.number}. {html.escape(e.name)}</b><br>{teaser}</figcaption></figure>")
    return '<div class="galeria">\n' + "\n".join(figures) + "\n</div>"


def same_in_all(exercises, key, mode):
    """The definition value `key` when every exercise has the same one, else None."""
    values = {e.definition[key][mode] for e in exercises}
    return values.pop() if len(values) == 1 else None


def levels_as_steps(exercises):
    steps = []
    for mode in (0, 1):
        columns = [same_in_all(exercises, key, mode) for key in ("poziomLatwy", "poziomSredni", "poziomTrudny")]
        if None in columns:
            return "Łatwy, Średni i Trudny to stałe zestawy ustawień, takie same jak wybrane stopnie Nauki."
        steps.append(", ".join(str(int(c) + 1) for c in columns[:2]) + f" i {int(columns[2]) + 1}")
    return (f"Łatwy, Średni i Trudny to stałe zestawy ustawień: w trybie standardowym takie same jak stopnie "
            f"{steps[0]} Nauki, a w uproszczonym jak stopnie {steps[1]}.")


def learning_start(exercises):
    standard, simplified = (same_in_all(exercises, "postepTN_def", mode) for mode in (0, 1))
    if standard is None or simplified is None:
        return "Nowy gracz zaczyna Naukę od stopnia podanego w opisie ćwiczenia."
    return (f"Nowy gracz zaczyna Naukę w trybie standardowym od stopnia {int(standard) + 1}, "
            f"a w uproszczonym od stopnia {int(simplified) + 1}.")


def marks(repository, version):
    document = (repository / "docs/exercises.md").read_text(encoding="utf-8")
    exercises = read_exercises(document)
    texts = common_texts(document)
    sections = [exercise_help.section(e, language_file(repository, e.number), texts) for e in exercises]
    with_words = [e for e in exercises if e.definition["TypSC"][0] == "4"]
    return {
        "WERSJA": html.escape(version),
        "CWICZENIA": "\n\n".join(sections),
        "SPIS_CWICZEN": exercise_help.contents(exercises),
        "SPIS_CWICZEN_POMOC": exercise_help.contents(exercises, "cwiczenia.html"),
        "AWANS_BEZ_WYGRANEJ": html.escape(polish_list(
            [f"„{e.name}”" for e in exercises if e.definition["awansBezWygranej"][1] == "1"])),
        "POZIOMY_JAK_STOPNIE": levels_as_steps(exercises),
        "START_NAUKI": learning_start(exercises),
        "LISTY_SLOW": word_lists_table(repository),
        "GALERIA_CWICZEN": exercise_gallery(repository, exercises),
        "CWICZENIA_ZE_SLOWAMI": polish_list(
            [f'<a href="../HELP/mi/cwiczenia.html#cw{e.number}">{html.escape(e.name)}</a>' for e in with_words]),
    }


def fill(text, values, where):
    def replace(match):
        name = match.group(1) or match.group(2)
        if name not in values:
            raise DocError(f"{where}: unknown mark {match.group(0)}")
        return values[name]
    return MARK.sub(replace, text)


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    repository, installation, version = Path(argv[1]), Path(argv[2]), argv[3]
    try:
        values = marks(repository, version)
        style = (repository / "data/pages" / STYLE_SHEET).read_text(encoding="utf-8")
        for folder in PAGE_FOLDERS:
            sources = sorted((repository / "data" / folder).glob("*.html"))
            if not sources:
                raise DocError(f"data/{folder}: no page")
            for source in sources:
                page = fill(source.read_text(encoding="utf-8"), values, f"data/{folder}/{source.name}")
                write(installation / folder / source.name, page)
            write(installation / folder / STYLE_SHEET, style)
    except (DocError, OSError, configparser.Error) as error:
        print(f"make_pages: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
