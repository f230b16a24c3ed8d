"""The program driven as a screen reader's user drives it: through AT-SPI only, by names and actions.

Run by atspi.sh inside a session bus, the AT-SPI bus and an X server of its own, with the program
already started. Finds the windows and buttons by their accessible names, presses them through
their actions, writes fields through their editable text and reads labels, the chart's description
and the text views back. Ends the program through the menu's exit and the question's OK.

Usage: atspi_walk.py <asset folder of the program>
"""

import datetime
import math
import sys
import time

import pyatspi

ASSETS = sys.argv[1]
FAILURES = 0
WAIT = 20  # seconds any one thing may take to appear


class Stop(Exception):
    """A step the rest of the walk depends on failed."""


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


def check(what, ok):
    global FAILURES
    if ok:
        log(f"ok: {what}")
    else:
        FAILURES += 1
        log(f"FAIL: {what}")
    return ok


def require(what, value):
    """A check whose failure ends the walk; returns the value checked."""
    if not check(what, bool(value)):
        raise Stop(what)
    return value


def wait_for(find, seconds=WAIT):
    """Polls `find` until it returns something true; None when the time is up."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:  # an object that went away while it was looked at
            found = None
        if found:
            return found
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.1)


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def role(node):
    return node.getRoleName()


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def the_program():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if app.name == "tiravel"), None)


def window(app, name):
    """The shown top-level window of that name (a frame or window to AT-SPI)."""
    return next((w for w in children(app) if w.name == name and role(w) in ("frame", "window") and showing(w)), None)


def find(root, name, roles=None):
    """The first shown object of that name (and of one of those roles) below root."""
    return next((n for n in descendants(root)
                 if n.name == name and (roles is None or role(n) in roles) and showing(n)), None)


def press_index(node):
    """The index of the object's press (or, for a check box, toggle) action; None when it has none."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None
    names = [action.getName(i).lower() for i in range(action.nActions)]
    return next((i for i, n in enumerate(names) if n in ("press", "toggle")), None)


def press(node):
    index = press_index(node)
    return index is not None and node.queryAction().doAction(index)


def gone(node):
    try:
        states = node.getState()
        return states.contains(pyatspi.STATE_DEFUNCT) or not states.contains(pyatspi.STATE_SHOWING)
    except Exception:
        return True


def press_button(root, name, roles=("push button",)):
    button = require(f"«{name}» is a {' or '.join(roles)} there", wait_for(lambda: find(root, name, roles)))
    require(f"«{name}» presses", press(button))
    return button


def wait_window(app, name):
    return require(f"the window «{name}» shows", wait_for(lambda: window(app, name)))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def write(root, name, value):
    field = require(f"field «{name}»", wait_for(lambda: find(root, name, ("text", "spin button"))))
    editable = field.queryEditableText()
    require(f"«{value}» written into «{name}»", editable.setTextContents(value))
    check(f"«{name}» reads «{value}» back", wait_for(lambda: text_of(field) == value, 5))
    return field


def cp1251_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1251").splitlines()


def answer_box(app, text, button="OK"):
    """Waits for a message box saying `text` and presses its button."""
    def box():
        for alert in children(app):
            if role(alert) == "alert" and showing(alert):
                if any(role(n) == "label" and n.name == text for n in descendants(alert)):
                    return alert
        return None
    alert = require(f"a box says «{text}»", wait_for(box))
    press_button(alert, button)
    require(f"the box «{text}» goes", wait_for(lambda: gone(alert), 10))


def percent(value):
    """Whole percent, halves away from zero, with a true minus sign as the program writes them."""
    whole = math.floor(abs(value) * 100 + 0.5)
    return ("\u2212" if value < 0 and whole else "") + str(whole) + "\u00a0%"


def days_word(count):
    n = abs(count)
    if 11 <= n % 100 <= 14:
        return "дней"
    return {1: "день", 2: "дня", 3: "дня", 4: "дня"}.get(n % 10, "дней")


def chart_description(days, shown):
    cycles = [("Физический", 11.5), ("Эмоциональный", 14), ("Интеллектуальный", 16.5), ("Интуитивный", 19)]
    parts = [f"{name}: {percent(math.sin(days * math.pi / half))}" for name, half in cycles if name in shown]
    return f"День {days}: " + ", ".join(parts)


def walk():
    app = require("the program is on the AT-SPI bus", wait_for(the_program, 30))
    require("the splash is the window «Тиравель — заставка»",
            wait_for(lambda: any(w.name == "Тиравель — заставка" and role(w) == "frame" for w in children(app))))
    launcher = wait_window(app, "Тиравель — запуск")
    # The launcher takes no click while it fades in; nor does it take a press.
    opener = require("«Открыть меню» becomes pressable after the fade", wait_for(
        lambda: next((b for b in descendants(launcher) if b.name == "Открыть меню" and role(b) == "push button"
                      and b.getState().contains(pyatspi.STATE_SENSITIVE) and showing(b)), None), 30))
    require("«Открыть меню» presses", press(opener))
    menu = wait_window(app, "Тиравель — меню")
    for item in ("Совместимость", "Значение имени", "Биоритмы", "О программе", "Настройки", "Выход",
                 "Свернуть", "Закрыть программу"):
        button = wait_for(lambda: find(menu, item, ("push button",)), 5)
        check(f"the menu item «{item}» is a push button with a press action",
              button is not None and press_index(button) is not None)

    # Name page: the short meaning and the full text.
    press_button(menu, "Значение имени")
    workspace = wait_window(app, "Тиравель — значение имени")
    check("the menu is hidden meanwhile", wait_for(lambda: window(app, "Тиравель — меню") is None, 5))
    tabs = {name: wait_for(lambda name=name: find(workspace, name, ("page tab",)), 5)
            for name in ("Страница биоритмов", "Страница значения имени", "Страница совместимости")}
    require("the workspace's three tabs are page tabs", all(tabs.values()))
    check("the name page's tab is the selected one",
          [t.getState().contains(pyatspi.STATE_SELECTED) for t in tabs.values()] == [False, True, False])

    name = "Адам"
    meaning = next(line.split("=", 1)[1] for line in cp1251_lines(f"{ASSETS}/имя.txt") if line.startswith(name + "="))
    field = write(workspace, "Введите имя", name)
    page = field.parent

    def meaning_shown():
        labels = [n.name for n in children(page) if role(n) == "label"]
        return any(a + b == f" {meaning} " for a, b in zip(labels, labels[1:] + [""]))
    check(f"the short meaning «{meaning}» is read from the labels beside the name", wait_for(meaning_shown, 10))

    press_button(workspace, "Полное значение имени")
    view = require("the full text is a text view", wait_for(lambda: find(workspace, "Полное значение имени", ("text",))))
    first_line = cp1251_lines(f"{ASSETS}/имя/{name}.txt")[0].strip()
    shown = wait_for(lambda: text_of(view), 10) or ""
    check(f"its first line reads «{first_line}» (read «{shown.splitlines()[0] if shown else ''}»)",
          shown.splitlines()[:1] == [first_line])
    check("and more text follows", len(shown) > 200)

    # Biorhythm page: the day count and the chart in words.
    press_button(workspace, "Страница биоритмов", ("page tab",))
    workspace = wait_window(app, "Тиравель — биоритмы")
    check("its tab is now the selected one", wait_for(
        lambda: [t.getState().contains(pyatspi.STATE_SELECTED) for t in tabs.values()] == [True, False, False], 5))
    birth = datetime.date(2000, 1, 1)
    days = (datetime.date.today() - birth).days
    write(workspace, "Дата рождения", birth.strftime("%d.%m.%Y"))
    sentence = f"Прошло {days} {days_word(days)} с момента рождения"
    check(f"«{sentence}» is read", wait_for(lambda: find(workspace, sentence, ("label",)), 10))
    chart = require("the chart is «График биоритмов»", wait_for(lambda: find(workspace, "График биоритмов")))
    everything = ["Физический", "Эмоциональный", "Интеллектуальный", "Интуитивный"]
    expected = chart_description(days, everything)
    check(f"its description says «{expected}»", wait_for(lambda: chart.description == expected, 10))
    press_button(workspace, "Эмоциональный", ("check box",))
    expected = chart_description(days, [c for c in everything if c != "Эмоциональный"])
    check(f"without the emotional curve it says «{expected}» (says «{chart.description}»)",
          wait_for(lambda: chart.description == expected, 10))

    # Compatibility page: the boxes for missing names, both forecasts.
    press_button(workspace, "Страница совместимости", ("page tab",))
    workspace = wait_window(app, "Тиравель — совместимость")
    forecasts = {line.split("=", 1)[1].strip() for line in cp1251_lines(f"{ASSETS}/прогноз.txt") if "=" in line}
    press_button(workspace, "Совместимость по Фэн-Шуй")
    forecast = require("the forecast is a text view", wait_for(lambda: find(workspace, "Прогноз совместимости", ("text",))))
    def a_forecast():
        text = text_of(forecast).strip()
        return text and text in forecasts
    check("the Feng-Shui forecast is read from it", wait_for(a_forecast, 10))
    press_button(workspace, "Числовая совместимость")
    for missing in ("свою фамилию", "свое отчество", "фамилию партнера", "имя партнера", "отчество партнера"):
        answer_box(app, f"Вы забыли ввести {missing}")
    for field_name, value in (("Ваша фамилия", "Иванов"), ("Ваше отчество", "Петрович"),
                              ("Фамилия партнера", "Петрова"), ("Имя партнера", "Мария"),
                              ("Отчество партнера", "Ивановна")):
        write(workspace, field_name, value)
    check("the own first name came from the name page",
          wait_for(lambda: text_of(find(workspace, "Ваше имя", ("text",))) == name, 5))
    # The view collapses when a name changes and opens again with the new forecast.
    height = lambda: forecast.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
    check("the forecast view has collapsed", wait_for(lambda: height() == 0, 5))
    press_button(workspace, "Числовая совместимость")
    check("the numerological forecast is read from the view, open again",
          wait_for(lambda: height() > 0 and a_forecast(), 10))

    press_button(workspace, "Закрыть")
    launcher = wait_window(app, "Тиравель — запуск")

    # The about and settings windows, then the exit.
    for item, title in (("О программе", "Тиравель — о программе"), ("Настройки", "Тиравель — настройки")):
        press_button(launcher, "Открыть меню")
        press_button(wait_window(app, "Тиравель — меню"), item)
        press_button(wait_window(app, title), "Закрыть")
        launcher = wait_window(app, "Тиравель — запуск")
    press_button(launcher, "Открыть меню")
    press_button(wait_window(app, "Тиравель — меню"), "Выход")
    answer_box(app, "Are you sure?")


def main():
    try:
        walk()
    except Stop:
        pass
    if FAILURES:
        log(f"{FAILURES} AT-SPI check(s) failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
