#!/usr/bin/python3
"""The table as a screen reader hears it, over AT-SPI.

Starts a virtual X display, a session bus of its own (dbus-run-session) and on it the
accessibility bus, then the game program given as the argument, which plays a fixed deal to the
human's first turn. Reads the game's tree with pyatspi: the hand cards, an empty field slot, the
stock, a computer hand, the captured panels, the last play's line and the menus; then presses the
right arrow through the X server and waits for the reader to be told of the newly focused card,
and Enter, and waits for each half turn of the cycle to be told as it is made.

Exits 0 when all was heard, 1 on any fault (a game that never shows up over AT-SPI included),
77 (skipped) only when the machine has no AT-SPI at all. Every wait has its own time limit.

With --english the game speaks English: the same deal is heard in English words, and no name
or description anywhere in the tree holds Japanese but the language menu's 日本語.

  YAMAGARA_ATSPI_DUMP=1  prints the whole tree as it is read
"""

import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "YAMAGARA_ATSPI_INNER"
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# The fixed deal (seed 15, the first card of the dealer draw picked) at the human's first turn.
EXPECTED_HAND = [
    "紅葉に青短、10月、5点", "松のカス、1月、1点", "桜に幕、3月、20点", "牡丹に青短、6月、5点",
    "紅葉のカス、10月、1点", "桐のカス、12月、1点", "桜のカス、3月、1点",
]
EXPECTED_FIELD = [
    "萩に短冊、7月、5点", "紅葉のカス、10月、1点", "菖蒲に短冊、5月、5点", "菊のカス、9月、1点",
    "牡丹に蝶、6月、10点", "松に鶴、1月、20点", "空き", "空き", "空き", "空き", "空き", "空き",
]
# Heard anywhere in the table: the stock, the computer hands (喜多八 is the dealer and has
# played), the captured panels.
EXPECTED_NAMES = [
    "山札、残り20枚", "弥次朗兵衛の手札、伏せて7枚", "喜多八の手札、伏せて6枚",
    "人間の取り札なし", "弥次朗兵衛の取り札なし", "喜多八の取り札2枚: 梅に赤短、梅のカス",
]
MENUS = ["ゲーム", "オプション", "バージョン情報", "ヘルプ"]
GAME_MENU = ["新規ゲーム", "保存ゲーム再開", "終了"]
HELP_MENU = ["遊び方", "札の一覧", "役の進み", "対局の記録"]

# The same table in English.
ENGLISH = {
    "hand": [
        "Maple Blue Ribbon, month 10, worth 5", "Pine Chaff, month 1, worth 1",
        "Cherry Curtain, month 3, worth 20", "Peony Blue Ribbon, month 6, worth 5",
        "Maple Chaff, month 10, worth 1", "Paulownia Chaff, month 12, worth 1",
        "Cherry Chaff, month 3, worth 1",
    ],
    "field": [
        "Clover Ribbon, month 7, worth 5", "Maple Chaff, month 10, worth 1",
        "Iris Ribbon, month 5, worth 5", "Chrysanthemum Chaff, month 9, worth 1",
        "Peony Butterflies, month 6, worth 10", "Pine Crane, month 1, worth 20",
    ] + ["empty"] * 6,
    "names": [
        "Stock, 20 cards left", "Yajirobē's hand, 7 cards face down",
        "Kitahachi's hand, 6 cards face down", "You: no captured cards",
        "Yajirobē: no captured cards", "Kitahachi: 2 captured cards: Plum Red Poem Ribbon, Plum Chaff",
    ],
    "menus": ["Game", "Options", "About", "Help"],
    "items": ["New game", "Resume saved game", "Quit", "How to play", "Card chart",
              "Sets in reach", "Play log"],
    "hand card": "Your hand card %d",
    "field card": "Field card %d",
    "takable": ", takeable",
    "note": ", ",
    "last play": "The last play",
    "kitahachi draws": "Kitahachi: drew",
}
JAPANESE = {
    "hand": EXPECTED_HAND, "field": EXPECTED_FIELD, "names": EXPECTED_NAMES, "menus": MENUS,
    "items": GAME_MENU + HELP_MENU, "hand card": "人間の手札%d", "field card": "場札%d",
    "takable": "、取れる札",
    "note": "、",
    "last play": "直前の手",
    "kitahachi draws": "喜多八：山札から",
}
WORDS = JAPANESE
# Kana, kanji and the full-width forms; and the one Japanese word the English game keeps.
JAPANESE_TEXT = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")
KEPT_JAPANESE = {"日本語"}


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def skip(message):
    print("SKIP: " + message, flush=True)
    sys.exit(SKIP)


def wait_for(what, seconds, probe, pump=None):
    """Calls probe until it gives something true, pumping events in between; fails at the limit."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("gave up after %g s waiting for %s" % (seconds, what))
        if pump:
            pump(0.05)
        else:
            time.sleep(0.05)


# ---- the outer part: prerequisites, the display and the session bus ----


def missing_prerequisite():
    if not shutil.which("dbus-run-session"):
        return "dbus-run-session is not installed (Debian's dbus-daemon)"
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        return "at-spi-bus-launcher is not installed (Debian's at-spi2-core)"
    if not shutil.which("Xvfb"):
        return "Xvfb is not installed (Debian's xvfb)"
    probe = subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True)
    if probe.returncode != 0:
        return "%s cannot import pyatspi (Debian's python3-pyatspi)" % sys.executable
    return None


def read_line(fd, seconds):
    """One line from fd, or what came before the limit or the end. The writer is let finish its
    line: Xvfb stops when the newline after its display number cannot be written."""
    deadline = time.monotonic() + seconds
    line = b""
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(deadline - time.monotonic(), 0))
        chunk = os.read(fd, 64) if ready else b""
        if not chunk:
            break
        line += chunk
    return line.decode(errors="replace").strip()


def start_display(log):
    """An X server on a display number of its own, picked at random and asked for by name: the
    server takes that display's lock before it opens a socket, and one that finds it taken stops
    and is replaced by another."""
    picker = random.Random(os.getpid() ^ time.time_ns())
    for _ in range(20):
        number = picker.randrange(1000, 30000)
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", ":%d" % number, "-displayfd", str(write_end), "-screen", "0",
             "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        said = read_line(read_end, 20)
        os.close(read_end)
        if said == str(number):
            return xvfb, ":%d" % number
        xvfb.kill()
        xvfb.wait()
    fail("no X server could be started")


def outer(game, english):
    why = missing_prerequisite()
    if why:
        skip(why)
    log = tempfile.TemporaryFile()
    xvfb, display = start_display(log)
    # The bus and the registry daemon are started by the session bus on demand, with its
    # environment: they must see the display to turn generated key events into X events.
    env = dict(os.environ, DISPLAY=display)
    env[INNER] = "1"
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    # A session of its own, so that on a time-out the bus, the reader's side and the game all go.
    inner = subprocess.Popen(["dbus-run-session", "--", sys.executable, __file__, game] +
                             (["--english"] if english else []), env=env,
                             start_new_session=True)
    try:
        code = inner.wait(150)
    except subprocess.TimeoutExpired:
        print("FAIL: the check did not end within 150 s", flush=True)
        os.killpg(inner.pid, signal.SIGKILL)
        inner.wait()
        code = 1
    finally:
        # Terminated, not killed: the server removes its lock and socket on the way out.
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait()
    log.seek(0)
    said = log.read().decode(errors="replace").strip()
    if code != 0 and said:
        print("the X server %s said:\n%s" % (display, said))
    sys.exit(code)


# ---- the inner part, on the session bus: the game and its tree ----


class Game:
    def __init__(self, program, language):
        self.folder = tempfile.TemporaryDirectory(prefix="yamagara-atspi-")
        root = self.folder.name
        for sub in ("data", "config", "runtime"):
            os.mkdir(os.path.join(root, sub), 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_CONFIG_HOME=os.path.join(root, "config"),
                   XDG_RUNTIME_DIR=os.path.join(root, "runtime"))
        env.pop("QT_QPA_PLATFORMTHEME", None)
        self.process = subprocess.Popen([program, os.path.join(root, "data"), language], env=env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def wait_ready(self, seconds):
        deadline = time.monotonic() + seconds
        line = b""
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self.process.stdout], [], [], max(left, 0))
            if not ready:
                fail("the game did not reach the human's turn within %g s" % seconds)
            chunk = os.read(self.process.stdout.fileno(), 1)
            if not chunk:
                fail("the game ended before the human's turn (exit %s)" % self.process.wait(5))
            line += chunk
        if line.strip() != b"ready":
            fail("the game said %r" % line)

    def end(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.folder.cleanup()


def walk(node, depth=0, dump=False):
    """Every object under node, depth first, in the order the reader meets them."""
    if node is None:
        return
    if dump:
        print("%s%s %r %r" % ("  " * depth, node.getRoleName(), node.name, node.description))
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1, dump)


def check_tree(app):
    nodes = list(walk(app, dump=bool(os.environ.get("YAMAGARA_ATSPI_DUMP"))))

    def described(text):
        found = [n for n in nodes if n.description == text]
        if len(found) != 1:
            fail("%d objects described %r" % (len(found), text))
        return found[0]

    if WORDS is ENGLISH:
        for n in nodes:
            for text in (n.name, n.description):
                if text and text not in KEPT_JAPANESE and JAPANESE_TEXT.search(text):
                    fail("a %s reads %r in English" % (n.getRoleName(), text))
    hand_cards = [described(WORDS["hand card"] % (i + 1)) for i in range(7)]
    roles = set(n.getRoleName() for n in hand_cards)
    if roles != {"image"}:
        fail("the hand cards are %r, not images" % roles)
    hand = [n.name for n in hand_cards]
    if hand != WORDS["hand"]:
        fail("the hand reads %r, not %r" % (hand, WORDS["hand"]))
    field = field_slots(nodes)
    names = [n.name for n in field]
    if names != WORDS["field"]:
        fail("the field reads %r, not %r" % (names, WORDS["field"]))
    names = [n.name for n in nodes]
    for name in WORDS["names"]:
        if name not in names:
            fail("nothing reads %r" % name)
    # The line beside the field says what the last play did: 喜多八's draw of its opening turn.
    line = [n for n in nodes if n.description == WORDS["last play"]]
    if len(line) != 1 or not line[0].name.startswith(WORDS["kitahachi draws"]):
        fail("the last play's line reads %r" % [n.name for n in line])
    menu_bar = [n for n in nodes if n.getRoleName() == "menu bar"]
    if len(menu_bar) != 1:
        fail("%d menu bars" % len(menu_bar))
    bar = [menu_bar[0].getChildAtIndex(i).name for i in range(menu_bar[0].childCount)]
    if bar != WORDS["menus"]:
        fail("the menu bar reads %r" % bar)
    items = [n.name for n in walk(menu_bar[0]) if n.getRoleName() == "menu item"]
    for name in WORDS["items"]:
        if name not in items:
            fail("no menu item %r in %r" % (name, items))
    return hand, field


def field_slots(nodes):
    """The twelve field slots, by their descriptions ("場札3", "場札3、取れる札", or with what the
    last play did with the card between: "場札3、直前の手：…、取れる札")."""
    slots = []
    for i in range(12):
        own = WORDS["field card"] % (i + 1)
        found = [n for n in nodes
                 if n.description in (own, own + WORDS["takable"])
                 or n.description.startswith(own + WORDS["note"])]
        if len(found) != 1:
            fail("%d objects described as %s" % (len(found), own))
        slots.append(found[0])
    return slots


def takable(field):
    """The field slots (1 to 12) whose description says the hand card in question takes them."""
    return [i + 1 for i, n in enumerate(field) if n.description.endswith(WORDS["takable"])]


def inner(program):
    import pyatspi
    from gi.repository import GLib

    context = GLib.MainContext.default()

    # A tick that wakes the loop when no event comes, so that every wait sees its time limit.
    GLib.timeout_add(50, lambda: True)

    def pump(_seconds):
        context.iteration(True)

    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append((event.source.name, event.source.description))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    plays = []

    def on_name(event):
        # The event names the line; its name is read when the event comes, as a reader reads it.
        if event.source.description == WORDS["last play"]:
            plays.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    game = Game(program, "en" if WORDS is ENGLISH else "ja")
    try:
        game.wait_ready(60)

        def find_app():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == game.process.pid:
                    return app
            return None

        app = wait_for("the game on the accessibility bus", 20, find_app, pump)
        hand, field = check_tree(app)
        # The first hand card, 紅葉に青短, has the focus and would take 紅葉のカス.
        if takable(field) != [2]:
            fail("the field slots said to be taken are %r, not [2]" % takable(field))

        # The right arrow, through the X server as a keyboard would send it.
        del focused[:]
        pyatspi.Registry.generateKeyboardEvent(0xFF53, None, pyatspi.KEY_SYM)  # XK_Right
        heard = wait_for("the focus event of the second hand card", 10,
                         lambda: [f for f in focused if f[1] == WORDS["hand card"] % 2], pump)
        if heard[0][0] != hand[1]:
            fail("the focused card was announced as %r, not %r" % (heard[0][0], hand[1]))
        # 松のカス takes 松に鶴 and nothing else.
        wait_for("松に鶴 said to be taken", 10, lambda: takable(field) == [6], pump)

        # Enter plays 松のカス: the reader is told of the line at each half turn of the cycle as
        # it is made, the human's two and the two of each computer player (at display speed 0
        # they come at once, so that each is read as the line stands by then: 喜多八's draw).
        opening = [n for n in walk(app) if n.description == WORDS["last play"]][0].name
        del plays[:]
        pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # XK_Return
        wait_for("the six half turns of the cycle told", 10, lambda: len(plays) >= 6, pump)
        if not plays[-1].startswith(WORDS["kitahachi draws"]) or plays[-1] == opening:
            fail("the last play was told as %r (before the cycle: %r)" % (plays[-1], opening))
        print("heard: %s; focus moved to %s; %d plays told, the last %s" %
              (" / ".join(hand), heard[0][0], len(plays), plays[-1]))
    finally:
        pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
        game.end()


if __name__ == "__main__":
    arguments = [a for a in sys.argv[1:] if a != "--english"]
    english = len(arguments) != len(sys.argv) - 1
    if len(arguments) != 1:
        print("usage: atspi_check.py [--english] GAME-PROGRAM")
        sys.exit(2)
    if english:
        WORDS = ENGLISH
    if os.environ.get(INNER):
        inner(arguments[0])
    else:
        outer(arguments[0], english)
