#!/usr/bin/env python3
"""Writes the sixteen word files of the sample installation.

Input: Debian's Polish word list (package wpolish, /usr/share/dict/polish,
UTF-8), which holds every inflected form and no parts of speech.
Output: data/EXERCISES/ra/words2.txt ... words15.txt (words of 2 ... 15
letters) and words1_1.txt, words1_2.txt; UTF-8, ten words a line, separated
by commas without spaces.

The two extra lists are for the youngest players. Their names in the
program end in "2s" and "3s", read here as two and three syllables:
  words1_1.txt (wyrazy2s): two-syllable everyday nouns (mama, kotek, piłka);
  words1_2.txt (wyrazy3s): three-syllable everyday nouns (pomidor,
                           samolot, biedronka).
Both come from the YOUNGEST seed list only, split by syllable count.

How words are picked (the word list alone cannot tell a noun or a common
word):
  1. Seed lists written by hand (seed_words.py): common, child-friendly
     nouns in the nominative singular, grouped by theme; for two and three
     letters also common short words of any kind, since so few nouns are
     that short.
  2. A seed is kept only when the word list holds it, spelled in lower case
     (this drops typing slips and proper names).
  3. A noun seed is kept only when the word list also holds one of its
     oblique-case forms made by simple declension rules (see
     oblique_forms): a verb, adverb or adjective typed by mistake fails.
     Indeclinable and irregular nouns are listed apart and skip this check.
  4. Words with a stem of the deny list below are dropped: vulgar,
     offensive, violent, political, adult words and ethnic or religious
     slurs, so a careless seed never reaches a child.
Everything kept is sorted in Polish alphabetical order.

Needs the word list installed (apt-get install wpolish); run from anywhere:
    python3 tools/words/make_word_lists.py
and commit the changed files of data/EXERCISES/ra/.
"""

import argparse
import sys
from pathlib import Path

from seed_words import NOUNS, SHORT_WORDS, UNCHECKED_NOUNS, YOUNGEST

ALPHABET = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż"
VOWELS = set("aąeęioóuy")
SHORTEST, LONGEST = 2, 15
WORDS_PER_LINE = 10
# Fewer words than this only where Polish has no more (two letters).
WANTED_WORDS = 120

# Parts of words that are never shown to a child, matched anywhere in a word.
DENY_STEMS = (
    # vulgar and insulting
    "kurw", "chuj", "huj", "pierd", "jeb", "pizd", "dup", "cipa", "cipk", "kutas",
    "fiut", "srać", "sran", "gówn", "szczać", "cwel", "dziwk",
    "suka", "głup", "idiot", "debil", "kretyn", "matoł", "cham", "frajer",
    "gnoj", "łajdak", "drań", "bękart",
    # violence, death, weapons, war
    "zabij", "zabit", "zabój", "morder", "mord", "trup", "zwłok", "śmier",
    "zgon", "tortur", "gwałt", "rzeźni", "wojna", "wojenn", "wojsk", "żołnierz", "broń",
    "pistolet", "karabin", "rewolwer", "bomba", "bombard", "granat", "amunic",
    "pocisk", "czołg", "strzel", "krwaw", "egzekuc", "szubienic", "terror",
    "zamach",
    # adult matters and substances
    "seks", "sex", "erot", "pornogr", "prostytu", "alkohol", "wódk", "wódecz",
    "piwsk", "pijak", "pijan", "pijus", "narkot", "papieros", "cygar", "tytoń",
    "kasyn", "hazard",
    # politics
    "polityk", "partia", "komunis", "faszys", "nazis", "hitler", "stalin",
    "prezydent", "premier", "poseł", "posłank", "sejm", "senator", "opozycj",
    "rewoluc",
    # ethnic and religious slurs
    "żyd", "murzyn", "cygan", "ciapat", "pedał", "pedzi", "katol", "moher",
    "brudas", "szwab", "kacap", "żółtek", "czarnuch",
)
# Whole words whose letters also begin innocent words (piwo, piwonia).
DENY_WORDS = {"piwo", "piwko", "wino", "winko", "kat", "bat", "pet", "kał", "pub", "bar", "siki"}

# Endings of the genitive (and, for feminine nouns, the accusative) that
# follow a consonant-final stem.
CONSONANT_ENDINGS = ("a", "u", "y", "i", "ia")
# A soft final consonant is written with "i" before a vowel: koń - konia.
SOFTENED = {"ń": "ni", "ś": "si", "ć": "ci", "ź": "zi"}


def seed_words(text):
    return text.split()


def load_dictionary(path):
    """The lower-case entries of the word list: common words, not names."""
    letters = set(ALPHABET)
    with open(path, encoding="utf-8") as source:
        entries = (line.strip() for line in source)
        return {entry for entry in entries if entry and set(entry) <= letters}


def denied(word):
    return word in DENY_WORDS or any(stem in word for stem in DENY_STEMS)


def consonant_stems(word):
    """Stems of a consonant-final noun before a case ending."""
    last_vowel = max(at for at, letter in enumerate(word) if letter in VOWELS)
    stems = {word}
    if word[last_vowel] == "e":
        stems.add(word[:last_vowel] + word[last_vowel + 1:])  # a mobile e: kotek - kotka
        if word[last_vowel - 1:last_vowel + 1] == "ie":
            stems.add(word[:last_vowel - 1] + word[last_vowel + 1:])  # pies - psa, pień - pnia
    if word[last_vowel - 1:last_vowel + 1] == "io":
        stems.add(word[:last_vowel - 1] + word[last_vowel + 1:])  # osioł - osła
    # The last syllable's ó and ą turn into o and ę: stół - stołu, ząb - zęba.
    weak = {"ó": "o", "ą": "ę"}.get(word[last_vowel])
    if weak:
        stems.add(word[:last_vowel] + weak + word[last_vowel + 1:])
    if word.endswith("j"):
        stems.add(word[:-1])  # kolej - kolei
    for stem in list(stems):
        if stem[-1] in SOFTENED:
            stems.add(stem[:-1] + SOFTENED[stem[-1]])
    return stems


def oblique_forms(word):
    """Forms that a noun of this ending has in some other case."""
    if word.endswith("a"):
        stem = word[:-1]
        return {stem + "y", stem + "i", stem + "ę", stem + "ej"}
    if word.endswith("ę"):
        return {word[:-1] + "ęcia", word[:-1] + "enia"}  # cielę, ramię
    if word.endswith("um"):
        return {word[:-2] + "a", word + "u", word + "a"}  # muzeum - muzea, kostium - kostiumu
    if word[-1] in "oe":
        return {word[:-1] + "a", word[:-1] + "u"}
    if word.endswith("y"):
        return {word[:-1] + "ego"}  # declined as an adjective: leśniczy - leśniczego
    if word.endswith("ni"):
        return {word[:-1] + "ę", word + "ą"}  # mistrzyni - mistrzynię, pani - panią
    if word[-1] in VOWELS:
        return set()
    forms = set()
    for stem in consonant_stems(word):
        forms.update(stem + ending for ending in CONSONANT_ENDINGS)
        if stem != word and stem.endswith("i"):
            forms.add(stem)  # a feminine soft noun: kość - kości
    forms.discard(word)
    return forms


def looks_like_noun(word, dictionary):
    return any(form in dictionary for form in oblique_forms(word))


def syllables(word):
    """Vowel groups: an i before a vowel only softens (pies), au and eu are one."""
    count = 0
    previous = ""
    for at, letter in enumerate(word):
        following = word[at + 1] if at + 1 < len(word) else ""
        if letter not in VOWELS:
            previous = letter
            continue
        if letter == "i" and following in VOWELS:
            previous = letter
            continue
        if letter == "u" and previous in ("a", "e"):
            previous = letter
            continue
        count += 1
        previous = letter
    return count


def polish_order(word):
    return [ALPHABET.index(letter) for letter in word]


def file_text(words):
    ordered = sorted(words, key=polish_order)
    lines = [",".join(ordered[at:at + WORDS_PER_LINE]) for at in range(0, len(ordered), WORDS_PER_LINE)]
    return "\n".join(lines) + "\n"


class Picker:
    """Keeps the seeds that pass the checks and tells why the others did not."""

    def __init__(self, dictionary):
        self.dictionary = dictionary
        self.rejected = {}

    def keep(self, words, noun_check):
        kept = set()
        for word in words:
            if word not in self.dictionary:
                self.rejected[word] = "not in the word list"
            elif denied(word):
                self.rejected[word] = "deny list"
            elif noun_check and not looks_like_noun(word, self.dictionary):
                self.rejected[word] = "no case form found"
            else:
                kept.add(word)
                self.rejected.pop(word, None)
        return kept


def main():
    repository = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dictionary", default="/usr/share/dict/polish", help="the wpolish word list")
    parser.add_argument("--output", default=repository / "data" / "EXERCISES" / "ra", type=Path)
    arguments = parser.parse_args()

    picker = Picker(load_dictionary(arguments.dictionary))
    nouns = picker.keep([word for theme in NOUNS.values() for word in seed_words(theme)], noun_check=True)
    youngest = picker.keep(seed_words(YOUNGEST), noun_check=True)
    nouns |= youngest
    nouns |= picker.keep(seed_words(UNCHECKED_NOUNS), noun_check=False)
    short = picker.keep([w for w in seed_words(SHORT_WORDS) if len(w) <= 3], noun_check=False)
    everything = nouns | short

    lists = {f"words{length}.txt": {w for w in everything if len(w) == length}
             for length in range(SHORTEST, LONGEST + 1)}
    lists["words1_1.txt"] = {w for w in youngest if syllables(w) == 2}
    lists["words1_2.txt"] = {w for w in youngest if syllables(w) == 3}

    for word, reason in sorted(picker.rejected.items(), key=lambda item: polish_order(item[0])):
        print(f"dropped {word}: {reason}", file=sys.stderr)
    arguments.output.mkdir(parents=True, exist_ok=True)
    for name, words in lists.items():
        (arguments.output / name).write_text(file_text(words), encoding="utf-8")
        note = "" if len(words) >= WANTED_WORDS else f" (fewer than {WANTED_WORDS})"
        print(f"{name}: {len(words)} words{note}")


if __name__ == "__main__":
    main()
