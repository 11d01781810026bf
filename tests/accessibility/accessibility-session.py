#!/usr/bin/env python3
"""Runs a command in a desktop session of its own with the accessibility bus on.

Usage: accessibility-session.py [--start PROGRAM] -- COMMAND [ARGUMENT...]

Starts, each in a process session of its own and all inside a temporary folder: an X server
(Xvfb), a private D-Bus session bus and the accessibility bus launcher (which starts the
accessibility bus and its registry). PROGRAM, when given, is started in the background on the
xcb platform with Qt's accessibility always on, in the temporary folder. Then COMMAND runs in
the same session, also on xcb with Qt's accessibility on, and its exit status is the script's.
Every wait is bounded; every process started here, and whatever those started, is ended before
the script returns.
"""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time

STEP_TIMEOUT = 20  # seconds for any one thing to come up
COMMAND_TIMEOUT = 240  # seconds for the command


def wait_for(what, check, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if check():
            return
        time.sleep(0.05)
    raise RuntimeError("timed out waiting for " + what)


class Processes:
    """The processes started here. Each leads a session of its own, so that ending its
    process group ends whatever it started too (the accessibility bus and its registry)."""

    def __init__(self, marker):
        self.marker = marker
        self.started = []

    def start(self, command, env, **options):
        process = subprocess.Popen(command, env=env, start_new_session=True,
                                   stdin=subprocess.DEVNULL, **options)
        self.started.append(process)
        return process

    def stop_all(self):
        # The last started first, each given the time to end its own children, so that no
        # process is left for the system to reap.
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    pass
            self._signal_group(process.pid, signal.SIGTERM)
        time.sleep(0.2)
        for process in self.started:
            self._signal_group(process.pid, signal.SIGKILL)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        # A service the private bus started on demand runs in a session of the bus's; one that
        # left its session still carries this run's bus address in its environment.
        for pid in self._marked_pids():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self._reap_orphans()

    @staticmethod
    def _reap_orphans():
        """Waits for the descendants that were handed to this process when their parents
        ended before them (it is their subreaper), so that none is left unreaped."""
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                time.sleep(0.05)

    @staticmethod
    def _signal_group(pid, number):
        try:
            os.killpg(pid, number)
        except (ProcessLookupError, PermissionError):
            pass

    def _marked_pids(self):
        found = []
        marker = self.marker.encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if marker in environ.read():
                        found.append(int(entry))
            except OSError:
                pass
        return found


def start_x_server(processes, env):
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24",
                     "-nolisten", "tcp", "-noreset"], env, pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    os.set_blocking(read_end, False)
    number = b""
    deadline = time.monotonic() + STEP_TIMEOUT
    while not number.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise RuntimeError("timed out waiting for the X server")
        try:
            chunk = os.read(read_end, 16)
        except BlockingIOError:
            time.sleep(0.05)
            continue
        if not chunk:
            raise RuntimeError("the X server did not start")
        number += chunk
    os.close(read_end)
    return ":" + number.decode().strip()


def become_subreaper():
    """Descendants whose parents end first come to this process rather than to the system's
    first process, so that they are reaped here."""
    pr_set_child_subreaper = 36
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(pr_set_child_subreaper, 1, 0, 0, 0)


def main():
    arguments = sys.argv[1:]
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
