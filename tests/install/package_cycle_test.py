"""The Debian package's whole cycle on this machine: build it with cpack,
check it with lintian, install it with apt-get, start the program from its
menu entry's Exec line under Xvfb to the desk, and remove it cleanly.
Installs into the system, so it runs only as root (as CI does) and skips
otherwise, or when the package is already installed here.

usage: package_cycle_test.py <build-folder>"""

import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

import desk_start

SKIP = 77
APP_ID = "example.kordela.miralo2"
DESKTOP = f"/usr/share/applications/{APP_ID}.desktop"
# What the program loads at run time without linking it: the Depends must
# name them, as no linker sees them.
LOADED_AT_RUN_TIME = ("qml6-module-qtquick", "qml6-module-qtqml-workerscript", "qml6-module-qtmultimedia",
                      "gstreamer1.0-plugins-good", "fonts-dejavu-core")
INSTALLED_PATHS = ("/usr/bin/kordela", "/usr/share/kordela", DESKTOP,
                   f"/usr/share/metainfo/{APP_ID}.metainfo.xml", "/usr/share/icons/hicolor/48x48/apps/kordela.png",
                   "/usr/share/doc/kordela")


def run(command, **options):
    print("$", " ".join(command), flush=True)
    return subprocess.run(command, text=True, **options)


def installed():
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "kordela"], capture_output=True, text=True)
    return "install ok installed" in status.stdout


def exec_line():
    with open(DESKTOP) as entry:
        for line in entry:
            if line.startswith("Exec="):
                # Field codes (%f, %u…) stand for files a launcher passes; there are none here.
                return [word for word in shlex.split(line[len("Exec="):].strip()) if not word.startswith("%")]
    return []


def snapshot(root):
    state = {}
    for folder, folders, names in os.walk(root):
        for name in names + folders:
            path = os.path.join(folder, name)
            state[path] = os.lstat(path).st_mtime_ns
    return state


def main(build):
    failures = []
    with tempfile.TemporaryDirectory() as out:
        run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out],
            check=True, stdout=subprocess.DEVNULL)
        packages = glob.glob(os.path.join(out, "kordela_*.deb"))
        if len(packages) != 1:
            print("cpack made:", os.listdir(out))
            return 1
        package = packages[0]
        depends = run(["dpkg-deb", "-f", package, "Depends"], capture_output=True, check=True).stdout
        print("Depends:", depends.strip())
        named = {item.split()[0] for item in depends.replace("|", ",").split(",") if item.strip()}
        for module in LOADED_AT_RUN_TIME:
            if module not in named:
                failures.append(f"Depends does not name {module}")
        if "libqt6widgets6" not in named:
            failures.append("Depends lacks the linked libraries (dpkg-shlibdeps did not run)")

        lintian = run(["lintian", "--fail-on", "error", "--tag-display-limit", "0", package],
                      capture_output=True)
        print(lintian.stdout + lintian.stderr)
        if lintian.returncode != 0:
            failures.append("lintian reports errors")

        env = {**os.environ, "DEBIAN_FRONTEND": "noninteractive"}
        if run(["apt-get", "install", "-y", "--no-install-recommends", package], env=env).returncode != 0:
            failures.append("apt-get install failed")
            return report(failures)
        try:
            command = exec_line()
            if command != ["kordela"]:
                failures.append(f"the menu entry's Exec line is {command}")
            if command and shutil.which(command[0]) != "/usr/bin/kordela":
                failures.append(f"{command[0]} is found as {shutil.which(command[0])}")
            before = snapshot("/usr/share/kordela")
            started, text = desk_start.start_to_desk(command or ["kordela"])
            print("from the menu entry:", text)
            if not started:
                failures.append("the installed program did not start to its desk")
            if snapshot("/usr/share/kordela") != before:
                failures.append("the run wrote into /usr/share/kordela")
        finally:
            if run(["apt-get", "purge", "-y", "kordela"], env=env).returncode != 0:
                failures.append("apt-get purge failed")
        if installed():
            failures.append("the package is still installed")
        left = [path for path in INSTALLED_PATHS if os.path.lexists(path)]
        if left:
            failures.append(f"left after removal: {left}")
    return report(failures)


def report(failures):
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    if os.geteuid() != 0:
        print("skipped: installing a package needs root")
        sys.exit(SKIP)
    if not all(shutil.which(tool) for tool in ("apt-get", "dpkg-deb", "cpack", "lintian")):
        print("skipped: apt-get, dpkg-deb, cpack or lintian is missing")
        sys.exit(SKIP)
    if installed():
        print("skipped: kordela is installed on this machine; the test would replace and remove it")
        sys.exit(SKIP)
    sys.exit(main(os.path.abspath(sys.argv[1])))
