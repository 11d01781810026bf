#!/usr/bin/env python3
"""Runs a command in a desktop session of its own with the accessibility bus on.

Usage: accessibility-session.py [--screen-reader] [--start PROGRAM] -- COMMAND [ARGUMENT...]

Starts, each in a process session of its own and all inside a temporary folder: an X server
(Xvfb), a private D-Bus session bus and the accessibility bus launcher (which starts the
accessibility bus and its registry). With --screen-reader the accessibility bus is told that a
screen reader runs, as a desktop tells it when it starts one. PROGRAM, when given, is started in
the background on the xcb platform with Qt's accessibility always on, in the temporary folder.
Then COMMAND runs in the same session, also on xcb with Qt's accessibility on, and its exit
status is the script's.
Every wait is bounded; every process started here, and whatever those started, is ended before
the script returns.
"""

import os
import subprocess
import sys
import tempfile

from sessionkit import (Processes, become_subreaper, start_x_server, tell_screen_reader_runs,
                        wait_for)

COMMAND_TIMEOUT = 240  # seconds for the command


def main():
    arguments = sys.argv[1:]
    screen_reader = arguments[:1] == ["--screen-reader"]
    if screen_reader:
        arguments = arguments[1:]
    program = None
    if arguments[:1] == ["--start"] and len(arguments) >= 2:
        program = os.path.abspath(arguments[1])
        arguments = arguments[2:]
    if arguments[:1] != ["--"] or len(arguments) < 2:
        sys.exit(__doc__)
    command = arguments[1:]
    become_subreaper()
    with tempfile.TemporaryDirectory(prefix="tsifrel-a11y-") as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        bus = "unix:path=" + os.path.join(folder, "session-bus")
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI_", "QT_", "WAYLAND_"))}
        env.update({"XDG_RUNTIME_DIR": runtime, "DBUS_SESSION_BUS_ADDRESS": bus,
                    "HOME": folder, "NO_AT_BRIDGE": "0"})
        processes = Processes(marker="DBUS_SESSION_BUS_ADDRESS=" + bus)
        log = open(os.path.join(folder, "log"), "w+")
        status = 1
        try:
            env["DISPLAY"] = start_x_server(processes, env)
            processes.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                             "--address=" + bus], env, stdout=log, stderr=log)
            wait_for("the session bus", lambda: os.path.exists(bus[len("unix:path="):]))
            processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env,
                            stdout=log, stderr=log)
            if screen_reader:
                wait_for("the accessibility bus", lambda: tell_screen_reader_runs(env))
            qt_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            if program is not None:
                processes.start([program], qt_env, cwd=folder, stdout=log, stderr=log)
            sys.stdout.flush()
            status = subprocess.run(command, env=qt_env, timeout=COMMAND_TIMEOUT).returncode
        except (OSError, RuntimeError, subprocess.TimeoutExpired) as failure:
            print("accessibility-session:", failure, file=sys.stderr)
        finally:
            processes.stop_all()
            # What the session's own processes said, when it may explain a failure.
            log.seek(0)
            output = log.read()
            if status != 0 and output.strip():
                sys.stderr.write("---- output of the session's processes ----\n" + output)
            log.close()
        return status


if __name__ == "__main__":
    sys.exit(main())
