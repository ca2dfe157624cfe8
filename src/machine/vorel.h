// `vorel`: the main window of the machine as a model — its controls as data,
// its timers, its menu, the machine state it owns, and the event handlers that
// the window (or a test) calls. It draws nothing; the view paints it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/array1.h"
#include "machine/controls.h"
#include "machine/machinemode.h"
#include "machine/machinestate.h"
#include "base/platform.h"
#include "machine/presentation.h"
#include "base/sounds.h"
#include "machine/spin.h"
#include "machine/timercontrol.h"
#include "paylineview/paylinedrawing.h"
#include "reels/paylines.h"
#include "reels/reeldata.h"
#include "players/historyview.h"
#include "machine/optionswindow.h"

namespace machine {

struct LoadReport;

inline constexpr int kHistorySlots = 5; // the gamble's row of last cards
inline constexpr i32 kCoinCredits = 25;
inline constexpr i32 kNoteCredits = 5000;

// What the machine is waiting for when its next step comes due.
enum class Wait : std::uint8_t {
    None,
    SpinFrame,      // the next frame of the reels' spin
    FeatureOpening, // the feature's three-second opening
    CardFrame,      // the next frame of a drawn card being uncovered
    LossShown,      // a lost gamble's three seconds on view
};

// The history row's places in the gamble panel, 1..5 from the left.
constexpr int historyLeft(int place) { return 360 + 600 * (place - 1); }
inline constexpr int kHistoryTop = 3960;

// The window itself: caption, place, size (client area, twips) and the
// states the view mirrors.
struct FormState {
    std::string caption;
    int left = 0;
    int top = 0;
    int width = 12240;
    int height = 8850;
    bool visible = false;
    bool enabled = true;
    bool keyPreview = true; // the window sees key presses before its controls
    bool muteKey = true;    // the M key switches the sound on or off
    int focusRequests = 0;  // grows each time the window asks for the input focus
    // "Large Size 800X600": the cabinet fills the screen, as it would on an
    // 800 × 600 display. The user's display mode itself is never changed.
    bool largeScreen = false;
    Picture background;
};

class vorel : public TimerSink {
public:
    explicit vorel(Platform& platform);
    vorel(const vorel&) = delete;
    vorel& operator=(const vorel&) = delete;

    MachineState s;
    FormState form;
    Damage damage;

    // Meters.
    Control Lblcredit, lblwin, PANELBANK, LABWIN, lbllast, LABLASTBET, labthiswin;
    // Reels: the windows, the strips inside them, the cell covers.
    Array1<Control, kReels> Picture, reel;
    Array1<Control, kCells> flasher;
    // Line markers and the line-flash marks.
    Array1<Control, kPaylines> l;
    Array1<LineControl, kLineSegments> Lineflash;
    // The button panel and its faces.
    Control panfreespin;
    Array1<Control, kLineChoices> payline;
    Control autoplayon, autoplayoff, btnoptions, doublebutton;
    Array1<Control, kBetLevels> pplay;
    Control coinsin, notes, dollar1, halfcoin1;
    // Other controls on the window.
    Array1<Control, kBetLevels> play;
    Control pannomoney, Btnreturn2game, fishy11, fishy21, fishy31;
    // The gamble panel.
    Control pandouble, risklab, lblblackred, lblsuit, piccardholder;
    Array1<Control, kSuits> suitbet;
    Control betred, cancelbet, betblack;
    Array1<Control, kHistorySlots> historypic;
    Control Lblpasthistory, gamblewin, gamblelose;
    // The menu bar.
    MenuItem mnuabout, mnuptble, mnupaylines, mnuexit, mnuhistory;
    // The timers.
    TimerControl Timer1, Timer2, Timer4, tmrtick, Timerwincounter, Timerfeature, tmrautospin, tmrcoins,
        tmrshowbuttons, tmrmovefish;

    SoundBoard sounds;

    // Every control, containers before their contents, in painting order
    // (bottom first).
    const std::vector<Control*>& controls() const { return controls_; }
    std::vector<MenuItem*> menu() { return {&mnuabout, &mnuptble, &mnupaylines, &mnuexit, &mnuhistory}; }
    TimerControl& timer(TimerId id);

    // The topmost control under a window point (twips) that is shown and
    // enabled; disabled controls let the pointer through.
    Control* hitTest(int x, int y) const;

    // Input, as the window delivers it.
    void mouseDown(Control& c);
    void mouseUp(Control& c);
    void click(Control& c);
    void mouseMove(Control& c);
    void keyPress(int& keyAscii);
    void menuClick(MenuItem& item);
    void closeRequest() { Form_QueryUnload(); }
    void timerTick(TimerId id) override;
    void stepDue() override;

    // Start-up and shutdown.
    void Form_Load();
    void mnuexit_Click();
    void Form_QueryUnload();

    // The bet and spin command.
    void play_Click(int index);
    void pplay_MouseDown(int index);
    void pplay_MouseUp(int index);

    // The reels: start a game (the reel chain, then its evaluation), and the
    // paid-game evaluation with the payout control.
    void reelstart();
    void evaluate();
    void spinreels();

    // Timer handlers.
    void Timer1_Timer();          // winning-line flasher
    void Timer2_Timer();          // scatter animation
    void Timer4_Timer();          // feature symbol animation
    void tmrtick_Timer();         // autoplay's tick counter
    void Timerwincounter_Timer(); // win count-up
    void tmrcoins_Timer();        // coin drop
    void tmrshowbuttons_Timer();  // face restorer
    void Timerfeature_Timer();    // free-game pacing
    void tmrmovefish_Timer();     // swimming fish

    // The free-game evaluation: pays the runs the walking feature symbol
    // completes.
    void walk();

    // Credit input.
    void coinsin_MouseDown();
    void coinsin_MouseUp();
    void notes_MouseDown();
    void notes_MouseUp();

    // Autoplay.
    void autoplayon_MouseDown();
    void autoplayon_MouseUp();
    void autoplayoff_MouseDown();
    void autoplayoff_MouseUp();
    void tmrautospin_Timer();

    // The gamble: enter, bet on a colour or a suit, collect.
    void doublebutton_MouseDown();
    void doublebutton_MouseUp();
    void betred_Click();
    void betblack_Click();
    void suitbet_Click(int index);
    void cancelbet_Click();

    // The payline review screen.
    void mnupaylines_Click();
    void l_MouseMove(int index);
    void Btnreturn2game_Click();

    // Line selection and the keyboard.
    void payline_MouseDown(int index);
    void payline_MouseUp(int index);
    void Form_KeyPress(int& keyAscii);
    // The M key: the player's sound switched as the options window switches
    // it, and saved with the record.
    void switchSound();

    // The credit meters from `bank`.
    void showcredit();
    // The player's record to the store, as it stands with everything held
    // credited, so that a process killed now keeps what a close would; false
    // when it did not all get there (every later save writes it all again).
    bool saveplayer();
    // The large-screen switch: the window scales to fill the screen instead
    // of the display changing its mode, so nothing outside the game changes.
    void changemode(int width, int height);
    void restoremode();

    // The options window (while it is open), the pay table and the About box.
    frmvoreloptions* options() { return options_.get(); }
    void btnoptions_MouseDown();
    void btnoptions_MouseUp();
    void mnuptble_Click();
    void mnuabout_Click();
    // The history window: the player's recent games, meters and credit chart.
    void mnuhistory_Click();
    const HistoryView& historyview() const { return historyView_; }
    // Another player, or the same one wiped: this run counts from here.
    void playerchosen();
    // A secondary window's close button or close box.
    void closeWindow(WindowId id);
    // A secondary window has gone: the cabinet takes input again.
    void windowclosed(WindowId id);

    // The play button of the current bet per line (1..kBetLevels), 0 if none.
    int playButtonForBet() const;

    // What the machine is doing, and the one gate every input asks.
    Mode mode() const { return mode_; }
    Wait waiting() const { return wait_; }
    // Mode changes that the transition table does not list; 0 always, unless
    // the machine is broken.
    int strayTransitions() const { return strayTransitions_; }
    // While one of the machine's message boxes waits for its answer, only the
    // way out is open: the window's loop runs the timers meanwhile, and
    // nothing may start behind the box where the player cannot stop it.
    // Beyond the rules of the mode, nothing runs that the credit meter could
    // not take the result of, and a coin already falling is not dropped again.
    bool may(Action action) const;
    // Whether the credit could take the largest win of a game at this bet
    // per line, or the gamble's stake multiplied by `factor`.
    bool roomForGame(int betperline) const;
    bool roomForStake(int factor) const;
    // Draws every control's look from the gate: live exactly where a press
    // would run now. Run at the end of every input, tick and step.
    void showcontrols();
    // Every message box of the machine and of its windows goes through here.
    MessageAnswer messageBox(const MessageBoxRequest& box);
    // Tells the player what reading slot `slot`'s record found, with what
    // the store found wrong with its file, and keeps the file as it was
    // before anything replaces it. Silent when all was well.
    void tellRecord(int slot, const LoadReport& report);
    // Money the player owns outside `bank`, and its meters.
    const Money& held() const { return s.money; }
    // What the feature's win meter shows: its winnings so far, the
    // triggering win included; 0 while the feature opens.
    std::int64_t featureWinShown() const;
    // What the cabinet shows of the game over its reels now.
    Presentation presentation() const;
    // Credits everything held (before the player changes, and at exit) and
    // keeps the record.
    void settleheldmoney();

private:
    struct ShowControlsAfter;
    void layout();
    // A face of the button panel: picture "faces/<name>".
    void face(Control& c, const char* name, Rect rect, const char* tooltip);
    // The reel procedures 1..5 without the hand-over to an evaluation.
    void drawgame();
    void startofgame();
    void setMarkersForLines();
    void add(Control& c, std::string name, int index, ControlKind kind, Control* container, Rect rect,
             Look look = {});
    void shutdown();
    // A save that failed: the player is told once, until a save works again.
    void reportSaveFailure(bool saved);
    // The last save, at the way out: while the record does not get to the
    // store, the player chooses between trying again and leaving without it.
    void saveForExit();

    Platform& platform_;
    std::vector<Control*> controls_;
    std::unique_ptr<frmvoreloptions> options_;

    HistoryView historyView_;
    // When this run began, and the player's meters when the run took them.
    std::int64_t runStart_ = 0;
    Meters runMeters_;

    // The one way into a mode: the review screen and the secondary windows
    // note where they return to.
    void enter(Mode next);
    void resume();
    // The machine's next step, `ms` after the previous one.
    void waitFor(Wait what, int ms);

    Mode mode_ = Mode::Idle;
    // Where the payline review or a secondary window returns to.
    Mode resume_ = Mode::Idle;
    int strayTransitions_ = 0;
    // How long the last game's fanfare plays, in tenths of a second: autoplay
    // presses again only after it.
    int fanfareTenths_ = 0;
    Wait wait_ = Wait::None;
    // The spin being shown, and its next frame.
    std::vector<SpinFrame> spin_;
    std::size_t spinAt_ = 0;
    // The card being uncovered: what it is, what it did, its next frame.
    struct CardReveal {
        int card = 0;
        bool won = false;
        bool suit = false; // a suit bet: the history row shows it before the reveal
        SoundId sound = SoundId::RESOURCE_ID_101;
        int frameMs = 0;
        int frame = 0;
    };
    CardReveal reveal_;
    // The player has been told that saving fails.
    bool saveFailureTold_ = false;
    // The player has been told that the autoplay notice's file fails.
    bool noticeFailureTold_ = false;
    // The store's own findings are told once.
    bool storeFindingsTold_ = false;
    // The autoplay notice's record did not get to the store.
    void reportNoticeFailure();
    // Message boxes waiting for their answer (one inside another is possible).
    int boxesOpen_ = 0;

    // The gamble: each bet's draw and what the card makes of the stake, the
    // reveal, the history row, and its two ways out.
    int drawcard();
    void decidecard(char bet, int card, bool won, int factor);
    void revealcard(int card, bool won, bool suit, SoundId sound, int frameMs);
    void cardframe();
    void cardshown();
    void lossshown();
    void recordcard(int suitPicture);
    void gamblewon(SoundId sound);
    void gamblelost();
    void colourbet(bool red);
    void showstake();
    void reopenaftergamble();
    // The paid game's decision: pays, bet and statistics, the payout control;
    // false when a triggered feature is withheld and the game is to be
    // played again. Its steps: the bet and the statistics; the win or the
    // feature held; the game in the player's history.
    bool decidegame();
    void countgame();
    void holdwinnings();
    void recordgame(std::int64_t creditBefore);
    // After the spin: the feature's opening, the win's count-up and lines,
    // the fanfare and autoplay's pause, and then the win credited or the
    // feature started; and the game's end.
    void spinframe();
    void spinended();
    void finishgame();
    void openfeature();
    void presentwin();
    void winfanfare();
    void creditwin();
    void startfeature();

    // The win on view over the reels, as the window draws it.
    enum class OnView : std::uint8_t {
        Nothing,
        PaidWin,    // a paid game's win, from its presentation to the next game or the gamble
        FreeWin,    // a free game's win
        FeatureEnd, // the feature's whole winnings, after its last free game
        Lost,       // the gamble lost the win
    };
    void showOnView(OnView what);
    // What the WIN meter shows now of a paid game's win, and of the
    // feature's winnings (the total before this free game and this game's
    // win as counted so far).
    std::int64_t paidCounted() const;
    std::int64_t featureCounted() const;
    OnView onView_ = OnView::Nothing;
    int onViewTenths_ = 0;          // tenths of a second since it came on view
    int partySerial_ = 0;
    std::int64_t featureTotal_ = 0; // the feature's winnings, for its end plate
    bool featureOnView_ = false;    // the free-game counter is up
};

} // namespace machine
