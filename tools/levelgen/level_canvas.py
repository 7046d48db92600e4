"""The level canvas: one template (resources/UI/LevelCanvas.json) that every level scene holds. It
carries the level UI manager with every layer it switches, laid out at the 1080x1920 reference
and readable in a 540x960 window:

- top band: coin and oil bars with their counters, the header (child 0 the enemies counter, child
  1 the health bar with the low-health warning), the options button;
- lower part: the shoot button, the pause button, the bullets strip, the drones strip, the reload bar;
- over the aiming view: the hint, the crosshair, the helicopter's aim marker, the arrow container,
  the scope with its damage corners and exit button, the special scope with its charge bar and
  blink row, the coin and oil fly-out;
- layers and pop-ups: lobby ("TapToStart" and the level's title), the reward screens (the plain
  one on every win field for now), the defeat screens, options, pause, rate-us, no-internet.

make_levels.py calls template() and writes it.
"""

import make_levels as base

ROOT = "LevelCanvas"
CENTRE = (0.5, 0.5)
WHITE = (1, 1, 1)
DARK = (0.07, 0.08, 0.07)
GOLD = (0.98, 0.8, 0.22)
RED = (0.82, 0.16, 0.12)
GREEN = (0.3, 0.75, 0.3)
OIL = (0.45, 0.63, 0.88)  # the oil barrel icon: steel blue, clear on the dark panels


def rect(anchor_min, anchor_max, pivot, size, position):
    def xy(v):
        return {"x": v[0], "y": v[1]}
    return {"type": "RectTransform", "fields": {"anchorMin": xy(anchor_min), "anchorMax": xy(anchor_max), "pivot": xy(pivot),
                                                "sizeDelta": xy(size), "anchoredPosition": xy(position)}}


def at(anchor, size, position, pivot=None):
    return rect(anchor, anchor, pivot or anchor, size, position)


FULL = rect((0, 0), (1, 1), CENTRE, (0, 0), (0, 0))


def obj(name, components=None, children=None, active=True):
    entry = {"name": name, "components": components or [{"type": "RectTransform"}]}
    if children:
        entry["children"] = children
    if not active:
        entry["active"] = False
    return entry


def image(rgb, alpha=1.0, raycast=False, extra=None):
    fields = {"color": base.colour(rgb, alpha), "raycastTarget": raycast}
    fields.update(extra or {})
    return {"type": "Image", "fields": fields}


def panel(name, rgb, alpha, rect_, children=None, active=True, raycast=False, extra=None):
    return obj(name, [rect_, image(rgb, alpha, raycast)] + (extra or []), children, active)


def text(name, value, size, rect_, rgb=WHITE, alignment=4):
    return obj(name, [rect_, {"type": "Text", "fields": {
        "text": value, "font": base.FONT, "fontSize": size, "alignment": alignment, "color": base.colour(rgb),
        "raycastTarget": False}}])


def button(name, caption, rect_, operation, rgb=(0.2, 0.45, 0.75), size=48, active=True):
    return obj(name, [rect_, image(rgb, 0.95, True),
                      {"type": "Button", "fields": {"persistentCalls": [{"target": ROOT, "operation": operation}]}}],
               [text("Text", caption, size, FULL)], active)


def popup(name, title, height, rows, active=False, window_extra=None):
    """A dimmed screen that takes every tap, with a window of rows in its middle (the title is the
    window's child 0, the rows follow)."""
    window = panel("Window", (0.13, 0.15, 0.13), 0.97, at(CENTRE, (820, height), (0, 0)),
                   [text("Title", title, 64, rect((0, 1), (1, 1), (0.5, 1), (0, 120), (0, -20)), GOLD)] + rows,
                   extra=window_extra)
    return obj(name, [FULL, image((0, 0, 0), 0.6, True)], [window], active)


def row(index):
    """The rect of a row in a pop-up window, 130 units apart from the title down."""
    return at((0.5, 1), (700, 110), (0, -170 - index * 130), (0.5, 1))


def top_band():
    coin = panel("Money Bar", DARK, 0.8, at((0, 1), (300, 90), (40, -50), (0, 1)), [
        panel("Icon", GOLD, 1, at((0, 0.5), (60, 60), (16, 0), (0, 0.5))),
        text("Text", "0", 52, rect((0, 0), (1, 1), CENTRE, (-90, 0), (40, 0)), alignment=5)])
    oil = panel("Oil Bar", DARK, 0.8, at((0, 1), (300, 90), (40, -150), (0, 1)), [
        panel("Icon", OIL, 1, at((0, 0.5), (50, 64), (21, 0), (0, 0.5))),
        text("Text", "0", 52, rect((0, 0), (1, 1), CENTRE, (-90, 0), (40, 0)), alignment=5)])
    enemies = panel("Enemies", DARK, 0.8, at((0.5, 1), (360, 100), (0, -40), (0.5, 1)), [
        text("Label", "ENEMIES", 34, rect((0, 0.5), (0.5, 0.5), CENTRE, (0, 80), (20, 0)), (0.9, 0.9, 0.8)),
        text("Count", "0/0", 60, rect((0.5, 0), (1, 1), CENTRE, (0, 0), (0, 0)))])
    warning = obj("Last HP", [at((0.5, 0), (600, 60), (0, -10), (0.5, 1))], [
        obj("Warning", [FULL, image(RED, 0.9), {"type": "Animation", "fields": {
            "clips": ["UI/Clips/health"], "playAutomatically": False}}],
            [text("Text", "LOW HEALTH", 40, FULL)])], active=False)
    health = obj("Health Bar", [at((0.5, 1), (600, 44), (0, -160), (0.5, 1)), image((0.1, 0.1, 0.1), 0.85),
                                {"type": "HealthBarBeh", "fields": {"fillImg": f"{ROOT}/Header/Health Bar/Fill",
                                                                    "slowFillImg": f"{ROOT}/Header/Health Bar/Slow Fill"}}],
                 # Both fills are sized from the left: the bar's own tween narrows them, the level HUD fills them.
                 [obj("Slow Fill", [at((0, 0.5), (588, 32), (6, 0)),
                                    image((1.0, 0.6, 0.1), 1, extra={"type": 2, "fillMethod": 0, "fillOrigin": 0})]),
                  obj("Fill", [at((0, 0.5), (588, 32), (6, 0)),
                               image(GREEN, 1, extra={"type": 2, "fillMethod": 0, "fillOrigin": 0})]),
                  warning])
    header = obj("Header", [FULL], [enemies, health], active=False)
    options = button("Options Button", "MENU", at((1, 1), (170, 110), (-40, -50)), "ShowOptions", (0.25, 0.28, 0.25), 40)
    return [coin, oil, header, options]


def lower_part():
    shoot = obj("Shoot Button", [at((0.5, 0), (320, 320), (0, 110), (0.5, 0)), image(RED, 0.9, True),
                                 {"type": "ButtonToShotUI"}],
                [text("Text", "FIRE", 72, FULL)])
    pause = button("Pause Button", "II", at((0, 0), (150, 150), (50, 60)), "ShowReload", (0.25, 0.28, 0.25), 60, active=False)
    strip = panel("Bullets", GOLD, 1, at((1, 0), (300, 56), (-20, 10)))
    magazine = panel("Magazine", DARK, 0.7, at((1, 0), (400, 76), (-50, 60)), [
        text("Label", "AMMO", 34, rect((0, 1), (1, 1), (0.5, 0), (0, 50), (0, 4))), strip])
    drones = panel("Drones", DARK, 0.7, at((1, 0), (400, 76), (-50, 180)), [
        text("Label", "DRONES", 34, rect((0, 1), (1, 1), (0.5, 0), (0, 50), (0, 4))),
        panel("Strip", (0.6, 0.85, 1.0), 1, at((1, 0), (132, 56), (-20, 10)))], active=False)
    fill = obj("Fill", [rect((0, 0), (1, 1), CENTRE, (-16, -16), (0, 0)),
                        image((0.95, 0.75, 0.2), 1, extra={"type": 2, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0.0})])
    reload_bar = panel("Reload Bar", DARK, 0.85, at((0.5, 0), (640, 64), (0, 560)),
                       [text("Label", "RELOADING", 40, rect((0, 1), (1, 1), (0.5, 0), (0, 60), (0, 6))), fill], active=False)
    return [shoot, pause, magazine, drones, reload_bar]


def crosshair(name, rgb, alpha, length, width, active=True, gap=0):
    bars = [panel("H", rgb, alpha, at(CENTRE, (length, width), (0, 0))),
            panel("V", rgb, alpha, at(CENTRE, (width, length), (0, 0)))]
    if gap:
        bars.append(panel("Dot", rgb, alpha, at(CENTRE, (gap, gap), (0, 0))))
    return obj(name, [at(CENTRE, (length, length), (0, 0))], bars, active)


WINDOW = 960  # canvas units: the scope's square window


def scope_layer():
    """Dark bands round a square window, a reticle with range ticks, the four damage corners under
    "Hit_bars" (1 left top, 2 right top, 3 left down, 4 right down) and the exit button."""
    half = WINDOW / 2
    bands = [panel("Top", DARK, 0.9, rect((0, 0.5), (1, 1), (0.5, 0), (0, 0), (0, half))),
             panel("Bottom", DARK, 0.9, rect((0, 0), (1, 0.5), (0.5, 1), (0, 0), (0, -half))),
             panel("Left", DARK, 0.9, rect((0, 0.5), (0.5, 0.5), (1, 0.5), (0, WINDOW), (-half, 0))),
             panel("Right", DARK, 0.9, rect((0.5, 0.5), (1, 0.5), (0, 0.5), (0, WINDOW), (half, 0)))]
    ticks = [panel(f"Tick {i + 1}", (0.05, 0.05, 0.05), 0.85, at(CENTRE, (36, 4), (0, -y))) for i, y in enumerate([60, 120, 180, 240])]
    reticle = crosshair("Reticle", (0.05, 0.05, 0.05), 0.85, WINDOW, 4, gap=14)
    reticle["children"].extend(ticks)
    corners = [panel(str(i + 1), RED, 0.0, at(anchor, (260, 260), (0, 0)), active=False)
               for i, anchor in enumerate([(0, 1), (1, 1), (0, 0), (1, 0)])]
    exit_button = button("Exit", "COVER", at((0, 0), (300, 140), (60, 220)), "ExitButtonSkope", (0.55, 0.16, 0.12), 54)
    return obj("Scope", [FULL, {"type": "CanvasGroup", "fields": {"alpha": 0.0}}],
               bands + [reticle, obj("Hit_bars", [FULL], corners), exit_button], active=False)


def special_scope():
    cells = [panel(f"Cell {i + 1}", WHITE, 1, at((0, 0.5), (70, 30), (10 + i * 80, 0), (0, 0.5))) for i in range(4)]
    blinks = [panel(f"Blink {i + 1}", GOLD, 0.9, at((0, 0.5), (30, 30), (30 + i * 80, 0), (0, 0.5))) for i in range(4)]
    return obj("Special Scope", [at((0.5, 0), (340, 120), (0, 700)), {"type": "CanvasGroup", "fields": {"alpha": 0.0}}], [
        text("Label", "SPECIAL", 34, rect((0, 1), (1, 1), (0.5, 1), (0, 40), (0, 0)), GOLD),
        obj("Charge Bar", [at((0, 0), (340, 40), (0, 10), (0, 0))], cells),
        obj("Blink", [at((0, 0), (340, 40), (0, 50), (0, 0))], blinks, active=False)], active=False)


def hint_layer():
    return panel("Hint", (0.05, 0.05, 0.05), 0.45, rect((0, 0.5), (1, 0.5), CENTRE, (-120, 150), (0, 330)),
                 [text("Text", "Hold FIRE to peek out, drag to aim, release to fire", 44, rect((0, 0), (1, 1), CENTRE, (-60, 0), (0, 0)),
                       (1.0, 0.95, 0.7))])


def lobby():
    return obj("Lobby", [FULL], [
        text("Title", "LEVEL 1", 96, at((0.5, 1), (900, 140), (0, -330), (0.5, 1)), GOLD),
        text("TapToStart", "TAP FIRE TO START", 64, at((0.5, 0), (1000, 110), (0, 560)))], active=False)


def reward_row(name, rgb, icon_size, y, value):
    """A reward row of a reward window: the icon (a fly-out start) and the amount beside it."""
    return panel(name, DARK, 0.85, at((0.5, 1), (560, 130), (0, y), (0.5, 1)), [
        panel("Icon", rgb, 1, at((0, 0.5), icon_size, (30, 0), (0, 0.5))),
        text("Text", value, 80, rect((0, 0), (1, 1), CENTRE, (-150, 0), (60, 0)), alignment=5)])


def win_standart(name):
    """The plain reward screen: the level, its coin and oil rewards and the next button; the coins
    fly to the coin counter and the oil to the oil bar."""
    path = f"{ROOT}/{name}"
    oil = reward_row("Oil Reward", OIL, (70, 90), -520, "0")
    oil["active"] = False
    window = panel("Window", (0.1, 0.11, 0.1), 0.95, at(CENTRE, (860, 1000), (0, 60)), [
        text("Title", "VICTORY", 110, at((0.5, 1), (840, 150), (0, -40), (0.5, 1)), GOLD),
        text("Level", "LEVEL 1", 72, at((0.5, 1), (840, 110), (0, -200), (0.5, 1))),
        reward_row("Coin Reward", GOLD, (90, 90), -360, "0"), oil,
        obj("Next Button", [at((0.5, 0), (480, 160), (0, 60)), image((0.2, 0.5, 0.25), 0.95, True),
                            {"type": "Button", "fields": {"persistentCalls": [{"target": path, "operation": "NextButton"}]}}],
            [text("Text", "NEXT", 72, FULL)])])
    w = f"{path}/Window"
    screen = {"type": "WinStandart", "fields": {
        "levelText": f"{w}/Level", "rewardText": f"{w}/Coin Reward/Text", "rewardOilText": f"{w}/Oil Reward/Text",
        "nextButton": f"{w}/Next Button", "moneyStart": f"{w}/Coin Reward/Icon", "moneyEnd": f"{ROOT}/Money Bar/Icon",
        "oilStartPos": f"{w}/Oil Reward/Icon", "oilEndPos": f"{ROOT}/Oil Bar/Icon"}}
    return obj(name, [FULL, image((0, 0, 0), 0.45, True), {"type": "CanvasGroup"}, screen], [window], active=False)


def win_bonus(name):
    """The multiplier screen: the wheel of the zones x2 .. x5 under the swinging arrow, the ad
    button with the amount it offers, its "ad not ready" mark (child 3) and its ad check, the
    "IS ENOUGH" button that pops in, and the coin and oil rows."""
    import math
    path = f"{ROOT}/{name}"
    w = f"{path}/Window"
    radius = 250
    zones = []
    for label, angle, rgb in (("x2", 71, (0.3, 0.6, 0.9)), ("x3", 23, GREEN), ("x4", -28, (0.95, 0.6, 0.15)),
                              ("x5", -71, RED)):
        rad = math.radians(angle)
        zones.append(panel("Zone " + label, rgb, 0.95, at((0.5, 0), (150, 100), (round(-math.sin(rad) * radius),
                                                                                 round(math.cos(rad) * radius)), CENTRE),
                           [text("Text", label, 64, FULL)]))
    arrow = obj("Arrow", [at((0.5, 0), (24, 210), (0, 0), (0.5, 0)), image(WHITE, 1)],
                [panel("Tip", GOLD, 1, at((0.5, 1), (48, 48), (0, 0), CENTRE))])
    wheel = obj("Wheel", [at((0.5, 1), (760, 360), (0, -580), (0.5, 0))],
                zones + [arrow, panel("Hub", GOLD, 1, at((0.5, 0), (64, 64), (0, 0), CENTRE))])
    ads = obj("Ads Button", [at((0.5, 1), (620, 170), (0, -640), (0.5, 1)), image((0.2, 0.5, 0.25), 0.95, True),
                             {"type": "Button", "fields": {"persistentCalls": [{"target": path, "operation": "GetMoreMoneyAds"}]}},
                             {"type": "AdsCheck", "fields": {"online": f"{w}/Ads Button/Icon", "offline": f"{w}/Ads Button/Not Ready"}}],
              [text("Amount", "+0", 72, rect((0, 0), (1, 1), CENTRE, (-180, 0), (70, 12))),
               text("Label", "WATCH AD", 36, rect((0, 0), (1, 0), (0.5, 0), (-180, 50), (70, 6)), (0.9, 0.95, 0.9)),
               panel("Icon", WHITE, 1, at((0, 0.5), (110, 110), (30, 0), (0, 0.5)), [text("Text", "AD", 48, FULL, DARK)]),
               panel("Not Ready", (0.15, 0.15, 0.15), 0.9, FULL, [text("Text", "AD NOT READY", 48, FULL, (0.8, 0.8, 0.8))],
                     active=False)])
    enough = obj("Enough Button", [at((0.5, 1), (560, 120), (0, -840), (0.5, 1)), image((0.25, 0.28, 0.25), 0.95, True),
                                   {"type": "Button", "fields": {"persistentCalls": [{"target": path, "operation": "ClaimMoney"}]}}],
                 [text("Text", "IS ENOUGH", 48, FULL)])
    oil = reward_row("Oil Reward", OIL, (70, 90), -1000, "0")
    oil["active"] = False
    window = panel("Window", (0.1, 0.11, 0.1), 0.95, at(CENTRE, (900, 1180), (0, 40)), [
        text("Title", "LEVEL 1", 96, at((0.5, 1), (840, 130), (0, -30), (0.5, 1)), GOLD),
        reward_row("Coin Reward", GOLD, (90, 90), -170, "0"), wheel, ads, enough, oil, obj("Money Layer", [FULL])])
    coin_text = f"{w}/Coin Reward/Text"
    screen = {"type": "VictoryUITank", "fields": {
        "winText": f"{w}/Title", "rewardText": coin_text, "moneyText": coin_text, "arrowContainer": f"{w}/Wheel/Arrow",
        "moneyOnAdsButton": f"{w}/Ads Button/Amount", "adsButton": f"{w}/Ads Button", "enoughButton": f"{w}/Enough Button",
        "coinStartPoint": f"{w}/Coin Reward/Icon", "coinStartPointAds": f"{w}/Ads Button/Icon",
        "coinCollectPoint": f"{ROOT}/Money Bar/Icon", "rewardOilText": f"{w}/Oil Reward/Text",
        "oilStartPos": f"{w}/Oil Reward/Icon", "oilEndPos": f"{ROOT}/Oil Bar/Icon", "moneyLayer": f"{w}/Money Layer"}}
    return obj(name, [FULL, image((0, 0, 0), 0.45, True), {"type": "CanvasGroup"}, screen], [window], active=False)


def money_coin():
    """The single coin the multiplier screen can send by hand (resources UI/Money): a gold disc
    that curves from a random start direction to its collect point and pays its weight there."""
    def curve(start, end):
        return [{"time": 0, "value": start}, {"time": 1, "value": end}]
    mover = {"type": "MoneyMove", "fields": {"speed": 900, "duration": 1, "coinWeight": 10,
                                             "directionChange": curve(0.02, 0.35), "speedChange": curve(1.0, 1.6)}}
    return {"type": "Template", "root": obj("Money", [at(CENTRE, (60, 60), (0, 0)), image(GOLD, 1), mover])}


def op_button(name, caption, rect_, target, operation, rgb, size, active=True):
    return obj(name, [rect_, image(rgb, 0.95, True),
                      {"type": "Button", "fields": {"persistentCalls": [{"target": target, "operation": operation}]}}],
               [text("Text", caption, size, FULL)], active)


def defeat_screen(name, title, drone):
    """A defeat screen: the coin counter, the continue for an ad (the small button pops in; the tank
    screen also has the big one and the countdown ring with its number), the consolation row and
    the restart button that comes in late."""
    path = f"{ROOT}/{name}"
    w = f"{path}/Window"
    coins = reward_row("Coins", GOLD, (80, 80), -190, "0")
    consolation = reward_row("Reward", GOLD, (80, 80), -800 if not drone else -560, "+0")
    restart = op_button("Restart Button", "RESTART", at((0.5, 0), (440, 130), (0, 50)), path, "Restart", RED, 60, active=False)
    rows = [text("Title", title, 110, at((0.5, 1), (840, 150), (0, -30), (0.5, 1)), RED), coins]
    if drone:
        rows.append(op_button("Continue Button", "CONTINUE (AD)", at((0.5, 1), (620, 170), (0, -360), (0.5, 1)), path,
                              "WatchAdsAndContinue", (0.2, 0.5, 0.25), 60))
    else:
        timer = obj("Timer", [at((0.5, 1), (240, 240), (0, -350), (0.5, 1))], [
            obj("Ring", [FULL, image(GOLD, 1, extra={"type": 2, "fillMethod": 4, "fillOrigin": 2, "fillAmount": 1.0})]),
            panel("Inner", (0.1, 0.11, 0.1), 1, at(CENTRE, (190, 190), (0, 0))),
            text("Count", "6", 110, FULL)])
        rows += [timer,
                 op_button("Continue Big Button", "CONTINUE", at((0.5, 1), (520, 160), (-90, -620), (0.5, 1)), path,
                           "WatchAdsAndContinue", (0.2, 0.5, 0.25), 64),
                 op_button("Continue Button", "AD", at((0.5, 1), (160, 160), (270, -620), (0.5, 1)), path,
                           "WatchAdsAndContinue", (0.2, 0.45, 0.75), 56)]
    rows += [consolation, restart]
    height = 1180 if not drone else 960
    window = panel("Window", (0.1, 0.11, 0.1), 0.95, at(CENTRE, (860, height), (0, 40)), rows)
    fields = {"contButton": f"{w}/Continue Button", "resetSmallButton": f"{w}/Restart Button", "rewardMoney": f"{w}/Reward",
              "moneyText": f"{w}/Reward/Text", "mainMoneyText": f"{w}/Coins/Text"}
    if not drone:
        fields.update({"contButtonBig": f"{w}/Continue Big Button", "countDownText": f"{w}/Timer/Count"})
    screen = {"type": "LoseDroneUI" if drone else "DefeatUI", "fields": fields}
    return obj(name, [FULL, image((0, 0, 0), 0.45, True), {"type": "CanvasGroup"}, screen], [window], active=False)


def options_layer():
    def switch(name, label, on_op, off_op, index):
        # The "on" picture is the button that switches it off, and the other way round.
        return obj(name, [row(index)], [
            button(f"{name} On", f"{label}: ON", FULL, off_op, (0.2, 0.5, 0.25), 48),
            button(f"{name} Off", f"{label}: OFF", FULL, on_op, (0.4, 0.2, 0.18), 48, active=False)])

    column = obj("Column", [FULL], [
        switch("Sound", "SOUND", "MusicOn", "MusicOff", 0),
        switch("Vibration", "VIBRATION", "VibroOn", "VibroOff", 1),
        button("Privacy", "PRIVACY POLICY", row(2), "OpenPrivacyLink", size=44),
        button("Terms", "TERMS OF USE", row(3), "OpenTermsLink", size=44),
        button("Consent", "PRIVACY CHOICES", row(4), "ShowGDPR", size=44),
        button("Consent Settings", "CONSENT SETTINGS", row(5), "ShowCMPWindow", size=44, active=False),
        obj("Hidden", [row(6)], active=False),
        button("Rate Us", "RATE US", row(6), "ShowRateUsByUser", size=44),
        button("Restart", "RESTART LEVEL", row(7), "RestartLevelButton", (0.5, 0.3, 0.15), 44)])
    close = button("Options Close", "CLOSE", at((0.5, 0), (360, 110), (0, 30)), "CloseOptionsNPause", (0.25, 0.28, 0.25), 48)
    path = f"{ROOT}/Options/Window/Column"
    # The options panel is the window: its child 1 is the column, whose children 5 to 7 it switches.
    return popup("Options", "OPTIONS", 1340, [column, close], window_extra=[{"type": "Options", "fields": {
        "soundOn": f"{path}/Sound/Sound On", "soundOff": f"{path}/Sound/Sound Off", "vibroOn": f"{path}/Vibration/Vibration On",
        "vibroOff": f"{path}/Vibration/Vibration Off", "cmpButton": f"{path}/Consent Settings"}}])


def pause_layer():
    return popup("Pause", "PAUSED", 560, [
        button("Resume", "RESUME", row(0), "CloseOptionsNPause", (0.2, 0.5, 0.25)),
        button("Pause Restart", "RESTART LEVEL", row(1), "RestartLevelButton", (0.5, 0.3, 0.15))])


def rate_us():
    slots = [button(f"Slot {i}", "\u2605", at((0, 0.5), (120, 120), (25 + (i - 1) * 135, 0), (0, 0.5)), f"ClickStar{i}",
                    (0.3, 0.32, 0.3), 80) for i in range(1, 6)]
    stars = [obj(f"Star_{i}", [at((0, 0.5), (120, 120), (25 + (i - 1) * 135, 0), (0, 0.5))],
                 [text("Text", "\u2605", 96, FULL, GOLD)], active=False) for i in range(1, 6)]
    area = lambda name, children: obj(name, [at((0.5, 1), (700, 140), (0, -170), (0.5, 1))], children)
    return popup("Rate Us", "ENJOYING THE GAME?", 620, [
        area("Star_slots", slots), area("Star_buttons", stars),
        button("Rate Button", "RATE", at((0.5, 0), (300, 110), (-170, 40)), "RateClick", (0.2, 0.5, 0.25)),
        button("Rate Later", "LATER", at((0.5, 0), (300, 110), (170, 40)), "CloseRateUs", (0.25, 0.28, 0.25))])


def no_internet():
    return popup("No Internet", "NO INTERNET", 480, [
        text("Text", "Check your connection", 48, row(0)),
        button("No Internet Close", "OK", at((0.5, 0), (300, 110), (0, 40)), "CloseNoInternet", (0.2, 0.5, 0.25))])


def money_spawn():
    # Without icon art the icons are the counters' own coloured squares.
    pictures = [{"type": 0, "color": base.colour(GOLD, 1), "size": {"x": 60, "y": 60}},
                {"type": 1, "color": base.colour(OIL, 1), "size": {"x": 50, "y": 64}}]
    return obj("Money Spawn", [FULL, {"type": "MoneySpawn", "fields": {"sprites": pictures}}], [
        panel("Coin", GOLD, 1, at((0, 1), (60, 60), (56, -65), (0, 1)), active=False),
        panel("Oil", OIL, 1, at((0, 1), (50, 64), (61, -163), (0, 1)), active=False)])


def template():
    top = top_band()
    lower = lower_part()
    children = ([hint_layer(), crosshair("Cross", WHITE, 0.9, 72, 6),
                 crosshair("Helicopter Aim", (1.0, 0.35, 0.2), 0.95, 110, 8, active=False, gap=16),
                 obj("Arrows", [FULL]), scope_layer(), special_scope()] + lower + top +
                [panel("Attention", RED, 1, at((0, 1), (32, 32), (326, -36)), active=False),
                 button("Shop Button", "SHOP", at((0, 1), (200, 100), (40, -260)), "ShowOptions", active=False),
                 obj("Merge", [FULL], active=False), obj("Lose Button", [FULL], active=False), obj("Shop", [FULL], active=False),
                 lobby(),
                 # The offer screens hold the plain screen until they come.
                 win_standart("Win"), win_bonus("Win Bonus"), win_standart("Win Decal"), win_standart("Win Hero"),
                 defeat_screen("Lose", "DEFEAT", False), defeat_screen("Lose Drone", "DRONE LOST", True),
                 money_spawn(), options_layer(), pause_layer(), rate_us(), no_internet()])
    p = lambda path: f"{ROOT}/{path}"
    manager = {"type": "UIManager", "fields": {
        "lose": p("Lose"), "loseDrone": p("Lose Drone"), "winStandart": p("Win"), "winBonus": p("Win Bonus"),
        "shop": p("Shop"), "lobby": p("Lobby"), "reloadBar": p("Reload Bar"), "moneyText": p("Money Bar/Text"),
        "oilBarrelsText": p("Oil Bar/Text"), "tanksLeftText": p("Header/Enemies/Count"), "loseButton": p("Lose Button"),
        "moneyBar": p("Money Bar"), "helperLayer": p("Hint"), "shootHeader": p("Header"), "optionsButton": p("Options Button"),
        "reloadButton": p("Pause Button"), "scopeLayer": p("Scope"), "shopButton": p("Shop Button"), "optionsLayer": p("Options"),
        "reloadLayer": p("Pause"), "arrowContainer": p("Arrows"), "attention": p("Attention"), "rateUs": p("Rate Us"),
        "lastHP": p("Header/Health Bar/Last HP"), "cross": p("Cross"), "exitButton": p("Scope/Exit"),
        "fillHealthBar": p("Header/Health Bar/Fill"), "bulletsRect": p("Magazine/Bullets"), "dronesRect": p("Drones/Strip"),
        "specialScope": p("Special Scope"), "specialScopeBar": p("Special Scope/Charge Bar"),
        "specialScopeBlink": p("Special Scope/Blink"), "noInternet": p("No Internet"), "mergeLayer": p("Merge"),
        "winDecalLayer": p("Win Decal"), "droneCountLayer": p("Drones"), "winHero": p("Win Hero"),
        "helicopterAim": p("Helicopter Aim"), "moneySpawn": p("Money Spawn")}}
    canvas = {"name": ROOT, "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "fields": {"referenceResolution": {"x": 1080, "y": 1920}}}, manager],
        "children": children}
    return {"type": "Template", "root": canvas}


def health_clip():
    """The warning's pulse: its frame follows the last quarter of health (start near 0, end at 25 %)."""
    def key(t, v):
        return {"time": t, "value": v}
    return {"type": "AnimationClip", "fields": {"wrapMode": "ClampForever", "tracks": [
        {"path": "", "property": f"localScale.{axis}", "curve": [key(0, 1.25), key(1, 1.0)]} for axis in ("x", "y")]}}
