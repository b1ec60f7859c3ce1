#!/usr/bin/env python3
"""Makes the sample installation's sounds into its SOUNDS folder.

    make_sounds.py OKRZYKI_INI LANGUAGE_FOLDER SOUNDS_FOLDER [--jobs N]

- The assistant's spoken comments: for each of the six characters (file
  prefixes QA..QF) and each exclamation of OKRZYKI_INI, PREFIX_winNN.mp3,
  PREFIX_lostNN.mp3 and PREFIX_neutNN.mp3, spoken in Polish by espeak-ng with
  the character's own voice.
- The exercises' instructions, the texts their boards show (keys pokaz,
  odpowiedz and koniecCzasu of each LANGUAGE_FOLDER/opcje-N.ini), in the same
  six voices: polecenia/PREFIX_NAME.mp3, NAME being the text as the program
  names it (instruction_name below), each text once however many exercises
  show it.
- Six calm background tracks muzyka1.mp3 .. muzyka6.mp3, made with sox synth:
  gentle arpeggios over soft chords that end where they began, so they loop.
- The sound effects, as WAV: efekt1.wav success chime, efekt2.wav the click
  of every button, efekt3.wav a soft "not quite", efekt4.wav a page-turn
  whoosh, efekt5.wav a level-up fanfare; and ton1.wav .. ton6.wav, the tones
  of the six lamps of the coloured-lights exercise.

A file newer than its inputs (this script, and OKRZYKI_INI for the comments)
is kept, so a second run does nothing. Files are written under a temporary
name and renamed, so an interrupted run never leaves a half file behind.
"""

import argparse
import concurrent.futures
import configparser
import os
import subprocess
import sys
import tempfile
from pathlib import Path

# prefix, espeak-ng variant, pitch, words per minute: a distinct friendly voice
# for the owl, the cat, the professor, the robot, the frog and the bear
VOICES = [
    ("QA", "f4", 48, 145),
    ("QB", "f2", 78, 165),
    ("QC", "m3", 40, 142),
    ("QD", "klatt", 60, 155),
    ("QE", "f5", 70, 170),
    ("QF", "m1", 42, 140),
]

# ini section, file suffix, key prefix, exclamation count
KINDS = [
    ("Wygrana", "_win", "win", 34),
    ("Przegrana", "_lost", "lost", 20),
    ("Neutralne", "_neut", "neut", 20),
]

# The [Teksty] keys of the instructions an exercise writes on its board.
INSTRUCTION_KEYS = ["pokaz", "odpowiedz", "koniecCzasu"]
INSTRUCTION_FOLDER = "polecenia"
PLAIN_LETTERS = str.maketrans("ąćęłńóśźż", "acelnoszz")
LONGEST_NAME = 100

RATE = "22050"

MAJOR = (0, 4, 7)
MINOR = (0, 3, 7)

# Each track: chords as (MIDI root, triad), the arpeggio as steps into the
# chord's notes over two octaves, seconds per step, the arpeggio's voice,
# and how many times the progression is played.
TRACKS = [
    ([(60, MAJOR), (57, MINOR), (53, MAJOR), (55, MAJOR)], [0, 1, 2, 3, 4, 3, 2, 1], 0.30, "pluck", 3),
    ([(55, MAJOR), (52, MINOR), (48, MAJOR), (50, MAJOR)], [0, 2, 3, 2, 4, 2, 3, 2], 0.34, "sine", 3),
    ([(53, MAJOR), (50, MINOR), (58, MAJOR), (48, MAJOR)], [0, 2, 3, 4, 3, 2], 0.36, "triangle", 4),
    ([(62, MAJOR), (59, MINOR), (55, MAJOR), (57, MAJOR)], [0, 2, 3, 2, 5, 2, 3, 2], 0.28, "pluck", 3),
    ([(57, MINOR), (53, MAJOR), (60, MAJOR), (55, MAJOR)], [0, 1, 2, 4, 2, 1], 0.38, "sine", 4),
    ([(63, MAJOR), (60, MINOR), (56, MAJOR), (58, MAJOR)], [3, 4, 5, 6, 5, 4, 3, 2], 0.27, "pluck", 3),
]


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def chord_notes(root, triad):
    """The chord's notes over two octaves and a bit, lowest first."""
    return [root + octave * 12 + step for octave in range(3) for step in triad]


def run(command):
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command[:3])}…: {result.stderr.decode(errors='replace').strip()}")


def is_fresh(output, inputs):
    if not output.exists():
        return False
    made = output.stat().st_mtime
    return all(made >= source.stat().st_mtime for source in inputs)


def write_atomically(output, make):
    """Calls make(temporary path), then moves the result into place."""
    temporary = output.with_name("." + output.name + ".part")
    try:
        make(temporary)
        os.replace(temporary, output)
    finally:
        temporary.unlink(missing_ok=True)


def read_exclamations(ini_path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(ini_path, encoding="utf-8-sig")
    exclamations = []
    for section, suffix, key, count in KINDS:
        for number in range(1, count + 1):
            text = parser.get(section, f"{key}{number:02d}", fallback="").strip()
            if not text:
                raise SystemExit(f"{ini_path}: [{section}] {key}{number:02d} is missing")
            exclamations.append((f"{suffix}{number:02d}", text))
    return exclamations


def instruction_name(text):
    """The file name of an instruction, as the program makes it: lower case,
    Polish letters without their marks, every run of other signs one "_"."""
    name = ""
    for letter in text.lower().translate(PLAIN_LETTERS):
        if "a" <= letter <= "z" or "0" <= letter <= "9":
            name += letter
        elif name and not name.endswith("_"):
            name += "_"
    return name.rstrip("_")[:LONGEST_NAME]


def read_instructions(language_folder):
    """Every board instruction of the exercises' language files, each once."""
    texts = {}
    for path in sorted(language_folder.glob("opcje-*.ini")):
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        parser.optionxform = str
        parser.read(path, encoding="utf-8-sig")
        for key in INSTRUCTION_KEYS:
            text = parser.get("Teksty", key, fallback="").strip()
            if instruction_name(text):
                texts.setdefault(instruction_name(text), text)
    if not texts:
        raise SystemExit(f"{language_folder}: no exercise instructions")
    return texts


def speak(text, variant, pitch, speed, output):
    def make(temporary):
        with tempfile.TemporaryDirectory() as folder:
            raw = Path(folder) / "raw.wav"
            clean = Path(folder) / "clean.wav"
            run(["espeak-ng", "-v", f"pl+{variant}", "-p", str(pitch), "-s", str(speed), "-b", "1",
                 "-w", str(raw), text])
            run(["sox", "-q", str(raw), str(clean), "highpass", "90", "gain", "-n", "-1"])
            run(["lame", "--quiet", "-m", "m", "-b", "32", str(clean), str(temporary)])
    write_atomically(output, make)


def note_chain(kind, frequency, length, volume):
    """One note as a sox effects chain; notes joined by ':' follow each other."""
    if kind == "pluck":
        return ["synth", f"{length:.3f}", "pluck", f"{frequency:.2f}", "vol", f"{volume:.2f}"]
    return ["synth", f"{length:.3f}", kind, f"{frequency:.2f}",
            "fade", "l", "0.01", f"{length:.3f}", f"{length * 0.9:.3f}", "vol", f"{volume:.2f}"]


def sequence(path, notes):
    """notes: (kind, frequency or None for silence, length, volume)."""
    command = ["sox", "-q", "-n", "-r", RATE, "-c", "1", str(path)]
    for i, (kind, frequency, length, volume) in enumerate(notes):
        if i:
            command.append(":")
        if frequency is None:
            command += ["trim", "0", f"{length:.3f}"]
        else:
            command += note_chain(kind, frequency, length, volume)
    run(command)


def music(track, output):
    chords, pattern, step, voice, repeats = track

    def make(temporary):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            # the arpeggio in two voices, each note ringing over the next one
            odd, even, pad, bass = [], [(voice, None, step, 0)], [], []
            for _ in range(repeats):
                for root, triad in chords:
                    notes = chord_notes(root, triad)
                    for i, index in enumerate(pattern):
                        (odd if i % 2 == 0 else even).append((voice, hz(notes[index]), step * 2, 0.55))
                    bar = step * len(pattern)
                    pad.append(("sine", hz(notes[1] - 12), bar, 0.22))
                    bass.append(("sine", hz(root - 12), bar, 0.35))
            # the close: the first chord once more, ringing out
            root, triad = chords[0]
            ending = step * len(pattern)
            odd.append((voice, hz(chord_notes(root, triad)[0]), ending * 1.5, 0.55))
            pad.append(("sine", hz(chord_notes(root, triad)[1] - 12), ending * 1.5, 0.22))
            bass.append(("sine", hz(root - 12), ending * 1.5, 0.35))
            layers = []
            for name, notes in (("odd", odd), ("even", even), ("pad", pad), ("bass", bass)):
                layer = folder / f"{name}.wav"
                sequence(layer, notes)
                layers.append(str(layer))
            length = max(sum(note[2] for note in layer) for layer in (odd, even, pad, bass))
            mixed = folder / "mix.wav"
            run(["sox", "-q", "-m", *layers, str(mixed), "lowpass", "3800", "reverb", "45", "50", "80",
                 "fade", "q", "0.4", f"{length:.3f}", "1.5", "gain", "-n", "-3"])
            run(["lame", "--quiet", "-m", "m", "-b", "48", str(mixed), str(temporary)])
    write_atomically(output, make)


def layered_effect(output, voices, effects):
    """voices: (kind, frequency, length, start, volume), mixed, then `effects`."""
    def make(temporary):
        with tempfile.TemporaryDirectory() as folder:
            parts = []
            for i, (kind, frequency, length, start, volume) in enumerate(voices):
                part = Path(folder) / f"{i}.wav"
                command = ["sox", "-q", "-n", "-r", RATE, "-c", "1", str(part), "synth", f"{length}", kind]
                if frequency:
                    command.append(f"{frequency:.2f}")
                command += ["fade", "l", f"{min(0.003, length * 0.2):.4f}", f"{length}", f"{length * 0.75:.4f}",
                            "vol", f"{volume}", "pad", f"{start}"]
                run(command)
                parts.append(str(part))
            mix = ["-m", *parts] if len(parts) > 1 else parts
            run(["sox", "-q", *mix, "-b", "16", "-t", "wav", str(temporary), *effects])
    write_atomically(output, make)


def make_effects(folder, script):
    effects = {
        # a rising three-note bell
        "efekt1.wav": ([("sine", hz(84), 0.7, 0.0, 0.5), ("sine", hz(88), 0.7, 0.09, 0.45),
                        ("sine", hz(91), 0.9, 0.18, 0.45), ("sine", hz(96), 0.9, 0.18, 0.12)],
                       ["reverb", "30", "50", "60", "gain", "-n", "-3"]),
        # the button click: a short, soft wooden tick
        "efekt2.wav": ([("sine", 1480, 0.035, 0.0, 0.6), ("sine", 740, 0.05, 0.0, 0.5),
                        ("pinknoise", 0, 0.006, 0.0, 0.15)],
                       ["lowpass", "3000", "gain", "-n", "-8"]),
        # a soft falling two-note "not quite"
        "efekt3.wav": ([("triangle", hz(64), 0.18, 0.0, 0.5), ("triangle", hz(60), 0.32, 0.16, 0.5)],
                       ["lowpass", "1800", "reverb", "20", "gain", "-n", "-6"]),
        # turning a page: a short swell of filtered noise
        "efekt4.wav": ([("pinknoise", 0, 0.42, 0.0, 0.5)],
                       ["bandpass", "1600", "1.5q", "fade", "q", "0.16", "0.42", "0.24", "gain", "-n", "-9"]),
        # level up: a quick rising arpeggio ending on a bright chord
        "efekt5.wav": ([("triangle", hz(72), 0.18, 0.0, 0.45), ("triangle", hz(76), 0.18, 0.11, 0.45),
                        ("triangle", hz(79), 0.18, 0.22, 0.45), ("triangle", hz(84), 0.8, 0.33, 0.45),
                        ("sine", hz(88), 0.8, 0.33, 0.25), ("sine", hz(91), 0.8, 0.33, 0.25)],
                       ["lowpass", "4000", "reverb", "35", "50", "70", "gain", "-n", "-3"]),
    }
    # the lamps' tones: a pentatonic scale, so any sequence sounds friendly
    for number, note in enumerate([67, 69, 72, 74, 76, 79], start=1):
        effects[f"ton{number}.wav"] = ([("triangle", hz(note), 0.42, 0.0, 0.5), ("sine", hz(note + 12), 0.3, 0.0, 0.15)],
                                       ["fade", "q", "0.01", "0.42", "0.2", "reverb", "20", "gain", "-n", "-6"])
    jobs = []
    for name, (voices, chain) in effects.items():
        output = folder / name
        if not is_fresh(output, [script]):
            jobs.append((layered_effect, output, voices, chain))
    return jobs


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("okrzyki", type=Path)
    arguments.add_argument("language", type=Path)
    arguments.add_argument("folder", type=Path)
    arguments.add_argument("--jobs", type=int, default=min(4, max(2, os.cpu_count() or 2)))
    options = arguments.parse_args()

    script = Path(__file__).resolve()
    instruction_folder = options.folder / INSTRUCTION_FOLDER
    instruction_folder.mkdir(parents=True, exist_ok=True)
    exclamations = read_exclamations(options.okrzyki)
    instructions = read_instructions(options.language)
    language_files = sorted(options.language.glob("opcje-*.ini"))
    jobs = []
    for prefix, variant, pitch, speed in VOICES:
        for name, text in exclamations:
            output = options.folder / f"{prefix}{name}.mp3"
            if not is_fresh(output, [script, options.okrzyki]):
                jobs.append((speak, text, variant, pitch, speed, output))
        for name, text in instructions.items():
            output = instruction_folder / f"{prefix}_{name}.mp3"
            if not is_fresh(output, [script, *language_files]):
                jobs.append((speak, text, variant, pitch, speed, output))
    for number, track in enumerate(TRACKS, start=1):
        output = options.folder / f"muzyka{number}.mp3"
        if not is_fresh(output, [script]):
            jobs.append((music, track, output))
    jobs += make_effects(options.folder, script)

    # the long music jobs first, so they do not finish last on their own
    jobs.sort(key=lambda job: job[0] is speak)
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        futures = [pool.submit(job[0], *job[1:]) for job in jobs]
        failures = [str(f.exception()) for f in futures if f.exception() is not None]
    for failure in failures[:5]:
        print(failure, file=sys.stderr)
    print(f"sounds: {len(jobs) - len(failures)} made, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
