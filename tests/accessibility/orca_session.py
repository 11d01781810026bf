"""A desktop session in which Orca, Debian's screen reader, listens to the game: Xvfb with
openbox, a private D-Bus session bus and the accessibility bus, speech-dispatcher speaking
through a null audio output, Orca in Russian with its debug log, and the game on xcb. Keys go
to the game through the X server (xdotool); what Orca speaks is read from the `SPEECH OUTPUT`
lines of its log. Every wait is bounded and every process started is ended by its PID, its
process group or, for what the session's bus started, by the bus address in its environment."""

import contextlib
import os
import re
import shutil
import subprocess
import tempfile
import time

from sessionkit import (Processes, become_subreaper, start_x_server, tell_screen_reader_runs,
                        wait_for)

# One line Orca spoke, its echo of the keys ("табуляция", "пробел") among them.
SPOKEN_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^{}]*\})?$", re.MULTILINE)


class OrcaSession:
    def __init__(self, folder, game, start_folder):
        self.folder = folder
        self.game = game
        self.start_folder = start_folder
        self.processes = None
        self.env = None
        self.log_path = os.path.join(folder, "orca.debug")
        self.read_at = 0
        self.spoken = []
        self.unheard = []  # spoken lines not yet taken by hear() or quiet()
        self.game_process = None
        self.output = None

    # ---- Setting up ----

    def _private_env(self):
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        for path in (home, runtime):
            os.makedirs(path, mode=0o700, exist_ok=True)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI_", "QT_", "WAYLAND_", "XDG_", "LC_",
                                      "LANG", "SPEECHD_", "ORCA"))}
        env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "atspi",
        })
        return env

    def _speech_settings(self, env):
        folder = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(folder, exist_ok=True)
        system = "/etc/speech-dispatcher/speechd.conf"
        text = open(system, encoding="utf-8").read() if os.path.exists(system) else ""
        text += ('\nAudioOutputMethod "libao"\nDefaultModule espeak-ng\n'
                 'DefaultLanguage "ru"\nAddModule "espeak-ng" "sd_espeak-ng" '
                 '"espeak-ng.conf"\n')
        with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write(text)
        with open(os.path.join(env["HOME"], ".libao"), "w", encoding="utf-8") as libao:
            libao.write("default_driver=null\n")

    def _russian_locale(self, env):
        """Orca's own words in Russian, from a locale compiled into the session's folder."""
        locales = os.path.join(self.folder, "locales")
        os.makedirs(locales, exist_ok=True)
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                        os.path.join(locales, "ru_RU.UTF-8")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        env.update({"LOCPATH": locales, "LANG": "ru_RU.UTF-8", "LANGUAGE": "ru"})

    def start(self):
        env = self._private_env()
        bus = "unix:path=" + os.path.join(self.folder, "session-bus")
        env["DBUS_SESSION_BUS_ADDRESS"] = bus
        self.processes = Processes(marker="DBUS_SESSION_BUS_ADDRESS=" + bus)
        self.output = open(os.path.join(self.folder, "output.log"), "w+")
        self._speech_settings(env)
        self._russian_locale(env)
        env["DISPLAY"] = start_x_server(self.processes, env)
        self.processes.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                              "--address=" + bus], env, stdout=self.output,
                             stderr=self.output)
        wait_for("the session bus", lambda: os.path.exists(bus[len("unix:path="):]))
        self.processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                             env, stdout=self.output, stderr=self.output)
        wait_for("the accessibility bus", lambda: tell_screen_reader_runs(env))
        self.processes.start(["openbox", "--sm-disable"], env, stdout=self.output,
                             stderr=self.output)
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-launcher.py")
        self.processes.start(["/usr/bin/python3", launcher, "-u", prefs,
                              "--debug-file=" + self.log_path], env,
                             stdout=self.output, stderr=self.output)
        wait_for("Orca", lambda: "ORCA: Starting registry" in self._log_text(), timeout=60)
        self.env = env
        game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1")
        self.game_process = self.processes.start([self.game], game_env, cwd=self.start_folder,
                                                 stdout=self.output, stderr=self.output)
        wait_for("the game's window", self._game_window_shown, timeout=60)

    def _game_window_shown(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Цифрель"],
                               env=self.env, capture_output=True, text=True, timeout=10)
        return found.returncode == 0 and found.stdout.strip() != ""

    def _log_text(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def stop(self):
        if self.processes is not None:
            # speech-dispatcher forks itself away from Orca; its PID file names it, and it is
            # ended only when it carries this session's bus address.
            pid_file = os.path.join(self.folder, "runtime", "speech-dispatcher", "pid",
                                    "speech-dispatcher.pid")
            try:
                with open(pid_file, encoding="ascii") as pid:
                    self.processes.kill_if_marked(int(pid.read().strip()))
            except (OSError, ValueError):
                pass
            # Orca ignores SIGTERM while it speaks; Processes follows with SIGKILL.
            self.processes.stop_all()
        if self.output is not None:
            self.output.close()

    def keep_logs(self, folder):
        """Copies Orca's debug log and the processes' output into the folder."""
        os.makedirs(folder, exist_ok=True)
        for name in ("orca.debug", "output.log"):
            source = os.path.join(self.folder, name)
            if os.path.exists(source):
                shutil.copy(source, os.path.join(folder, name))

    def output_tail(self, lines=40):
        """The last lines the session's processes (the game among them) wrote."""
        try:
            with open(os.path.join(self.folder, "output.log"), encoding="utf-8",
                      errors="replace") as output:
                return output.read().splitlines()[-lines:]
        except OSError:
            return []

    # ---- Playing ----

    def keys(self, *names, pause=0.15):
        """Presses and releases each key; "down:NAME" and "up:NAME" press or release one."""
        for name in names:
            if name.startswith(("down:", "up:")):
                verb, _, key = name.partition(":")
                command = ["xdotool", "key" + verb, key]
            else:
                command = ["xdotool", "key", "--clearmodifiers", name]
            subprocess.run(command, env=self.env, timeout=10, check=True)
            time.sleep(pause)

    def wait_until_active(self, title, timeout):
        """Waits until the window manager has made the window of that title the active one."""
        def active_title():
            found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                                   env=self.env, capture_output=True, text=True, timeout=10)
            return found.stdout.strip()
        wait_for(f"the window {title!r} to be active", lambda: active_title() == title, timeout)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], env=self.env, timeout=30,
                       check=True)

    def run(self, command):
        subprocess.run(command, env=self.env, timeout=30, check=True,
                       stdout=subprocess.DEVNULL)

    def new_speech(self):
        """The lines Orca has spoken since the last call."""
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self.read_at)
                fresh = log.read()
        except OSError:
            return []
        # Only whole lines: the last one may still be written.
        end = fresh.rfind(b"\n") + 1
        self.read_at += end
        text = fresh[:end].decode("utf-8", errors="replace")
        lines = [match.group(1) for match in SPOKEN_LINE.finditer(text)]
        self.spoken.extend(lines)
        self.unheard.extend(lines)
        return lines

    def hear(self, pattern, timeout):
        """Waits until Orca speaks a line that matches the pattern; returns what it spoke up to
        then. Fails with what it did speak when the pattern is not heard in time."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            self.new_speech()
            for index, line in enumerate(self.unheard):
                if wanted.search(line):
                    heard, self.unheard = self.unheard[:index + 1], self.unheard[index + 1:]
                    return heard
            if time.monotonic() > deadline:
                break
            time.sleep(0.1)
        raise AssertionError(f"not heard within {timeout} s: {pattern!r}; heard: {self.unheard}")

    def quiet(self, seconds):
        """Waits and returns what Orca spoke meanwhile."""
        time.sleep(seconds)
        self.new_speech()
        heard, self.unheard = self.unheard, []
        return heard


@contextlib.contextmanager
def orca_session(game):
    """A session for the game in a temporary folder of its own, not yet started; stopped, with
    every process it started, on leaving. What Orca spoke stays readable after that."""
    become_subreaper()
    with tempfile.TemporaryDirectory(prefix="tsifrel-orca-") as folder:
        start = os.path.join(folder, "start")
        os.makedirs(start)
        session = OrcaSession(folder, game, start)
        try:
            yield session
        finally:
            session.stop()
