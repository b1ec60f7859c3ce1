#!/usr/bin/env python3
"""Walks every link of the local web pages of an installation.

    check_pages.py INSTALLATION

Reads every .html and .css file of INSTALLATION and fails when:
  - a link, picture, style sheet or any other reference names something
    outside the installation: an address with a scheme (http:, https:,
    file:, data:, …), one starting with "//" or "/", or a relative path
    that climbs out of the installation;
  - a referenced file does not exist;
  - an anchor (#name) names no element of its page;
  - a page holds two elements with the same id;
  - a window's start address is missing: HELP/mi/index.html#1,
    INFO/mi/index.html, ZRODLA/index.html#1, and every page of the
    installation that its strony.ini names for the desk's buttons.

Before the walk the checker proves itself on a set of broken pages, so a
checker that finds nothing cannot pass for a clean installation.
"""

import configparser
import re
import sys
import tempfile
from html.parser import HTMLParser
from pathlib import Path
from urllib.parse import unquote, urlsplit

START_ADDRESSES = ["HELP/mi/index.html#1", "INFO/mi/index.html", "ZRODLA/index.html#1"]

# Attributes that load or lead somewhere, by element ("*" for any element).
REFERENCE_ATTRIBUTES = {
    "a": ["href"], "area": ["href"], "link": ["href"], "base": ["href"],
    "img": ["src", "srcset", "longdesc"], "source": ["src", "srcset"], "track": ["src"],
    "script": ["src"], "iframe": ["src"], "frame": ["src"], "embed": ["src"],
    "object": ["data"], "audio": ["src"], "video": ["src", "poster"], "input": ["src"],
    "form": ["action"], "button": ["formaction"], "*": ["background"],
}
CSS_REFERENCE = re.compile(r"""url\(\s*['"]?([^'")]*)['"]?\s*\)|@import\s+['"]([^'"]+)['"]""")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = []
        self.references = []
        self.in_style = False

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        for name in ("id",) + (("name",) if tag == "a" else ()):
            if attributes.get(name):
                self.ids.append(attributes[name])
        for name in REFERENCE_ATTRIBUTES.get(tag, []) + REFERENCE_ATTRIBUTES["*"]:
            value = attributes.get(name)
            if value is None:
                continue
            if name == "srcset":
                self.references += [part.split()[0] for part in value.split(",") if part.split()]
            else:
                self.references.append(value)
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == "refresh":
            self.references.append((attributes.get("content") or "").partition("url=")[2])
        if attributes.get("style"):
            self.references += css_references(attributes["style"])
        self.in_style = tag == "style"

    def handle_startendtag(self, tag, attributes):
        self.handle_starttag(tag, attributes)
        self.in_style = False

    def handle_endtag(self, tag):
        if tag == "style":
            self.in_style = False

    def handle_data(self, data):
        if self.in_style:
            self.references += css_references(data)


def css_references(text):
    return [a or b for a, b in CSS_REFERENCE.findall(text)]


def read_page(path):
    page = Page()
    page.feed(path.read_text(encoding="utf-8"))
    page.close()
    return page


def check_reference(root, source, reference, anchors, problems):
    where = f"{source.relative_to(root)}: {reference!r}"
    stripped = reference.strip()
    if SCHEME.match(stripped) or stripped.startswith("/") or stripped.startswith("\\"):
        problems.append(f"{where} refers outside the installation")
        return
    parts = urlsplit(stripped)
    target = source if not parts.path else (source.parent / unquote(parts.path)).resolve()
    if target != root and root not in target.parents:
        problems.append(f"{where} leaves the installation")
        return
    if not target.is_file():
        problems.append(f"{where} names a missing file")
        return
    if parts.fragment and target.suffix == ".html":
        if unquote(parts.fragment) not in anchors(target):
            problems.append(f"{where} names a missing anchor")


def desk_pages(root):
    """The installation's own pages that strony.ini names for the desk."""
    settings = configparser.ConfigParser(interpolation=None, comment_prefixes=(";",))
    settings.read(root / "strony.ini", encoding="utf-8")
    if not settings.has_section("Strony"):
        return []
    return [value.strip() for value in settings["Strony"].values() if not SCHEME.match(value.strip())]


def check_installation(root):
    """Every problem of the pages under root, as lines of text."""
    root = root.resolve()
    problems = []
    pages = {}

    def anchors(path):
        if path not in pages:
            pages[path] = read_page(path)
        return set(pages[path].ids)

    for start in START_ADDRESSES + desk_pages(root):
        check_reference(root, root / "index.html", start, anchors, problems)
    for path in sorted(root.rglob("*.html")):
        page = pages.setdefault(path.resolve(), read_page(path))
        duplicates = sorted({i for i in page.ids if page.ids.count(i) > 1})
        if duplicates:
            problems.append(f"{path.relative_to(root)}: ids used twice: {', '.join(duplicates)}")
        for reference in page.references:
            check_reference(root, path.resolve(), reference, anchors, problems)
    for path in sorted(root.rglob("*.css")):
        for reference in css_references(path.read_text(encoding="utf-8")):
            check_reference(root, path.resolve(), reference, anchors, problems)
    return problems


# Broken pages and the words their report must hold; a good page beside them
# must give no report at all.
GOOD_PAGES = {
    "HELP/mi/index.html": '<h1 id="1">x</h1><a href="#1">u</a><a href="../../INFO/mi/index.html#o">o</a>'
                          '<img src="../../p.png"><p style="background: url(\'../../p.png\')">',
    "INFO/mi/index.html": '<p id="o"><link rel="stylesheet" href="s.css">',
    "INFO/mi/s.css": 'body { background: url(../../p.png); }',
    "ZRODLA/index.html": '<a name="1"></a><a href="../HELP/mi/index.html?x=1#1">h</a>',
    "p.png": "",
}
BROKEN_PAGES = [
    ('<a href="https://serwer.example/">w</a>', "outside the installation"),
    ('<img src="http://serwer.example/a.png">', "outside the installation"),
    ('<script src="//serwer.example/a.js"></script>', "outside the installation"),
    ('<link rel="stylesheet" href="file:///x.css">', "outside the installation"),
    ('<img src="/x.png">', "outside the installation"),
    ('<style>@import "https://serwer.example/f.css";</style>', "outside the installation"),
    ('<p style="background: url(https://serwer.example/a.png)">', "outside the installation"),
    ('<img srcset="../../p.png 1x, https://serwer.example/b.png 2x">', "outside the installation"),
    ('<a href="../../../outside.html">o</a>', "leaves the installation"),
    ('<a href="missing.html">m</a>', "missing file"),
    ('<img src="../../missing.png">', "missing file"),
    ('<a href="#nowhere">n</a>', "missing anchor"),
    ('<a href="../../INFO/mi/index.html#nowhere">n</a>', "missing anchor"),
    ('<p id="a"></p><p id="a"></p>', "ids used twice"),
]


def self_check():
    """Problems of the checker itself: a broken page it does not report, or a good one it does."""
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "root"
        for name, text in GOOD_PAGES.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        clean = check_installation(root)
        if clean:
            failures.append(f"a good installation was reported: {clean}")
        broken = root / "HELP/mi/broken.html"
        for text, expected in BROKEN_PAGES:
            broken.write_text(text, encoding="utf-8")
            report = check_installation(root)
            if not any(expected in line for line in report):
                failures.append(f"{text!r} was not reported as {expected!r} (report: {report})")
        broken.unlink()
        (root / "ZRODLA/index.html").unlink()
        if not any("ZRODLA/index.html#1" in line for line in check_installation(root)):
            failures.append("a missing start page was not reported")
    return failures


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    failures = self_check()
    for line in failures:
        print(f"checker: {line}", file=sys.stderr)
    if failures:
        return 1
    root = Path(argv[1])
    problems = check_installation(root)
    for line in problems:
        print(line, file=sys.stderr)
    pages = len(list(root.rglob("*.html")))
    print(f"{pages} pages walked, {len(problems)} problems")
    return 1 if problems or pages == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
