"""Writes the help's section of each exercise, in Polish, from the facts of
docs/exercises.md (read by exercise_doc) and the exercise's language file.

The document's tables are already in the program's words (names, option
names, control texts, the movie's instructions). The few English lines the
help needs (skills, keys) go through the tables below; a line they do not
know stops the build with the line named, so that the help is brought up to
date together with the document.
"""

import html
import re

from exercise_doc import DocError

SKILLS = {
    "numeric": "liczby",
    "sequence": "kolejność",
    "visual": "pamięć wzrokowa",
    "spatial": "miejsca i kierunki",
    "verbal": "słowa",
    "association": "skojarzenia",
    "attention": "uwaga",
    "working memory": "pamięć robocza",
}

# One entry per clause of a "Keyboard" line: the keys and what they do.
ARROWS = ["←", "→"]
KEY_CLAUSES = {
    "digits 0–9": [(["0", "…", "9"], "wpisują cyfry")],
    "digits": [(["0", "…", "9"], "wpisują cyfry")],
    "digits and Backspace when typing": [(["0", "…", "9"], "wpisują cyfry"),
                                         (["Backspace"], "cofa ostatnią cyfrę")],
    "Left/Right arrows and Space when choosing": [(ARROWS, "przesuwają podświetlenie po odpowiedziach do wyboru"),
                                                  (["spacja"], "wybiera podświetloną odpowiedź")],
    "digits 1 to `liczbaKolorow` press the lamp of that number": [(["1", "2", "3", "…"], "zapalają lampkę o tym numerze")],
    "digits 1 to `liczbaKolorow` choose a colour": [(["1", "2", "3", "…"], "wybierają kolor o tym numerze")],
    "8 up, 2 down, 4 left, 6 right (the digit row or the numeric keypad)":
        [(["8", "2", "4", "6"], "krok w górę, w dół, w lewo i w prawo (cyfry nad literami albo z klawiatury numerycznej)")],
    "Backspace": [(["Backspace"], "cofa ostatni wpis")],
    "Backspace takes a step back": [(["Backspace"], "cofa ostatni krok")],
    "Backspace puts the picked-up tag down": [(["Backspace"], "odkłada podniesioną karteczkę")],
    "Backspace sends the last placed card back": [(["Backspace"], "odsyła ostatnią ułożoną kartę na dół")],
    "Backspace undoes the last painting": [(["Backspace"], "cofa ostatnie malowanie")],
    "Backspace takes the last object put on the shelf back to the floor":
        [(["Backspace"], "zdejmuje z półki rzecz postawioną ostatnio")],
    "Backspace unloads the last wagon": [(["Backspace"], "rozładowuje ostatni wagon")],
    "Left/Right arrows move the frame": [(ARROWS, "przesuwają ramkę")],
    "Left/Right arrows move a highlight over the cards in reading order": [(ARROWS, "przesuwają podświetlenie po kartach")],
    "Left/Right arrows move a highlight over the cells in reading order": [(ARROWS, "przesuwają podświetlenie po polach")],
    "Left/Right arrows move a highlight over the tiles": [(ARROWS, "przesuwają podświetlenie po kafelkach")],
    "Left/Right arrows move a highlight over the lamps and Space presses the highlighted one":
        [(ARROWS, "przesuwają podświetlenie po lampkach"), (["spacja"], "zapala podświetloną lampkę")],
    "Left/Right arrows move a highlight over the tags and then the faces":
        [(ARROWS, "przesuwają podświetlenie po karteczkach z imionami, a potem po twarzach")],
    "Left/Right arrows move a highlight over the cards below": [(ARROWS, "przesuwają podświetlenie po kartach na dole")],
    "Left/Right arrows move a highlight over the objects and empty places":
        [(ARROWS, "przesuwają podświetlenie po rzeczach i pustych miejscach")],
    "Left/Right arrows move a highlight over the chips": [(ARROWS, "przesuwają podświetlenie po odpowiedziach")],
    "Left/Right arrows move a highlight over the shapes": [(ARROWS, "przesuwają podświetlenie po kształtach")],
    "Left/Right arrows move a highlight over the objects and then the compartments":
        [(ARROWS, "przesuwają podświetlenie po rzeczach, a potem po przegródkach półki")],
    "Left/Right arrows move a highlight over the platform words": [(ARROWS, "przesuwają podświetlenie po słowach na peronie")],
    "Left/Right arrows move a highlight over the hour and minute rows":
        [(ARROWS, "przesuwają podświetlenie między godzinami a minutami")],
    "Space turns the highlighted card": [(["spacja"], "odwraca podświetloną kartę")],
    "Space marks or clears the highlighted cell": [(["spacja"], "zaznacza albo czyści podświetlone pole")],
    "Space marks or clears": [(["spacja"], "zaznacza albo odznacza podświetlony kafelek")],
    "Space picks up the highlighted tag or pins it on the highlighted face":
        [(["spacja"], "podnosi karteczkę albo przypina ją do podświetlonej twarzy")],
    "Space puts the highlighted card into the next frame": [(["spacja"], "wkłada podświetloną kartę do następnej ramki")],
    "Space puts or takes away a ring": [(["spacja"], "stawia albo zdejmuje kółko")],
    'Space (the button "To samo!")': [(["spacja"], "to samo co przycisk „To samo!”")],
    "Space chooses": [(["spacja"], "wybiera podświetloną odpowiedź")],
    "Space paints": [(["spacja"], "maluje podświetlony kształt")],
    "Space picks up or puts down": [(["spacja"], "podnosi albo odkłada rzecz")],
    "Space loads": [(["spacja"], "ładuje słowo do następnego wagonu")],
    '"+" and "-" change the highlighted one': [(["+", "−"], "zmieniają podświetloną liczbę")],
    'Space works as "+"': [(["spacja"], "działa jak +")],
}
CLAUSE_SPLIT = re.compile(r"[,;] (?=Left/Right|Space|Backspace|digits|\"\+\")")

# The colours of the numbered badges, as on the desk's exercise pictures.
BADGE_COLOURS = ["#E64B4B", "#3A7BD5", "#3BA55C", "#E0A412", "#8A5CB8", "#E8833A"]

LEVEL_COLUMNS = [("poziomLatwy", "Łatwy"), ("poziomSredni", "Średni"), ("poziomTrudny", "Trudny")]
STANDARD, SIMPLIFIED = 0, 1
HIDDEN_KIND = 100


def esc(text):
    return html.escape(text, quote=True)


def key_items(exercise):
    line = exercise.keyboard.rstrip(".")
    items = []
    for clause in CLAUSE_SPLIT.split(line):
        clause = clause.strip()
        if clause not in KEY_CLAUSES:
            raise DocError(f"docs/exercises.md, exercise {exercise.number}: the keyboard clause {clause!r} "
                           "has no Polish wording in tools/pages/exercise_help.py (KEY_CLAUSES)")
        items.extend(KEY_CLAUSES[clause])
    return items


def skill_names(exercise):
    for skill in exercise.skills:
        if skill not in SKILLS:
            raise DocError(f"docs/exercises.md, exercise {exercise.number}: the skill {skill!r} "
                           "has no Polish name in tools/pages/exercise_help.py (SKILLS)")
    return [SKILLS[s] for s in exercise.skills]


def shown_value(option, raw, where):
    """An option's value as the options panel shows it, in the panel's own unit."""
    unit = option.control[0] if option.control else ""
    if option.kind == 1:
        return f"{raw} s" if unit == "s" else raw
    if option.kind == 13:
        return f"{raw} {unit}"
    if option.kind == 16:
        limit, endless = raw.split("|")
        return "bez limitu" if endless == "1" else f"{limit} {unit}"
    if option.kind in (2, 3, 4):
        if raw not in option.values or len(option.control) != len(option.values):
            raise DocError(f"{where}: value {raw!r} of option {option.id!r} has no label")
        return option.control[option.values.index(raw)]
    raise DocError(f"{where}: option {option.id!r} has the unknown kind {option.kind}")


def runs(values, first_level):
    """[(from, to, value)] over consecutive levels, numbered for players from first_level."""
    result = []
    for i, value in enumerate(values):
        level = first_level + i
        if result and result[-1][2] == value:
            result[-1] = (result[-1][0], level, value)
        else:
            result.append((level, level, value))
    return result


def steps_text(values, first_level, noun):
    parts = []
    for i, (start, end, value) in enumerate(runs(values, first_level)):
        where = f"na stopniu {start}" if start == end else f"na stopniach {start}–{end}"
        parts.append(f"{where} po {value}" if i else f"{where} po {value} {noun}")
    return ", ".join(parts)


def climbing(exercise, mode):
    """How wins and losses move a player between the ten steps of the learning level."""
    up = exercise.numbers("probyUpTN", mode)[:9]      # from step s+1 up to s+2
    down = exercise.numbers("probyDownTN", mode)[1:]  # from step s+1 down to s
    return (f"w górę {steps_text(up, 1, 'wygranych')}; "
            f"w dół {steps_text(down, 2, 'przegranych')}")


def option_cell(exercise, option, mode, column):
    table = exercise.standard if mode == STANDARD else exercise.simplified
    where = f"exercise {exercise.number}"
    return shown_value(option, table[option.id][column], where)


def learning_cell(exercise, option, mode):
    table = exercise.standard if mode == STANDARD else exercise.simplified
    where = f"exercise {exercise.number}"
    first = shown_value(option, table[option.id][0], where)
    last = shown_value(option, table[option.id][-1], where)
    return first if first == last else f"{first} → {last}"


def options_table(exercise, descriptions):
    rows = []
    for index, option in enumerate(exercise.options):
        if option.kind == HIDDEN_KIND or option.access == 1:
            continue
        cells = []
        for level_key, _ in LEVEL_COLUMNS:
            standard = option_cell(exercise, option, STANDARD, exercise.level_column(STANDARD, level_key))
            simplified = option_cell(exercise, option, SIMPLIFIED, exercise.level_column(SIMPLIFIED, level_key))
            cells.append(f'<td>{esc(standard)}<span class="upr">{esc(simplified)}</span></td>')
        cells.append(f'<td class="nauka">{esc(learning_cell(exercise, option, STANDARD))}'
                     f'<span class="upr">{esc(learning_cell(exercise, option, SIMPLIFIED))}</span></td>')
        description = descriptions.get(index + 1, "")
        rows.append(f'<tr><th scope="row">{esc(option.name)}<small>{esc(description)}</small></th>'
                    + "".join(cells) + "</tr>")
    head = "".join(f"<th>{name}</th>" for _, name in LEVEL_COLUMNS)
    return ('<table class="poziomy">\n<thead><tr><th>Ustawienie</th>' + head
            + '<th>Nauka<small>stopnie 1 → 10</small></th></tr></thead>\n<tbody>\n'
            + "\n".join(rows) + "\n</tbody>\n</table>")


def own_choices(exercise):
    items = []
    for option in exercise.options:
        if option.kind == HIDDEN_KIND or option.access != 1:
            continue
        labels = " · ".join(option.control)
        items.append(f"<li><b>{esc(option.name)}</b>: {esc(labels)}</li>")
    return items


def keys_list(exercise):
    items = []
    for keys, meaning in key_items(exercise):
        caps = " ".join("…" if k == "…" else f"<kbd>{esc(k)}</kbd>" for k in keys)
        items.append(f'<li><span class="razem">{caps}</span> {esc(meaning)}</li>')
    return "\n".join(items)


def check_step(exercise):
    """How a game ends, from the document's "Next button" line."""
    line = exercise.next_button
    if line.startswith("never activated"):
        return "Gra kończy się sama, bez naciskania <b>Dalej</b>: gdy zadanie jest skończone albo minie czas."
    if line.startswith("with a time limit never activated"):
        return ("Z limitem czasu gra kończy się sama, gdy minie czas. Bez limitu po chwili zapala się "
                "<b>Dalej</b>: naciśnij je (albo <kbd>Enter</kbd>), gdy zechcesz skończyć.")
    if line.startswith('"ACTIVATE"'):
        return ('Gdy odpowiedź jest gotowa, zapala się <b>Dalej</b>: naciśnij je (albo <kbd>Enter</kbd>), '
                "a ćwiczenie ją sprawdzi.")
    raise DocError(f"docs/exercises.md, exercise {exercise.number}: the next button line {line!r} "
                   "has no Polish wording in tools/pages/exercise_help.py (check_step)")


def quoted(text):
    """A text of the movie in Polish quotes, closed with a full stop unless it has its own."""
    return f"„{esc(text)}”" + ("" if text[-1:] in ".!?:…" else ".")


def section(exercise, language, common_texts):
    """The <section> of one exercise. language: the parsed opcje-N.ini."""
    number = exercise.number
    where = f"data/LANG/pl/mi/opcje-{number}.ini"
    name = language.get("Nazwy", "nazwa00", fallback="")
    if name != exercise.name:
        raise DocError(f"{where}: the name {name!r} differs from docs/exercises.md ({exercise.name!r})")
    descriptions = {}
    for index, option in enumerate(exercise.options, start=1):
        own_name = language.get("Nazwy", f"nazwa{index:02d}", fallback="")
        if own_name != option.name:
            raise DocError(f"{where}: option {index} is {own_name!r} here and {option.name!r} in docs/exercises.md")
        descriptions[index] = language.get("Opisy", f"opis{index:02d}", fallback="")
    lead, _, body = language.get("Opisy", "opis00").partition("#")
    lead = re.sub(r"</?b>", "", lead).strip()

    colour = BADGE_COLOURS[number % len(BADGE_COLOURS)]
    skills = "".join(f'<span class="umiejetnosc">{esc(s)}</span>' for s in skill_names(exercise))
    remember_button = common_texts[3]
    early = (f' Gdy już wszystko wiesz, możesz nacisnąć „{esc(remember_button)}”.'
             if remember_button in exercise.body else "")
    check = check_step(exercise)
    pause = ("Pauza zasłania ćwiczenie, żeby nic nie dało się podejrzeć."
             if exercise.definition["typPauzy"][STANDARD] == "0" else
             "W pauzie plansza zostaje widoczna, ale ćwiczenie samo chowa wszystko, co trzeba pamiętać.")
    words = ""
    if exercise.definition["TypSC"][STANDARD] == "4":
        words = ('<p class="notka">Słowa losowane są przy każdej grze z list słów programu '
                 '(<a href="../../ZRODLA/index.html#slowa">skąd pochodzą</a>).</p>')
    neutral_climbs = ""
    if exercise.definition["awansBezWygranej"][SIMPLIFIED] == "1":
        neutral_climbs = f" W trybie uproszczonym także „{esc(common_texts[1])}” liczy się jak wygrana."
    choices = own_choices(exercise)
    choices_html = ('<p class="zawsze">Zawsze do wyboru w opcjach ćwiczenia:</p><ul class="zawsze">'
                    + "".join(choices) + "</ul>") if choices else ""

    return f"""<section class="kartka cwiczenie" id="cw{number}" style="--kolor: {colour}">
<h2><span class="nr">{number}</span> {esc(exercise.name)}</h2>
<p class="umiejetnosci">Ćwiczy: {skills}</p>
<p class="lead"><b>{esc(lead)}</b> {esc(body.strip())}</p>
<ol class="kroki">
<li><b>Zapamiętaj.</b> {quoted(exercise.texts[5])}{early}</li>
<li><b>Odpowiedz.</b> {quoted(exercise.texts[6])}</li>
<li><b>Sprawdź.</b> {check}</li>
</ol>
{words}
<div class="dwie">
<div><h3>Klawisze</h3><ul class="klawisze">
{keys_list(exercise)}
</ul></div>
<div><h3>Pauza</h3><p>{pause} Wróć do gry przyciskiem <b>Dalej</b> albo <kbd>F5</kbd>.</p></div>
</div>
<h3>Co zmienia się z poziomem</h3>
{options_table(exercise, descriptions)}
<p class="legenda">Liczba w fioletowej ramce to wartość w trybie uproszczonym.</p>
{choices_html}
<div class="nauka-kroki"><p><b>Nauka, tryb standardowy:</b> {esc(climbing(exercise, STANDARD))}.</p>
<p><b>Tryb uproszczony:</b> {esc(climbing(exercise, SIMPLIFIED))}.{neutral_climbs}</p></div>
<p class="wyzej"><a href="#1">↑ do spisu ćwiczeń</a></p>
</section>"""


def contents(exercises, page=""):
    """The list of exercises, linking to their sections on `page`."""
    items = []
    for exercise in exercises:
        colour = BADGE_COLOURS[exercise.number % len(BADGE_COLOURS)]
        items.append(f'<li style="--kolor: {colour}"><a href="{page}#cw{exercise.number}">'
                     f'<span class="nr">{exercise.number}</span> {esc(exercise.name)}</a></li>')
    return '<ul class="spis-cwiczen">\n' + "\n".join(items) + "\n</ul>"
