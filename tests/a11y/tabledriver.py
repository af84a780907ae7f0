"""The game under Xvfb with the accessibility bus up, played by keys as a blind player plays it:
the status line, read over AT-SPI, tells whose move it is.

Run it from a private session bus (`in_private_bus`); pyatspi is imported only once the
accessibility bus answers, as it connects at import."""

import importlib.machinery
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# What the status line says, by language: the human is to move, the auction waits, the deal is over.
STATUS = {
    "hu": {"yours": ("Te következel", "Te kezdesz"), "auction": ("Licit:",), "over": ("véget ért",),
           "hint to pass": ("Tipp: passzolj",)},
    "en": {"yours": ("Your move", "You start"), "auction": ("Auction:",), "over": ("is over",),
           "hint to pass": ("Hint: pass",)},
}

def script(name):
    """One of the scripts beside this module (they have no .py), loaded as a module."""
    loader = importlib.machinery.SourceFileLoader(name.replace("-", "_"),
                                                  os.path.join(os.path.dirname(os.path.abspath(__file__)), name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
OWN_BUS = "KEBDA_A11Y_OUTER_BUS"


class Unavailable(Exception):
    """A program the run needs is not installed: the caller skips."""


def need(*programs):
    for program in programs:
        if shutil.which(program) is None:
            raise Unavailable(f"{program} is not installed")


def in_private_bus():
    """Runs the script again under a session bus of its own unless it already has one:
    the game, the bus launcher and the client must not meet the desktop's."""
    outer = os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")
    if OWN_BUS in os.environ and os.environ[OWN_BUS] != outer:
        return
    if shutil.which("dbus-run-session") is None:
        print("SKIP: dbus-run-session is not installed")
        sys.exit(SKIP)
    os.environ[OWN_BUS] = outer
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:])


def has(text, patterns):
    return any(p in text for p in patterns)


class Table:
    """Xvfb, the accessibility bus and the game, each in a process group of its own so that
    `close` takes down whatever they started."""

    def __init__(self, kebda, language):
        need("Xvfb")
        if not os.access(BUS_LAUNCHER, os.X_OK):
            raise Unavailable(f"{BUS_LAUNCHER} is not installed")
        self.kebda = os.path.abspath(kebda)
        self.language = language
        self.status_words = STATUS[language]
        self.work = tempfile.mkdtemp(prefix="kebda-a11y-")
        self.processes = []
        self.game = None
        self.window_id = None
        self.pyatspi = None
        self.bus_address = None
        self.window = None
        self.status_bar = None

    def spawn(self, argv, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(argv, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        self.processes = []
        if not os.environ.get("KEBDA_A11Y_KEEP"):
            shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def start_display(self):
        # Xvfb takes the first free display itself and names it: tests running side by side
        # cannot pick the same one. -noreset: a client leaving must not reset the server.
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as named:
            number = named.readline().strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = f":{number}"

    def start_bus(self):
        from gi.repository import Gio, GLib
        self.spawn([BUS_LAUNCHER, "--launch-immediately"])
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        # The launcher answers on the session bus once its bus runs.
        address = None
        deadline = time.monotonic() + 15
        while address is None:
            try:
                address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
            except GLib.Error as error:
                if time.monotonic() > deadline:
                    raise RuntimeError(f"the accessibility bus does not answer: {error.message}")
                time.sleep(0.1)
        # The registry starts on the first call to it.
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        try:
            bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties",
                          "Get", GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")), None,
                          Gio.DBusCallFlags.NONE, 30000, None)
        except GLib.Error as error:
            raise RuntimeError(f"the accessibility registry does not answer: {error.message}")
        finally:
            bus.close_sync(None)
        self.bus_address = address
        import pyatspi
        self.pyatspi = pyatspi

    def listened_events(self):
        """The events the clients of the accessibility bus have asked the registry for."""
        from gi.repository import Gio, GLib
        bus = Gio.DBusConnection.new_for_address_sync(
            self.bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        try:
            return bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                                 "GetRegisteredEvents", None, GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE,
                                 5000, None).unpack()[0]
        finally:
            bus.close_sync(None)

    def start_game(self, prepare=None):
        """Starts the game, or starts it again in the same folder (a deal left there goes on).
        `prepare`, given the folder, puts files there before the game starts."""
        config = os.path.join(self.work, "config", "Kebda")
        folder = os.path.join(self.work, "scores")
        os.makedirs(config, exist_ok=True)
        os.makedirs(folder, exist_ok=True)
        if prepare:
            prepare(folder)
        with open(os.path.join(config, "Kebda.conf"), "w") as conf:
            conf.write("[table]\npace=gyors\n")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                   LANGUAGE=self.language, LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        with open(os.path.join(self.work, "stderr.txt"), "w") as errors:
            self.game = self.spawn([self.kebda], cwd=folder, env=env, stderr=errors)
        self.wait_for(self._find_window, 20, pump=False)
        if self.window_id is None:
            raise RuntimeError(f"no game window appeared{self._game_said()}")
        # No window manager: keys go where the pointer is, and the window is active (which a
        # screen reader asks before it follows the focus) only once it is given the focus.
        subprocess.run(["xdotool", "mousemove", "--window", self.window_id, "300", "20"])
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id])
        self.wait_for(self._find_accessible, 20)
        if self.status_bar is None:
            raise RuntimeError("the game's window or its status line is not in the accessibility tree")

    def stop_game(self):
        """Ends the game as a crash or a power cut would, leaving its kept deal behind."""
        os.killpg(self.game.pid, signal.SIGKILL)
        self.game.wait()
        self.processes.remove(self.game)
        self.window, self.status_bar, self.window_id = None, None, None

    def click(self, accessible):
        """A mouse click in the middle of an accessible object."""
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"])
        self.pump(0.2)

    def find(self, role, name_prefix):
        """The first showing child of the window with that role whose name starts so."""
        for child in self.window:
            if child is None or child.getRole() != role:
                continue
            child.clearCache()
            if (child.name or "").startswith(name_prefix) and child.getState().contains(self.pyatspi.STATE_SHOWING):
                return child
        return None

    def notices(self):
        """The names of the announcements the status line holds now."""
        names = []
        for notice in self.status_bar:
            if notice is not None:
                notice.clearCache()
                names.append(notice.name or "")
        return names

    def _game_said(self):
        if self.game.poll() is None:
            return ""
        with open(os.path.join(self.work, "stderr.txt")) as said:
            return f" (the game ended with {self.game.returncode}: {said.read()[-2000:]})"

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                               capture_output=True, text=True).stdout.split()
        self.window_id = found[0] if found else None
        return self.window_id is not None or self.game.poll() is not None

    def _find_accessible(self):
        pyatspi = self.pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.get_process_id() != self.game.pid:
                continue
            for window in app:
                if window is None or window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
                    continue
                for child in window:
                    if child is not None and child.getRole() == pyatspi.ROLE_STATUS_BAR:
                        self.window, self.status_bar = window, child
                        return True
        return False

    def pump(self, seconds=0.0):
        """Delivers the AT-SPI events that came, for at least `seconds`."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        until = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= until:
                return
            time.sleep(0.005)

    def wait_for(self, condition, seconds, pump=True):
        until = time.monotonic() + seconds
        while True:
            if condition():
                return True
            if time.monotonic() >= until:
                return False
            if pump and self.pyatspi:
                self.pump(0.05)
            else:
                time.sleep(0.05)

    def key(self, *names):
        """Presses keys one by one, delivering events while xdotool runs."""
        for name in names:
            typing = subprocess.Popen(["xdotool", "key", name])
            while typing.poll() is None:
                self.pump(0.01)
            self.pump(0.05)

    def status(self):
        # The name as the game holds it now, not as an earlier call left it in the cache.
        try:
            self.status_bar.clearCache()
            return self.status_bar.name or ""
        except Exception:
            return ""

    def held_slots(self):
        """The hand slots that hold a card: the hand's items in order, an empty one unnamed."""
        role = self.pyatspi.ROLE_LIST_ITEM
        items = []
        for child in self.window:
            if child is not None and child.getRole() == self.pyatspi.ROLE_LIST:
                items += [item for item in child if item is not None and item.getRole() == role]
            elif child is not None and child.getRole() == role:
                items.append(child)
        held = []
        for slot, item in enumerate(items, start=1):
            item.clearCache()
            if item.name:
                held.append(slot)
        return held

    def is_over(self, text):
        return has(text, self.status_words["over"])

    def is_yours(self, text):
        return has(text, self.status_words["yours"]) and not self.is_over(text)

    def settles(self, before, seconds):
        """Waits until the status differs from `before`; false when it did not in time."""
        return self.wait_for(lambda: self.status() != before, seconds)


def try_refusal(table):
    """Puts hand cards on piles in turn until a pile keeps the status as it was, a refusal;
    true when one did."""
    for slot in table.held_slots():
        for pile in range(1, 5):
            before = table.status()
            if not table.is_yours(before):
                return False
            table.key(str(slot), f"shift+{pile}")
            if not table.settles(before, 0.6):
                return True
    return False


def play_card_by_space(table, timeout=30):
    """Waits for seat 1's move, passing or declining on the way, and plays the hint's card with
    Space; true when a card left the hand."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        text = table.status()
        if table.is_over(text):
            return False
        if has(text, table.status_words["auction"]):
            table.key("p")
            table.settles(text, 1.5)
        elif table.is_yours(text):
            held = len(table.held_slots())
            table.key("h")
            table.pump(0.2)
            table.key("space")
            table.settles(text, 1.5)
            if len(table.held_slots()) < held:
                return True
            table.key("p")
            table.settles(text, 1.5)
        else:
            table.pump(0.1)
    return False


def play_deal(table, timeout=120, provoke_refusal=True, sell_start=False, new_deal=True):
    """F2 (unless new_deal is false: a deal already on the table), then the deal by keys to its
    end; true when the status line says it is over. With sell_start, a start of seat 1's own
    goes to the best offer (E does nothing without one)."""
    deadline = time.monotonic() + timeout
    if new_deal:
        table.key("F2")
    table.wait_for(lambda: not table.is_over(table.status()), 5)
    if sell_start:
        table.pump(0.5)
        table.key("e")
        table.pump(0.5)
    # A few turns at most go to provoking a refusal; the deal must go on whatever comes.
    refusal_tries = 3 if provoke_refusal else 0
    while time.monotonic() < deadline:
        text = table.status()
        if table.is_over(text):
            return True
        if has(text, table.status_words["auction"]):
            table.key("p")
            table.settles(text, 1.5)
        elif table.is_yours(text):
            first = has(text, table.status_words["yours"][1:])
            if refusal_tries and not first:
                refusal_tries = 0 if try_refusal(table) else refusal_tries - 1
                continue
            heard = table.notices()
            table.key("h")
            table.pump(0.2)
            # As a player who heard the hint: a pass is a pass, not a card tried first. The
            # notices are a ring: the hint is the one that changed.
            hint = [now for now, before in zip(table.notices(), heard) if now != before]
            if not any(has(notice, table.status_words["hint to pass"]) for notice in hint):
                table.key("Return")
                if table.settles(text, 1.5) and not table.is_yours(table.status()):
                    continue
            table.key("p")
            if table.settles(text, 1.5) and not table.is_yours(table.status()):
                continue
            # Neither the hint's card nor a pass: any card that goes.
            for slot in table.held_slots():
                table.key(str(slot), "Return")
                if table.settles(text, 0.5):
                    break
        else:
            table.pump(0.1)
    return False
