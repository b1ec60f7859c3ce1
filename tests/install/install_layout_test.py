"""Installs the build into a temporary DESTDIR and checks the installed
tree: the FHS layout, the menu entry, the software centres' metadata, the
icons, and that the installed program starts to its desk from bin/ and
writes nothing into the installation.

usage: install_layout_test.py <build-folder>"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

import desk_start

APP_ID = "example.kordela.miralo2"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
# Files the program or a developer's run may leave beside the program in the
# build's installation; none of them belongs in the installed data.
NOT_INSTALLED = {"kordela", "kordela_bcp", "kd2.cab", ".kd2-aktualizacja", "kom_pok.pok", "serwis.ini"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def snapshot(root):
    state = {}
    for folder, folders, names in os.walk(root):
        for name in names + folders:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            state[os.path.relpath(path, root)] = (info.st_size, info.st_mtime_ns)
    return state


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def is_elf(path):
    with open(path, "rb") as candidate:
        return candidate.read(4) == b"\x7fELF"


def main(build):
    sample = os.path.join(build, "install-root")
    with tempfile.TemporaryDirectory() as destdir:
        subprocess.run(["cmake", "--install", build, "--prefix", "/usr"],
                       env={**os.environ, "DESTDIR": destdir}, check=True, stdout=subprocess.DEVNULL)
        usr = os.path.join(destdir, "usr")
        installed = files_under(destdir)
        data = {path[len("usr/share/kordela/"):] for path in installed if path.startswith("usr/share/kordela/")}
        # Compiled libraries the build puts beside the program go to lib/kordela.
        libraries = {path for path in files_under(sample) if path.endswith(".so")}
        expected_data = {path for path in files_under(sample)
                         if path.split("/")[0] not in NOT_INSTALLED and path not in libraries}
        check(data == expected_data,
              f"share/kordela differs from the sample installation: missing {sorted(expected_data - data)[:5]}, "
              f"extra {sorted(data - expected_data)[:5]}")
        expected_other = {
            "usr/bin/kordela",
            f"usr/share/applications/{APP_ID}.desktop",
            f"usr/share/metainfo/{APP_ID}.metainfo.xml",
            "usr/share/doc/kordela/copyright",
            "usr/share/doc/kordela/changelog.Debian.gz",
            "usr/share/man/man6/kordela.6.gz",
        } | {f"usr/share/icons/hicolor/{n}x{n}/apps/kordela.png" for n in ICON_SIZES} \
          | {f"usr/lib/kordela/{name}" for name in libraries}
        other = {path for path in installed if not path.startswith("usr/share/kordela/")}
        check(other == expected_other,
              f"outside share/kordela: missing {sorted(expected_other - other)}, extra {sorted(other - expected_other)}")

        program = os.path.join(usr, "bin", "kordela")
        check(os.access(program, os.X_OK), "bin/kordela is not executable")
        for path in installed:
            full = os.path.join(destdir, path)
            if path.startswith("usr/share/"):
                check(not is_elf(full), f"{path}: a compiled file under share/")
                check(os.stat(full).st_mode & 0o777 == 0o644, f"{path}: mode {oct(os.stat(full).st_mode & 0o777)}")

        check(libraries, "the build made no web library")
        for name in libraries:
            # The installed library loads with every library it needs, and
            # offers the program its entry point.
            loaded = subprocess.run([sys.executable, "-c",
                                     "import ctypes, sys; ctypes.CDLL(sys.argv[1]).kordela_utworz_widok_strony",
                                     os.path.join(usr, "lib/kordela", name)], capture_output=True, text=True)
            check(loaded.returncode == 0, f"lib/kordela/{name} does not load: {loaded.stderr}")

        for n in ICON_SIZES:
            path = os.path.join(usr, f"share/icons/hicolor/{n}x{n}/apps/kordela.png")
            if os.path.exists(path):
                check(png_size(path) == (n, n), f"icon {n}x{n} is {png_size(path)}")

        desktop = os.path.join(usr, f"share/applications/{APP_ID}.desktop")
        metainfo = os.path.join(usr, f"share/metainfo/{APP_ID}.metainfo.xml")
        validated = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
        check(validated.returncode == 0, "desktop-file-validate: " + validated.stdout + validated.stderr)
        validated = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo],
                                   capture_output=True, text=True)
        check(validated.returncode == 0, "appstreamcli validate: " + validated.stdout + validated.stderr)

        # From bin/ the program finds its data in ../share/kordela, and a run
        # changes nothing in the installed tree.
        before = snapshot(destdir)
        started, report = desk_start.start_to_desk([program])
        print("installed program:", report)
        check(started, "the installed program did not start to its desk:\n" + report)
        after = snapshot(destdir)
        changed = sorted(path for path in set(before) | set(after) if before.get(path) != after.get(path))
        check(not changed, f"the run wrote into the installation: {changed[:10]}")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    if not shutil.which("Xvfb"):
        print("Xvfb is missing")
        sys.exit(1)
    sys.exit(main(os.path.abspath(sys.argv[1])))
