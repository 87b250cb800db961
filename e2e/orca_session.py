"""The real screen reader on a private desktop: Xvfb with icewm (XSession), a
D-Bus session bus of its own with the accessibility bus, speech-dispatcher
with a private configuration whose only output module appends every
utterance to a file, and Orca with a private home and its debug log, run
apart from any other Orca on the machine (orca_private.py). Nothing outside a
temporary directory is read or written, and no other process is touched. Standard library only."""

import os
import re
import shutil
import subprocess

import test_tools
from xsession import XSession, wait_for

# What the end-to-end test needs beyond XSession's programs.
PROGRAMS = ["dbus-daemon", "speech-dispatcher", "orca", "/usr/libexec/at-spi-bus-launcher",
            "/usr/lib/speech-dispatcher-modules/sd_generic"]


def missing_programs():
    missing = test_tools.missing(*PROGRAMS)
    # Orca runs on the system's Python, which must have the AT-SPI bindings.
    probe = subprocess.run(["/usr/bin/python3", "-c", "import pyatspi, speechd"], capture_output=True)
    if probe.returncode != 0:
        missing.append("python3-pyatspi / python3-speechd")
    return missing


# The generic module runs this for every utterance, with $DATA the text. It
# writes one line per utterance; the module has already escaped the text for
# the shell's single quotes.
SPEECHD_CONF = """\
LogLevel 3
LogDir "{logs}"
DefaultVolume 100
AudioOutputMethod "libao"
AddModule "said" "sd_generic" "said.conf"
DefaultModule said
DefaultLanguage "en"
"""

SAID_CONF = """\
GenericExecuteSynth "echo \\'$DATA\\' >> {said}"
AddVoice "en" "male1" "plain"
DefaultVoice "plain"
GenericLanguage "en" "english" "utf-8"
GenericMaxChunkLength 10000
GenericDelimiters ""
LogLevel 3
"""

# Orca's settings: speech on through speech-dispatcher; no braille, no sounds,
# no tutorial messages, so that the log holds what a player hears of the game.
ORCA_SETTINGS = """\
{
    "general": {
        "enableSpeech": true,
        "enableBraille": false,
        "enableTutorialMessages": false,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "enableEchoByCharacter": false,
        "enableKeyEcho": false,
        "enablePrintableKeys": false,
        "enableModifierKeys": false,
        "enableFunctionKeys": false,
        "enableActionKeys": false,
        "enableNavigationKeys": false,
        "enableDiacriticalKeys": false,
        "enableEchoByWord": false,
        "enableEchoBySentence": false,
        "enableSound": false,
        "verbalizePunctuationStyle": 3,
        "startingProfile": ["Default", "default"]
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "enableSpeech": true,
            "enableBraille": false,
            "enableTutorialMessages": false,
            "enableKeyEcho": false,
            "enablePrintableKeys": false,
            "enableModifierKeys": false,
            "enableFunctionKeys": false,
            "enableActionKeys": false,
            "enableNavigationKeys": false,
            "enableSound": false,
            "verbalizePunctuationStyle": 3
        }
    }
}
"""


class OrcaSession(XSession):
    """An X session with the screen reader listening; `said()` is every line
    spoken since the start, `said_since(mark)` those after a mark."""

    def __init__(self, **options):
        super().__init__(**options)
        self.said_path = None
        self.orca_log = None
        self.orca = None

    def _start(self):
        super()._start()
        self._start_bus()
        self._start_speech()
        self._start_orca()

    def _path(self, *parts):
        path = os.path.join(self.home.name, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def _start_bus(self):
        runtime = self._path("run", "x")[:-2]
        os.chmod(runtime, 0o700)
        config = self._path("config", "x")[:-2]
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=self._path("data", "x")[:-2], XDG_CACHE_HOME=self._path("cache", "x")[:-2],
                        GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0", GTK_A11Y="atspi",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.env.pop("SPEECHD_ADDRESS", None)
        with open(self._path("dbus.log"), "w") as log:
            bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                             stderr=log, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus is started on demand through the session bus;
        # asked for here, so that it is there before the screen reader looks.
        wait_for("the accessibility bus", lambda: self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], check=False).returncode == 0, seconds=20, interval=0.2)
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                  "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                  "variant:boolean:true"], check=False)

    def _start_speech(self):
        conf = self._path("speechd", "speechd.conf")
        self.said_path = self._path("said.txt")
        open(self.said_path, "w").close()
        with open(conf, "w") as out:
            out.write(SPEECHD_CONF.format(logs=self._path("speechd-log", "x")[:-2]))
        with open(self._path("speechd", "modules", "said.conf"), "w") as out:
            out.write(SAID_CONF.format(said=self.said_path))
        socket = self._path("speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.spawn(["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S", socket, "-C",
                    os.path.dirname(conf), "-P", self._path("speechd.pid")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("speech-dispatcher", lambda: os.path.exists(socket), seconds=20)

    def _start_orca(self):
        prefs = self._path("orca-prefs", "user-settings.conf")
        with open(prefs, "w") as out:
            out.write(ORCA_SETTINGS)
        self.orca_log = self._path("orca-debug.out")
        # Never --replace: that kills every Orca of this user, a developer's own
        # too. The private launcher neither sees other Orcas nor is seen by them.
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_private.py")
        self.orca = self.spawn(["/usr/bin/python3", launcher, "-u", os.path.dirname(prefs), "--debug-file",
                                self.orca_log], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca has started listening once it has announced itself.
        wait_for("the screen reader", lambda: self.said(), seconds=60, interval=0.2)

    def said(self):
        with open(self.said_path, encoding="utf-8", errors="replace") as log:
            return [line.rstrip("\n") for line in log if line.strip()]

    def sent(self):
        """Every utterance Orca has sent to speech, from its debug log (which
        the private launcher writes line by line)."""
        with open(self.orca_log, encoding="utf-8", errors="replace") as log:
            return re.findall(r" - SPEECH OUTPUT: '(.*)'\{", log.read())

    def keep_logs(self, folder):
        """Copies what was spoken and Orca's debug log to a folder (for a failed run)."""
        os.makedirs(folder, exist_ok=True)
        for path in (self.said_path, self.orca_log):
            if path and os.path.exists(path):
                shutil.copy(path, folder)
