"""Starts the program under a private Xvfb with fresh user folders, as a
user would from the menu, and tells whether its desk came up."""

import os
import signal
import subprocess
import tempfile
import time

TITLE = "Kordela - Miralo 2"
# What start-up writes to standard error when the installation it found is
# missing or incomplete.
INSTALLATION_FAULTS = ("Nie znaleziono instalacji", "jest niepełna")


def _faults(log_path):
    with open(log_path) as log:
        output = log.read()
    return [fault for fault in INSTALLATION_FAULTS if fault in output]


def _stop(process, seconds):
    """SIGTERM only: the program plays sound and ends on SIGTERM."""
    if process.poll() is not None:
        return True
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(seconds)
        return True
    except subprocess.TimeoutExpired:
        return False


def _xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    return server, ":" + number


def _visible_windows(display, *query):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", *query],
                           env={**os.environ, "DISPLAY": display}, capture_output=True, text=True)
    return found.stdout.split()


def _colours_in_middle(display):
    """How many colours the middle of the screen shows: a drawn desk has
    hundreds, an empty or black window one or two."""
    shot = subprocess.run(["import", "-window", "root", "-crop", "400x300+440+362", "+repage",
                           "-format", "%k", "info:"],
                          env={**os.environ, "DISPLAY": display}, capture_output=True, text=True)
    return int(shot.stdout.strip() or 0)


def start_to_desk(command, timeout=45):
    """Runs the command (a list) until its main window is shown with no
    other window (a message) beside it, then ends it. Returns (ok, report)."""
    server, display = _xvfb()
    home = tempfile.TemporaryDirectory()
    runtime = os.path.join(home.name, "run")
    os.mkdir(runtime, 0o700)
    env = {key: value for key, value in os.environ.items() if not key.startswith(("QT_", "KORDELA_"))}
    env.update(DISPLAY=display, HOME=home.name, XDG_RUNTIME_DIR=runtime,
               XDG_DATA_HOME=os.path.join(home.name, "data"),
               XDG_CONFIG_HOME=os.path.join(home.name, "config"),
               XDG_CACHE_HOME=os.path.join(home.name, "cache"))
    log_path = os.path.join(home.name, "program.log")
    report = []
    ok = False
    try:
        with open(log_path, "w") as log:
            program = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                                       start_new_session=True)
        started = time.monotonic()
        while time.monotonic() < started + timeout and program.poll() is None:
            if _visible_windows(display, "--name", "^" + TITLE + "$") or _faults(log_path):
                break
            time.sleep(0.3)
        shown_after = time.monotonic() - started
        # Messages come up over the desk at once; give them a moment.
        time.sleep(2)
        windows = _visible_windows(display, "--class", "kordela")
        titled = _visible_windows(display, "--name", "^" + TITLE + "$")
        colours = _colours_in_middle(display) if titled else 0
        running = program.poll() is None
        ended = _stop(program, 20)
        if not ended:
            ended = _stop(program, 20)
        report.append(f"main window: {bool(titled)} after {shown_after:.1f} s, windows: {len(windows)}, "
                      f"colours: {colours}, running: {running}, ended on SIGTERM: {ended}")
        ok = bool(titled) and len(windows) == 1 and colours > 50 and running and ended and not _faults(log_path)
        if not ok:
            with open(log_path) as log:
                report.append("program output:\n" + log.read())
    finally:
        server.terminate()
        server.wait(10)
        home.cleanup()
    return ok, "\n".join(report)
