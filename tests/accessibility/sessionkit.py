"""What the desktop sessions of the accessibility tests are made of: an X server of their own,
processes each in a session of its own so that ending its group ends what it started, bounded
waits, and this process as the reaper of whatever those leave behind."""

import ctypes
import os
import signal
import subprocess
import time

STEP_TIMEOUT = 20  # seconds for any one thing to come up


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

    def kill_if_marked(self, pid):
        """Ends the process when it carries this session's marker in its environment."""
        if pid in self._marked_pids():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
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


def tell_screen_reader_runs(env):
    """Tells the session's accessibility bus that a screen reader runs, as a desktop does when
    it starts one; true once the bus took it."""
    done = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
         "string:ScreenReaderEnabled", "variant:boolean:true"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
    return done.returncode == 0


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
