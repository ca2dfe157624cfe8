// The main window's layout: every control with its place (twips), look,
// picture, caption, tooltip and state at start; the menu and the timers.
#include "machine/vorel.h"

namespace machine {

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
// The cabinet's lettering sits on dark water: a dark outline keeps it crisp.
constexpr Colour kInk{24, 12, 0};
constexpr Colour kNavy{2, 10, 40};
// The win in dollars: red, light enough to read on the meter's dark glass.
constexpr Colour kMeterRed{255, 96, 88};

Look meterLook(Colour fore, TextAlign align = TextAlign::Left)
{
    Look look;
    look.fore = fore;
    look.font = "Comic Sans MS";
    look.points = 14.25;
    look.bold = true;
    look.autosize = true;
    look.align = align;
    look.outline = kInk;
    return look;
}

Look textLook(Colour fore, const char* font, double points, bool bold, TextAlign align = TextAlign::Left)
{
    Look look;
    look.fore = fore;
    look.font = font;
    look.points = points;
    look.bold = bold;
    look.align = align;
    return look;
}

Look pictureAt(int left, int top)
{
    Look look;
    look.pictureLeft = left;
    look.pictureTop = top;
    return look;
}

Picture named(const char* name) { return Picture{name, {}}; }

// Each table holds one entry per control of its array; a control added to an
// array without its place here does not compile.
template <class T, std::size_t N>
constexpr std::size_t entries(const T (&)[N])
{
    return N;
}

// Line markers 1..20, Top: lines 1..10 in the left column, 11..20 right.
constexpr int kMarkerTop[] = {3920, 2160, 5080, 980,  6240, 1560, 5670, 2750, 4500, 3330,
                              2750, 980,  5080, 1560, 3330, 5670, 3920, 2160, 6240, 4500};
static_assert(entries(kMarkerTop) == kPaylines);
constexpr int kReelLeft[] = {990, 3010, 5070, 7110, 9150};
static_assert(entries(kReelLeft) == kReels);
// The line buttons' and the bet faces' Left on the button panel.
constexpr int kLineLeft[] = {555, 1560, 2520, 3560, 4560};
static_assert(entries(kLineLeft) == kLineChoices);
constexpr int kBetLeft[] = {360, 1370, 2400, 3480, 4520, 5520};
static_assert(entries(kBetLeft) == kBetLevels);
// The line-flash marks' design ends, before a payline places them.
constexpr int kLineflashEnds[][4] = {{480, 6720, 8400, 6840},  {1080, 6840, 1440, 6840}, {1800, 6840, 2040, 6840},
                                     {2400, 6840, 2640, 6840}, {2880, 6840, 3240, 6840}, {3480, 6840, 3840, 6840}};
static_assert(entries(kLineflashEnds) == kLineSegments);
const char* const kSuitTips[] = {"Bet on Hearts, pays 4:1", "Bet on Clubs, pays 4:1", "Bet on Diamonds, pays 4:1",
                                 "Bet on Spades, pays 4:1"};
static_assert(entries(kSuitTips) == kSuits);
constexpr int kSuitPlace[][2] = {{240, 1080}, {2680, 1080}, {240, 2640}, {2680, 2640}};
static_assert(entries(kSuitPlace) == kSuits);

std::string lineTip(int lines) { return "Play " + std::to_string(lines) + (lines == 1 ? " line" : " lines"); }
std::string betTip(int credits)
{
    return "Bet " + std::to_string(credits) + (credits == 1 ? " credit" : " credits") + " per line and spin";
}

} // namespace

void vorel::add(Control& c, std::string name, int index, ControlKind kind, Control* container, Rect rect, Look look)
{
    c.define(&damage, std::move(name), index, kind, container, rect, std::move(look));
    controls_.push_back(&c);
}

void vorel::face(Control& c, const char* name, Rect rect, const char* tooltip)
{
    Look look;
    look.face = true;
    add(c, name, 0, ControlKind::Image, &panfreespin, rect, look);
    c.setPicture(named((std::string("faces/") + name).c_str()));
    c.setTooltip(tooltip);
}

void vorel::layout()
{
    form.caption = "RODER_VOREL";
    form.background = named("cabinet/background");

    // The window's own surface: the line-flash marks, then the lightweight
    // controls (labels and images), then the child windows above them.
    for (int i = 1; i <= kLineSegments; ++i) {
        const int* e = kLineflashEnds[i - 1];
        Lineflash[i].define(&damage, "Lineflash", i, e[0], e[1], e[2], e[3], 6, kWhite);
        Lineflash[i].hide();
    }

    // The dollar meters in the cabinet's lettering, as large as their boxes take.
    Look dollarsLook = textLook(kWhite, "Comic Sans MS", 10.5, true, TextAlign::Right);
    dollarsLook.outline = kNavy;
    add(Lblcredit, "Lblcredit", 0, ControlKind::Label, nullptr, {3000, 150, 1095, 255}, dollarsLook);
    dollarsLook.fore = kMeterRed;
    add(lblwin, "lblwin", 0, ControlKind::Label, nullptr, {6400, 150, 855, 255}, dollarsLook);
    add(PANELBANK, "PANELBANK", 0, ControlKind::Label, nullptr, {1605, 480, 1500, 390}, meterLook(kYellow));
    add(LABWIN, "LABWIN", 0, ControlKind::Label, nullptr, {5800, 480, 1500, 390},
        meterLook(kYellow, TextAlign::Centre));
    LABWIN.setCaption(" ");
    add(lbllast, "lbllast", 0, ControlKind::Label, nullptr, {9105, 480, 1500, 390}, meterLook(kYellow));

    for (int i = 1; i <= kPaylines; ++i) {
        add(l[i], "l", i, ControlKind::Image, nullptr,
            {i <= kPaylines / 2 ? 120 : 11150, kMarkerTop[i - 1], 780, 450});
    }

    for (int r = 1; r <= kReels; ++r) {
        add(Picture[r], "Picture" + std::to_string(r), 0, ControlKind::PictureBox, nullptr,
            {kReelLeft[r - 1], 1025, 1875, 5625});
        add(reel[r], "reel" + std::to_string(r), 0, ControlKind::Image, &Picture[r],
            {0, r == 1 ? 0 : -45, 1875, 54375});
        reel[r].setPicture(listPicture("strip", r));
        for (int row = 1; row <= kRows; ++row) {
            // Cells snake: down reel 1, up reel 2, down reel 3, ...
            const int cell = cellNumber(r, row);
            Look cover;
            cover.stretch = true;
            add(flasher[cell], "flasher", cell, ControlKind::PictureBox, &Picture[r],
                {0, (row - 1) * 1875, 1875, 1875}, cover);
            flasher[cell].hide();
        }
    }

    add(LABLASTBET, "LABLASTBET", 0, ControlKind::PictureBox, nullptr, {8880, 200, 2175, 405});
    LABLASTBET.setPicture(named("cabinet/lastbet"));
    add(labthiswin, "labthiswin", 0, ControlKind::PictureBox, nullptr, {8880, 170, 1470, 375});
    labthiswin.setPicture(named("cabinet/thiswin"));
    labthiswin.hide();

    // The fish swim along the bottom while the free games hide the button
    // panel; the rest of the time they wait behind it.
    add(fishy11, "fishy11", 0, ControlKind::PictureBox, nullptr, {9000, 7280, 2535, 1335}, pictureAt(360, 240));
    fishy11.setPicture(named("deco/fish1"));
    add(fishy21, "fishy21", 0, ControlKind::PictureBox, nullptr, {120, 8000, 2295, 975}, pictureAt(120, 120));
    fishy21.setPicture(named("deco/fish2"));
    add(fishy31, "fishy31", 0, ControlKind::PictureBox, nullptr, {600, 7080, 1575, 1335}, pictureAt(120, 240));
    fishy31.setPicture(named("deco/fish3"));

    // The button panel and its faces.
    add(panfreespin, "panfreespin", 0, ControlKind::PictureBox, nullptr, {0, 6660, 12000, 2250});
    panfreespin.setPicture(named("cabinet/panel"));
    Look faceLook;
    faceLook.face = true;
    for (int i = 1; i <= kLineChoices; ++i) {
        add(payline[i], "payline", i, ControlKind::Image, &panfreespin,
            {kLineLeft[i - 1], i == 1 ? 320 : 300, 975, 735}, faceLook);
        payline[i].setPicture(named(("faces/payline" + std::to_string(i)).c_str()));
        payline[i].setTooltip(lineTip(buttonLines(i)));
    }
    face(autoplayon, "autoplayon", {5550, 300, 885, 735}, "Turn AUTOPLAY on");
    face(autoplayoff, "autoplayoff", {6540, 300, 945, 720}, "Turn AUTOPLAY off");
    face(btnoptions, "btnoptions", {7440, 300, 1185, 720}, "Options");
    face(doublebutton, "doublebutton", {8640, 300, 1560, 1455}, "Gamble last win");
    for (int i = 1; i <= kBetLevels; ++i) {
        add(pplay[i], "pplay", i, ControlKind::Image, &panfreespin, {kBetLeft[i - 1], 1070, 975, 735}, faceLook);
        pplay[i].setPicture(named(("faces/pplay" + std::to_string(i)).c_str()));
        pplay[i].setTooltip(betTip(ladderBet(i)));
    }
    face(coinsin, "coinsin", {6550, 1070, 930, 735}, "Insert Coins");
    face(notes, "notes", {7500, 1070, 1200, 735}, "Insert Notes");
    add(dollar1, "dollar1", 0, ControlKind::Image, &panfreespin, {10680, 0, 975, 735});
    dollar1.setPicture(named("deco/dollar"));
    dollar1.hide();
    add(halfcoin1, "halfcoin1", 0, ControlKind::Image, &panfreespin, {10600, 850, 735, 375});
    halfcoin1.setPicture(named("deco/halfcoin"));
    halfcoin1.hide();

    // The play buttons behind the bet faces: pressed from code only.
    for (int i = 1; i <= kBetLevels; ++i) {
        add(play[i], "play", i, ControlKind::CommandButton, nullptr,
            {i == 2 ? 10800 : 10920, i == kBetLevels ? 7320 : 8000, 1305, 600});
        play[i].setPicture(named(("faces/play" + std::to_string(i)).c_str()));
        play[i].hide();
    }

    Look notice = textLook({255, 226, 110}, "Comic Sans MS", 12, true, TextAlign::Centre);
    notice.outline = kNavy;
    add(pannomoney, "pannomoney", 0, ControlKind::Panel, nullptr, {2280, 2640, 4935, 495}, notice);
    pannomoney.setCaption("Not enough credit for this bet!");
    pannomoney.hide();

    Look button = textLook(kWhite, "Comic Sans MS", 8.25, true, TextAlign::Centre);
    button.outline = kNavy;
    Look wide = button;
    wide.points = 9.75; // as large as the button's height takes
    // Between the two columns of line markers, so that every marker shows
    // whole and the pointer reaches each one.
    add(Btnreturn2game, "Btnreturn2game", 0, ControlKind::CommandButton, nullptr, {930, 6240, 10200, 405}, wide);
    Btnreturn2game.setCaption(
        "Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )");
    Btnreturn2game.hide();

    // The gamble panel over the middle reels.
    // The felt's picture is the panel, rounded corners and all: nothing is
    // filled round it (the box is two pixels larger than the picture).
    Look felt;
    add(pandouble, "pandouble", 0, ControlKind::PictureBox, nullptr, {4320, 960, 4080, 5880}, felt);
    pandouble.setPicture(named("gamble/panel"));
    pandouble.hide();
    Look risk = textLook(kYellow, "Comic Sans MS", 18, true, TextAlign::Centre);
    risk.outline = kNavy;
    add(risklab, "risklab", 0, ControlKind::Label, &pandouble, {480, 45, 2895, 540}, risk);
    Look small = textLook(kYellow, "Comic Sans MS", 12, true);
    small.autosize = true;
    small.outline = kNavy;
    add(lblblackred, "lblblackred", 0, ControlKind::Label, &pandouble, {240, 450, 2500, 285}, small);
    small.fore = kWhite;
    add(lblsuit, "lblsuit", 0, ControlKind::Label, &pandouble, {240, 750, 2500, 285}, small);
    Look card;
    card.stretch = true;
    add(piccardholder, "piccardholder", 0, ControlKind::Image, &pandouble, {1080, 1080, 1605, 2400}, card);
    for (int i = 1; i <= kSuits; ++i) {
        Look suit = button;
        suit.dress = Dress::Tile;
        suit.stretch = false;
        suit.pictureLeft = (810 - 750) / 2;
        suit.pictureTop = (810 - 750) / 2;
        add(suitbet[i], "suitbet", i, ControlKind::CommandButton, &pandouble,
            {kSuitPlace[i - 1][0], kSuitPlace[i - 1][1], 810, 810}, suit);
        suitbet[i].setPicture(listPicture("imagelistcards", i + 5));
        suitbet[i].setTooltip(kSuitTips[i - 1]);
    }
    // RED, COLLECT and BLACK: their pictures are the buttons.
    Look choice = button;
    choice.dress = Dress::Bare;
    add(betred, "betred", 0, ControlKind::CommandButton, &pandouble, {60, 3480, 1020, 450}, choice);
    betred.setPicture(named("gamble/betred"));
    add(cancelbet, "cancelbet", 0, ControlKind::CommandButton, &pandouble, {1100, 3480, 1560, 450}, choice);
    cancelbet.setPicture(named("gamble/cancelbet"));
    add(betblack, "betblack", 0, ControlKind::CommandButton, &pandouble, {2680, 3480, 1020, 450}, choice);
    betblack.setPicture(named("gamble/betblack"));
    for (int i = 1; i <= kHistorySlots; ++i) {
        Look slot = button;
        slot.dress = Dress::Tile;
        slot.stretch = true;
        add(historypic[i], "historypic", i, ControlKind::CommandButton, &pandouble,
            {historyLeft(i), kHistoryTop, 495, 495}, slot);
        historypic[i].hide();
    }
    Look history = textLook(kYellow, "Comic Sans MS", 15.75, true, TextAlign::Centre);
    history.outline = kNavy;
    add(Lblpasthistory, "Lblpasthistory", 0, ControlKind::Label, &pandouble, {600, 4440, 2535, 420}, history);
    Lblpasthistory.setCaption("past history");
    add(gamblewin, "gamblewin", 0, ControlKind::Image, &pandouble, {705, 5000, 2250, 450});
    gamblewin.setPicture(named("gamble/win"));
    gamblewin.hide();
    add(gamblelose, "gamblelose", 0, ControlKind::Image, &pandouble, {720, 5000, 2250, 450});
    gamblelose.setPicture(named("gamble/lose"));
    gamblelose.hide();

    mnuabout = {"mnuabout", "&about"};
    mnuptble = {"mnuptble", "&Paytable"};
    mnupaylines = {"mnupaylines", "PayLines"};
    mnuexit = {"mnuexit", "&exit"};
    mnuhistory = {"mnuhistory", "&History"};

    Timer1.define(&platform_, TimerId::Timer1, "Timer1", 200);
    Timer2.define(&platform_, TimerId::Timer2, "Timer2", 200);
    Timer4.define(&platform_, TimerId::Timer4, "Timer4", 100);
    tmrtick.define(&platform_, TimerId::tmrtick, "tmrtick", 100);
    Timerwincounter.define(&platform_, TimerId::Timerwincounter, "Timerwincounter", 10);
    Timerfeature.define(&platform_, TimerId::Timerfeature, "Timerfeature", 1000);
    tmrautospin.define(&platform_, TimerId::tmrautospin, "tmrautospin", 100);
    tmrcoins.define(&platform_, TimerId::tmrcoins, "tmrcoins", 100);
    tmrshowbuttons.define(&platform_, TimerId::tmrshowbuttons, "tmrshowbuttons", 200);
    tmrmovefish.define(&platform_, TimerId::tmrmovefish, "tmrmovefish", 100);
}

} // namespace machine
