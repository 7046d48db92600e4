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

import pathlib
import sys

import make_levels as base

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "artgen"))
import ui_kit as kit  # noqa: E402

ROOT = "LevelCanvas"
CENTRE = (0.5, 0.5)
WHITE = (1, 1, 1)
DARK = (0.07, 0.08, 0.07)
GOLD = (0.98, 0.8, 0.22)
RED = (0.82, 0.16, 0.12)
GREEN = (0.3, 0.75, 0.3)
CREAM = (1.0, 0.95, 0.8)
HEALTH = (0.42, 0.9, 0.3)
SLOW = (1.0, 0.6, 0.1)
CAPTION_LIFT = 10  # canvas units: a kit button's face sits above its lip


def rect(anchor_min, anchor_max, pivot, size, position):
    def xy(v):
        return {"x": v[0], "y": v[1]}
    return {"type": "RectTransform", "fields": {"anchorMin": xy(anchor_min), "anchorMax": xy(anchor_max), "pivot": xy(pivot),
                                                "sizeDelta": xy(size), "anchoredPosition": xy(position)}}


def at(anchor, size, position, pivot=None):
    return rect(anchor, anchor, pivot or anchor, size, position)


FULL = rect((0, 0), (1, 1), CENTRE, (0, 0), (0, 0))
CAPTION = rect((0, 0), (1, 1), CENTRE, (-24, -CAPTION_LIFT * 2), (0, CAPTION_LIFT))


def size_of(rect_):
    return rect_["fields"]["sizeDelta"]["x"], rect_["fields"]["sizeDelta"]["y"]


def obj(name, components=None, children=None, active=True):
    entry = {"name": name, "components": components or [{"type": "RectTransform"}]}
    if children:
        entry["children"] = children
    if not active:
        entry["active"] = False
    return entry


def image(rgb=WHITE, alpha=1.0, raycast=False, extra=None):
    fields = {"color": base.colour(rgb, alpha), "raycastTarget": raycast}
    fields.update(extra or {})
    return {"type": "Image", "fields": fields}


def picture(name, sprite, rect_, rgb=WHITE, alpha=1.0, children=None, active=True, extra=None):
    """A kit sprite shown whole, its shape kept inside the rect."""
    fields = {"sprite": sprite, "preserveAspect": True}
    fields.update(extra or {})
    return obj(name, [rect_, image(rgb, alpha, extra=fields)], children, active)


def icon(name, icon_name, rect_, **kw):
    return picture(name, kit.icon(icon_name), rect_, **kw)


def frame(name, frame_name, rect_, children=None, active=True, raycast=False, rgb=WHITE, alpha=1.0, extra=None):
    """A nine-sliced kit frame over the rect (a panel, a window, a bar's track)."""
    w, h = size_of(rect_)
    return obj(name, [rect_, image(rgb, alpha, raycast, kit.sliced(frame_name, w, h))] + (extra or []), children, active)


def text(name, value, size, rect_, rgb=WHITE, alignment=4, font=kit.DISPLAY_FONT):
    return obj(name, [rect_, {"type": "Text", "fields": {
        "text": value, "font": font, "fontSize": size, "alignment": alignment, "color": base.colour(rgb),
        "raycastTarget": False}}])


def body_text(name, value, size, rect_, rgb=WHITE, alignment=4):
    return text(name, value, size, rect_, rgb, alignment, kit.BODY_FONT)


def kit_button(name, rect_, calls, colour="Green", caption=None, size=56, icon_name=None, active=True, extra_children=None):
    """A kit button of that colour: its pressed and disabled pictures, its caption in the display
    font on its face, or an icon there."""
    w, h = size_of(rect_)
    children = []
    if caption is not None:
        children.append(text("Text", caption, size, CAPTION))
    if icon_name is not None:
        side = min(w, h) * 0.62
        children.append(icon("Icon", icon_name, at(CENTRE, (side, side), (0, CAPTION_LIFT))))
    fields = {"persistentCalls": calls}
    fields.update(kit.button_fields(colour))
    return obj(name, [rect_, image(raycast=True, extra=kit.sliced(f"Button_{colour}", w, h)),
                      {"type": "Button", "fields": fields}], children + (extra_children or []), active)


def button(name, caption, rect_, operation, colour="Blue", size=56, active=True, icon_name=None):
    return kit_button(name, rect_, [{"target": ROOT, "operation": operation}], colour, caption, size, icon_name, active)


def popup(name, title, height, rows, active=False, window_extra=None):
    """A dimmed screen that takes every tap, with a window of rows in its middle (the title is the
    window's child 0, the rows follow)."""
    window = frame("Window", "Window", at(CENTRE, (820, height), (0, 0)),
                   [text("Title", title, 84, rect((0, 1), (1, 1), (0.5, 1), (0, 120), (0, -24)), GOLD)] + rows,
                   extra=window_extra)
    return obj(name, [FULL, image(raycast=True, extra={"sprite": kit.frame("Backdrop")})], [window], active)


def row(index):
    """The rect of a row in a pop-up window, 130 units apart from the title down."""
    return at((0.5, 1), (700, 110), (0, -170 - index * 130), (0.5, 1))


def counter(name, icon_name, y, icon_size):
    """A currency counter of the top band: the icon over the plate's left end, the amount right."""
    return frame(name, "Panel_Hud", at((0, 1), (300, 90), (40, y), (0, 1)), [
        icon("Icon", icon_name, at((0, 0.5), icon_size, (-8, 0), (0, 0.5))),
        text("Text", "0", 64, rect((0, 0), (1, 1), CENTRE, (-100, 0), (36, -2)), alignment=5)])


def top_band():
    coin = counter("Money Bar", "Coin", -50, (84, 84))
    oil = counter("Oil Bar", "Oil", -150, (80, 84))
    enemies = frame("Enemies", "Panel_Hud", at((0.5, 1), (330, 100), (0, -40), (0.5, 1)), [
        # The counter is child 0 of the plate's children it names; the icon tells what it counts.
        icon("Label", "Tank", at((0, 0.5), (96, 96), (14, 0), (0, 0.5))),
        text("Count", "0/0", 76, rect((0.35, 0), (1, 1), CENTRE, (-16, 0), (-4, -2)))])
    warning = obj("Last HP", [at((0.5, 0), (600, 70), (0, -12), (0.5, 1))], [
        obj("Warning", [FULL, image(extra=kit.sliced("Ribbon_Red", 600, 70)), {"type": "Animation", "fields": {
            "clips": ["UI/Clips/health"], "playAutomatically": False}}],
            [text("Text", "LOW HEALTH", 52, rect((0, 0), (1, 1), CENTRE, (0, 0), (0, 4)))])], active=False)
    # Both fills are filled from the left by the level HUD and the bar's own tween; they keep
    # their rounded ends at every amount.
    health = obj("Health Bar", [at((0.5, 1), (600, 44), (0, -160), (0.5, 1)), image(extra=kit.sliced("Bar_Track", 600, 44)),
                                {"type": "HealthBarBeh", "fields": {"fillImg": f"{ROOT}/Header/Health Bar/Fill",
                                                                    "slowFillImg": f"{ROOT}/Header/Health Bar/Slow Fill"}}],
                 [obj("Slow Fill", [at((0, 0.5), (588, 32), (6, 0)), image(SLOW, extra=kit.bar_fill("Bar_Fill", 588, 32))]),
                  obj("Fill", [at((0, 0.5), (588, 32), (6, 0)), image(HEALTH, extra=kit.bar_fill("Bar_Fill", 588, 32))]),
                  icon("Heart", "Heart", at((0, 0.5), (70, 70), (-44, 0), (0, 0.5))),
                  warning])
    header = obj("Header", [FULL], [enemies, health], active=False)
    options = button("Options Button", None, at((1, 1), (120, 120), (-40, -44)), "ShowOptions", "Grey", icon_name="Menu")
    return [coin, oil, header, options]


def strip_panel(name, label, y, strip, active=True):
    return frame(name, "Panel_Hud", at((1, 0), (400, 80), (-50, y)), [
        text("Label", label, 52, rect((0, 1), (1, 1), (0.5, 0), (0, 60), (0, 2)), CREAM), strip], active=active)


def lower_part():
    shoot = obj("Shoot Button", [at((0.5, 0), (320, 346), (0, 100), (0.5, 0)),
                                 image(raycast=True, extra={"sprite": kit.frame("Round_Red"), "preserveAspect": True}),
                                 {"type": "ButtonToShotUI"}],
                [text("Text", "FIRE", 104, rect((0, 0), (1, 1), CENTRE, (0, -40), (0, 14)))])
    pause = button("Pause Button", None, at((0, 0), (150, 150), (50, 60)), "ShowReload", "Grey", active=False,
                   icon_name="Pause")
    # The strips are as wide as the shells (or drones) left: one tile each.
    shells = obj("Bullets", [at((1, 0), (300, 56), (-20, 12)),
                             image(extra={"sprite": kit.icon("Strip_Shell"), "type": 3})])
    drones = obj("Strip", [at((1, 0), (132, 56), (-20, 12)), image(extra={"sprite": kit.icon("Strip_Drone"), "type": 3})])
    magazine = strip_panel("Magazine", "AMMO", 60, shells)
    drone_row = strip_panel("Drones", "DRONES", 180, drones, active=False)
    fill = obj("Fill", [rect((0, 0), (1, 1), CENTRE, (-16, -16), (0, 0)),
                        image(GOLD, extra=kit.bar_fill("Bar_Fill", 624, 48, amount=0.0))])
    reload_bar = obj("Reload Bar", [at((0.5, 0), (640, 64), (0, 560)), image(extra=kit.sliced("Bar_Track", 640, 64))],
                     [text("Label", "RELOADING", 48, rect((0, 1), (1, 1), (0.5, 0), (0, 60), (0, 6)), CREAM), fill],
                     active=False)
    return [shoot, pause, magazine, drone_row, reload_bar]


def crosshair(name, sprite_name, side, active=True, alpha=0.95):
    return picture(name, kit.frame(sprite_name), at(CENTRE, (side, side), (0, 0)), alpha=alpha, active=active)


WINDOW = 960  # canvas units: the scope's square window


def scope_layer():
    """Dark bands round a square window with a round lens in it, a reticle with range ticks, the
    four hit vignettes under "Hit_bars" (1 left top, 2 right top, 3 left down, 4 right down) and
    the exit button."""
    half = WINDOW / 2
    shade = (0.0, 0.0, 0.0)
    bands = [obj("Top", [rect((0, 0.5), (1, 1), (0.5, 0), (0, 0), (0, half)), image(shade, 0.92)]),
             obj("Bottom", [rect((0, 0), (1, 0.5), (0.5, 1), (0, 0), (0, -half)), image(shade, 0.92)]),
             obj("Left", [rect((0, 0.5), (0.5, 0.5), (1, 0.5), (0, WINDOW), (-half, 0)), image(shade, 0.92)]),
             obj("Right", [rect((0.5, 0.5), (1, 0.5), (0, 0.5), (0, WINDOW), (half, 0)), image(shade, 0.92)]),
             obj("Lens", [at(CENTRE, (WINDOW, WINDOW), (0, 0)), image(extra={"sprite": kit.frame("Scope_Lens")})])]
    ink = (0.05, 0.05, 0.05)
    ticks = [obj(f"Tick {i + 1}", [at(CENTRE, (40 - i * 4, 4), (0, -y)), image(ink, 0.85)])
             for i, y in enumerate([60, 120, 180, 240])]
    reticle = obj("Reticle", [at(CENTRE, (WINDOW, WINDOW), (0, 0))], [
        obj("H", [at(CENTRE, (WINDOW - 120, 4), (0, 0)), image(ink, 0.85)]),
        obj("V", [at(CENTRE, (4, WINDOW - 120), (0, 0)), image(ink, 0.85)]),
        icon("Dot", "Point_Current", at(CENTRE, (22, 22), (0, 0)))] + ticks)
    corners = [obj(str(i + 1), [at(anchor, (300, 300), (0, 0)),
                                image(RED, 0.0, extra={"sprite": kit.frame(f"Vignette_{corner}")})], active=False)
               for i, (anchor, corner) in enumerate([((0, 1), "TopLeft"), ((1, 1), "TopRight"), ((0, 0), "BottomLeft"),
                                                     ((1, 0), "BottomRight")])]
    exit_button = button("Exit", "COVER", at((0, 0), (300, 140), (60, 220)), "ExitButtonSkope", "Red", 64)
    return obj("Scope", [FULL, {"type": "CanvasGroup", "fields": {"alpha": 0.0}}],
               bands + [reticle, obj("Hit_bars", [FULL], corners), exit_button], active=False)


def special_scope():
    cells = [obj(f"Cell {i + 1}", [at((0, 0.5), (70, 34), (10 + i * 80, 0), (0, 0.5)),
                                   image(extra=kit.sliced("Pip_Gold", 70, 34))]) for i in range(4)]
    blinks = [icon(f"Blink {i + 1}", "Star", at((0, 0.5), (40, 40), (25 + i * 80, 0), (0, 0.5))) for i in range(4)]
    return obj("Special Scope", [at((0.5, 0), (340, 120), (0, 700)), {"type": "CanvasGroup", "fields": {"alpha": 0.0}}], [
        text("Label", "SPECIAL", 44, rect((0, 1), (1, 1), (0.5, 1), (0, 44), (0, 0)), GOLD),
        obj("Charge Bar", [at((0, 0), (340, 40), (0, 10), (0, 0))], cells),
        obj("Blink", [at((0, 0), (340, 40), (0, 50), (0, 0))], blinks, active=False)], active=False)


def hint_layer():
    return frame("Hint", "Panel_Hud", rect((0, 0.5), (1, 0.5), CENTRE, (-120, 150), (0, 330)), [
        body_text("Text", "Hold FIRE to peek out, drag to aim, release to fire", 44,
                  rect((0, 0), (1, 1), CENTRE, (-60, 0), (0, 0)), CREAM)])


def lobby():
    # The title is the lobby's own child "Title" (each level names itself there), over its ribbon.
    return obj("Lobby", [FULL], [
        frame("Title Ribbon", "Ribbon_Gold", at((0.5, 1), (640, 170), (0, -320), (0.5, 1))),
        text("Title", "LEVEL 1", 110, at((0.5, 1), (520, 170), (0, -328), (0.5, 1)), (0.32, 0.18, 0.02)),
        frame("Tap Plate", "Panel_Hud", at((0.5, 0), (760, 110), (0, 560)), [
            text("TapToStart", "TAP FIRE TO START", 72, rect((0, 0), (1, 1), CENTRE, (0, 0), (0, -2)))])], active=False)


def reward_row(name, icon_name, icon_size, y, value):
    """A reward row of a reward window: the icon (a fly-out start) and the amount beside it."""
    return frame(name, "Panel_Row", at((0.5, 1), (560, 130), (0, y), (0.5, 1)), [
        icon("Icon", icon_name, at((0, 0.5), icon_size, (30, 0), (0, 0.5))),
        text("Text", value, 96, rect((0, 0), (1, 1), CENTRE, (-170, 0), (50, -2)), alignment=5)])


def title_ribbon(title, ribbon, width=720, size=120, ink=WHITE):
    return frame("Ribbon", ribbon, at((0.5, 1), (width, 170), (0, 60), (0.5, 1)), [
        text("Title", title, size, rect((0, 0), (1, 1), CENTRE, (-120, 0), (0, 8)), ink)])


def win_standart(name):
    """The plain reward screen: the level, its coin and oil rewards and the next button; the coins
    fly to the coin counter and the oil to the oil bar."""
    path = f"{ROOT}/{name}"
    oil = reward_row("Oil Reward", "Oil", (84, 96), -520, "0")
    oil["active"] = False
    window = frame("Window", "Window", at(CENTRE, (860, 1000), (0, 60)), [
        title_ribbon("VICTORY", "Ribbon_Gold", ink=(0.32, 0.18, 0.02)),
        icon("Stars", "Star", at((0.5, 1), (130, 130), (0, -110), (0.5, 1))),
        text("Level", "LEVEL 1", 80, at((0.5, 1), (840, 110), (0, -240), (0.5, 1)), CREAM),
        reward_row("Coin Reward", "Coin", (100, 100), -360, "0"), oil,
        kit_button("Next Button", at((0.5, 0), (480, 160), (0, 60)), [{"target": path, "operation": "NextButton"}], "Green",
                   "NEXT", 84)])
    w = f"{path}/Window"
    screen = {"type": "WinStandart", "fields": {
        "levelText": f"{w}/Level", "rewardText": f"{w}/Coin Reward/Text", "rewardOilText": f"{w}/Oil Reward/Text",
        "nextButton": f"{w}/Next Button", "moneyStart": f"{w}/Coin Reward/Icon", "moneyEnd": f"{ROOT}/Money Bar/Icon",
        "oilStartPos": f"{w}/Oil Reward/Icon", "oilEndPos": f"{ROOT}/Oil Bar/Icon"}}
    return obj(name, [FULL, image(raycast=True, extra={"sprite": kit.frame("Backdrop")}), {"type": "CanvasGroup"}, screen],
               [window], active=False)


def win_bonus(name):
    """The multiplier screen: the wheel of the zones x2 .. x5 under the swinging arrow, the ad
    button with the amount it offers, its "ad not ready" mark (child 3) and its ad check, the
    "IS ENOUGH" button that pops in, and the coin and oil rows."""
    import math
    path = f"{ROOT}/{name}"
    w = f"{path}/Window"
    radius = 250
    zones = []
    for label, angle, colour in (("x2", 71, "Blue"), ("x3", 23, "Green"), ("x4", -28, "Orange"), ("x5", -71, "Red")):
        rad = math.radians(angle)
        zones.append(frame("Zone " + label, f"Button_{colour}", at((0.5, 0), (150, 104), (round(-math.sin(rad) * radius),
                                                                                          round(math.cos(rad) * radius)), CENTRE),
                           [text("Text", label, 72, CAPTION)]))
    arrow = obj("Arrow", [at((0.5, 0), (60, 230), (0, 0), (0.5, 0)),
                          image(extra={"sprite": kit.frame("Needle"), "preserveAspect": True})])
    wheel = obj("Wheel", [at((0.5, 1), (760, 360), (0, -580), (0.5, 0))],
                zones + [arrow, picture("Hub", kit.frame("Disc_Gold"), at((0.5, 0), (70, 70), (0, 0), CENTRE))])
    ads_fields = {"persistentCalls": [{"target": path, "operation": "GetMoreMoneyAds"}]}
    ads_fields.update(kit.button_fields("Green"))
    ads = obj("Ads Button", [at((0.5, 1), (620, 170), (0, -640), (0.5, 1)), image(raycast=True, extra=kit.sliced("Button_Green", 620, 170)),
                             {"type": "Button", "fields": ads_fields},
                             {"type": "AdsCheck", "fields": {"online": f"{w}/Ads Button/Icon", "offline": f"{w}/Ads Button/Not Ready"}}],
              [text("Amount", "+0", 84, rect((0, 0), (1, 1), CENTRE, (-190, -20), (80, 24))),
               text("Label", "WATCH AD", 44, rect((0, 0), (1, 0), (0.5, 0), (-190, 50), (80, 20)), (0.92, 1.0, 0.88)),
               icon("Icon", "Ad", at((0, 0.5), (120, 120), (30, CAPTION_LIFT), (0, 0.5))),
               frame("Not Ready", "Button_Grey_Disabled", FULL, [text("Text", "AD NOT READY", 56, CAPTION, (0.85, 0.85, 0.85))],
                     active=False)])
    enough = kit_button("Enough Button", at((0.5, 1), (560, 120), (0, -840), (0.5, 1)),
                        [{"target": path, "operation": "ClaimMoney"}], "Grey", "IS ENOUGH", 60)
    oil = reward_row("Oil Reward", "Oil", (84, 96), -1000, "0")
    oil["active"] = False
    window = frame("Window", "Window", at(CENTRE, (900, 1180), (0, 40)), [
        title_ribbon("LEVEL 1", "Ribbon_Gold", ink=(0.32, 0.18, 0.02)),
        reward_row("Coin Reward", "Coin", (100, 100), -170, "0"), wheel, ads, enough, oil, obj("Money Layer", [FULL])])
    coin_text = f"{w}/Coin Reward/Text"
    screen = {"type": "VictoryUITank", "fields": {
        "winText": f"{w}/Ribbon/Title", "rewardText": coin_text, "moneyText": coin_text, "arrowContainer": f"{w}/Wheel/Arrow",
        "moneyOnAdsButton": f"{w}/Ads Button/Amount", "adsButton": f"{w}/Ads Button", "enoughButton": f"{w}/Enough Button",
        "coinStartPoint": f"{w}/Coin Reward/Icon", "coinStartPointAds": f"{w}/Ads Button/Icon",
        "coinCollectPoint": f"{ROOT}/Money Bar/Icon", "rewardOilText": f"{w}/Oil Reward/Text",
        "oilStartPos": f"{w}/Oil Reward/Icon", "oilEndPos": f"{ROOT}/Oil Bar/Icon", "moneyLayer": f"{w}/Money Layer"}}
    return obj(name, [FULL, image(raycast=True, extra={"sprite": kit.frame("Backdrop")}), {"type": "CanvasGroup"}, screen],
               [window], active=False)


def money_coin():
    """The single coin the multiplier screen can send by hand (resources UI/Money): the kit's coin
    that curves from a random start direction to its collect point and pays its weight there."""
    def curve(start, end):
        return [{"time": 0, "value": start}, {"time": 1, "value": end}]
    mover = {"type": "MoneyMove", "fields": {"speed": 900, "duration": 1, "coinWeight": 10,
                                             "directionChange": curve(0.02, 0.35), "speedChange": curve(1.0, 1.6)}}
    return {"type": "Template", "root": obj("Money", [at(CENTRE, (72, 72), (0, 0)),
                                                      image(extra={"sprite": kit.icon("Coin"), "preserveAspect": True}), mover])}


def op_button(name, caption, rect_, target, operation, colour, size, active=True):
    return kit_button(name, rect_, [{"target": target, "operation": operation}], colour, caption, size, active=active)


def defeat_screen(name, title, drone):
    """A defeat screen: the coin counter, the continue for an ad (the small button pops in; the tank
    screen also has the big one and the countdown ring with its number), the consolation row and
    the restart button that comes in late."""
    path = f"{ROOT}/{name}"
    w = f"{path}/Window"
    coins = reward_row("Coins", "Coin", (90, 90), -190, "0")
    consolation = reward_row("Reward", "Coin", (90, 90), -800 if not drone else -560, "+0")
    restart = op_button("Restart Button", "RESTART", at((0.5, 0), (440, 130), (0, 50)), path, "Restart", "Red", 68, active=False)
    rows = [title_ribbon(title, "Ribbon_Red"), coins]
    if drone:
        rows.append(op_button("Continue Button", "CONTINUE", at((0.5, 1), (620, 170), (0, -360), (0.5, 1)), path,
                              "WatchAdsAndContinue", "Green", 76))
        rows[-1]["children"].append(icon("Ad", "Ad", at((0, 0.5), (100, 100), (24, CAPTION_LIFT), (0, 0.5))))
    else:
        # The ring is the timer's child 0: the defeat screen runs its fill down with the count.
        timer = obj("Timer", [at((0.5, 1), (240, 240), (0, -350), (0.5, 1))], [
            obj("Ring", [FULL, image(GOLD, extra={"sprite": kit.frame("Ring"), "type": 2, "fillMethod": 4, "fillOrigin": 2,
                                                  "fillAmount": 1.0})]),
            obj("Track", [FULL, image(extra={"sprite": kit.frame("Ring_Track")})]),
            picture("Inner", kit.frame("Disc"), at(CENTRE, (176, 176), (0, 0))),
            text("Count", "6", 130, rect((0, 0), (1, 1), CENTRE, (0, 0), (0, -4)))])
        rows += [timer,
                 op_button("Continue Big Button", "CONTINUE", at((0.5, 1), (520, 160), (-90, -620), (0.5, 1)), path,
                           "WatchAdsAndContinue", "Green", 76),
                 kit_button("Continue Button", at((0.5, 1), (160, 160), (270, -620), (0.5, 1)),
                            [{"target": path, "operation": "WatchAdsAndContinue"}], "Blue", icon_name="Ad")]
    rows += [consolation, restart]
    height = 1180 if not drone else 960
    window = frame("Window", "Window", at(CENTRE, (860, height), (0, 40)), rows)
    fields = {"contButton": f"{w}/Continue Button", "resetSmallButton": f"{w}/Restart Button", "rewardMoney": f"{w}/Reward",
              "moneyText": f"{w}/Reward/Text", "mainMoneyText": f"{w}/Coins/Text"}
    if not drone:
        fields.update({"contButtonBig": f"{w}/Continue Big Button", "countDownText": f"{w}/Timer/Count"})
    screen = {"type": "LoseDroneUI" if drone else "DefeatUI", "fields": fields}
    return obj(name, [FULL, image(raycast=True, extra={"sprite": kit.frame("Backdrop")}), {"type": "CanvasGroup"}, screen],
               [window], active=False)


def options_layer():
    def switch(name, label, on_op, off_op, index):
        # The "on" picture is the button that switches it off, and the other way round.
        return obj(name, [row(index)], [
            button(f"{name} On", f"{label}: ON", FULL, off_op, "Green", 60),
            button(f"{name} Off", f"{label}: OFF", FULL, on_op, "Grey", 60, active=False)])

    def add_icon(entry, icon_name):
        entry["children"].append(icon("Icon", icon_name, at((0, 0.5), (84, 84), (22, CAPTION_LIFT), (0, 0.5))))
        return entry

    sound = switch("Sound", "SOUND", "MusicOn", "MusicOff", 0)
    add_icon(sound["children"][0], "Sound_On")
    add_icon(sound["children"][1], "Sound_Off")
    vibration = switch("Vibration", "VIBRATION", "VibroOn", "VibroOff", 1)
    add_icon(vibration["children"][0], "Vibration_On")
    add_icon(vibration["children"][1], "Vibration_Off")
    column = obj("Column", [FULL], [
        sound, vibration,
        button("Privacy", "PRIVACY POLICY", row(2), "OpenPrivacyLink", "Blue", 56),
        button("Terms", "TERMS OF USE", row(3), "OpenTermsLink", "Blue", 56),
        button("Consent", "PRIVACY CHOICES", row(4), "ShowGDPR", "Blue", 56),
        button("Consent Settings", "CONSENT SETTINGS", row(5), "ShowCMPWindow", "Blue", 56, active=False),
        obj("Hidden", [row(6)], active=False),
        button("Rate Us", "RATE US", row(6), "ShowRateUsByUser", "Orange", 56),
        button("Restart", "RESTART LEVEL", row(7), "RestartLevelButton", "Red", 56)])
    close = button("Options Close", "CLOSE", at((0.5, 0), (360, 110), (0, 30)), "CloseOptionsNPause", "Grey", 60)
    path = f"{ROOT}/Options/Window/Column"
    # The options panel is the window: its child 1 is the column, whose children 5 to 7 it switches.
    return popup("Options", "OPTIONS", 1340, [column, close], window_extra=[{"type": "Options", "fields": {
        "soundOn": f"{path}/Sound/Sound On", "soundOff": f"{path}/Sound/Sound Off", "vibroOn": f"{path}/Vibration/Vibration On",
        "vibroOff": f"{path}/Vibration/Vibration Off", "cmpButton": f"{path}/Consent Settings"}}])


def pause_layer():
    return popup("Pause", "PAUSED", 560, [
        button("Resume", "RESUME", row(0), "CloseOptionsNPause", "Green", 64),
        button("Pause Restart", "RESTART LEVEL", row(1), "RestartLevelButton", "Red", 64)])


def rate_us():
    # An empty star under each slot; the slots take the taps and the gold stars show the choice.
    slots = [obj(f"Slot {i}", [at((0, 0.5), (120, 120), (25 + (i - 1) * 135, 0), (0, 0.5)),
                               image(raycast=True, extra={"sprite": kit.icon("Star_Empty"), "preserveAspect": True}),
                               {"type": "Button", "fields": {"persistentCalls": [{"target": ROOT, "operation": f"ClickStar{i}"}],
                                                             "transition": 2}}]) for i in range(1, 6)]
    stars = [icon(f"Star_{i}", "Star", at((0, 0.5), (120, 120), (25 + (i - 1) * 135, 0), (0, 0.5)), active=False)
             for i in range(1, 6)]
    area = lambda name, children: obj(name, [at((0.5, 1), (700, 140), (0, -170), (0.5, 1))], children)
    return popup("Rate Us", "ENJOYING THE GAME?", 620, [
        area("Star_slots", slots), area("Star_buttons", stars),
        button("Rate Button", "RATE", at((0.5, 0), (300, 110), (-170, 40)), "RateClick", "Green", 60),
        button("Rate Later", "LATER", at((0.5, 0), (300, 110), (170, 40)), "CloseRateUs", "Grey", 60)])


def no_internet():
    return popup("No Internet", "NO INTERNET", 480, [
        body_text("Text", "Check your connection", 48, row(0), CREAM),
        button("No Internet Close", "OK", at((0.5, 0), (300, 110), (0, 40)), "CloseNoInternet", "Green", 64)])


def money_spawn():
    """The fly-out of coins and oil: the kit's icons, at the counters' icon sizes."""
    pictures = [{"type": 0, "sprite": kit.icon("Coin"), "size": {"x": 72, "y": 72}},
                {"type": 1, "sprite": kit.icon("Oil"), "size": {"x": 64, "y": 72}}]
    return obj("Money Spawn", [FULL, {"type": "MoneySpawn", "fields": {"sprites": pictures}}], [
        icon("Coin", "Coin", at((0, 1), (72, 72), (56, -65), (0, 1)), active=False),
        icon("Oil", "Oil", at((0, 1), (64, 72), (61, -163), (0, 1)), active=False)])


def template():
    top = top_band()
    lower = lower_part()
    # The "something new" dot belongs to the shop button: it shows only with the shop.
    shop = button("Shop Button", "SHOP", at((0, 1), (200, 100), (40, -260)), "ShowOptions", "Orange", 56, active=False)
    shop["children"].append(picture("Attention", kit.frame("Badge"), at((1, 1), (44, 44), (6, 6), CENTRE), active=False))
    children = ([hint_layer(), crosshair("Cross", "Crosshair", 84),
                 crosshair("Helicopter Aim", "Crosshair_Ring", 130, active=False),
                 obj("Arrows", [FULL]), scope_layer(), special_scope()] + lower + top +
                [shop,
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
        "reloadLayer": p("Pause"), "arrowContainer": p("Arrows"), "attention": p("Shop Button/Attention"), "rateUs": p("Rate Us"),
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
