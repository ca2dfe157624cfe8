// `vorel`: the main window of the machine as a model — its controls as data,
// its timers, its menu, the machine state it owns, and the event handlers that
// the window (or a test) calls. It draws nothing; the view paints it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/array1.h"
#include "core/controls.h"
#include "core/machinestate.h"
#include "core/platform.h"
#include "core/sounds.h"
#include "core/timercontrol.h"
#include "players/optionswindow.h"

namespace machine {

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
    Array1<Control, 5> Picture, reel;
    Array1<Control, 15> flasher;
    // Line markers and the line-flash marks.
    Array1<Control, 20> l;
    Array1<LineControl, 6> Lineflash;
    // The button panel and its faces.
    Control panfreespin;
    Array1<Control, 5> payline;
    Control autoplayon, autoplayoff, btnoptions, doublebutton;
    Array1<Control, 6> pplay;
    Control coinsin, notes, dollar1, halfcoin1;
    // Other controls on the window.
    Array1<Control, 6> play;
    Control pannomoney, Btnreturn2game, fishy11, fishy21, fishy31;
    // The gamble panel.
    Control pandouble, risklab, lblblackred, lblsuit, piccardholder;
    Array1<Control, 4> suitbet;
    Control betred, cancelbet, betblack;
    Array1<Control, 5> historypic;
    Control Lblpasthistory, gamblewin, gamblelose;
    // The menu bar.
    MenuItem mnuabout, mnuptble, mnupaylines, mnuexit;
    // The timers.
    TimerControl Timer1, Timer2, Timer4, tmrtick, Timerwincounter, Timerfeature, tmrautospin, tmrcoins,
        tmrshowbuttons, tmrmovefish;

    SoundBoard sounds;

    // Every control, containers before their contents, in painting order
    // (bottom first).
    const std::vector<Control*>& controls() const { return controls_; }
    std::vector<MenuItem*> menu() { return {&mnuabout, &mnuptble, &mnupaylines, &mnuexit}; }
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

    // The credit meters from `bank`.
    void showcredit();
    // The player's record to the store; false when it did not all get there
    // (every later save writes the whole record again).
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
    // A secondary window's close button or close box.
    void closeWindow(WindowId id);

    // The play button of the current bet per line (1..6), 0 if none.
    int playButtonForBet() const;

private:
    void layout();
    // A face of the button panel: picture "faces/<name>".
    void face(Control& c, const char* name, Rect rect, const char* tooltip);
    // The reel procedures 1..5 without the hand-over to an evaluation.
    void drawgame();
    void startofgame();
    void setPlayButtons(bool enabled);
    void setLineButtons(bool enabled);
    void setMarkersForLines();
    // After money moved: the record goes to the store at once, so a killed
    // process loses at most the game in progress.
    void keeprecord() { saveplayer(); }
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
    // A paid game's win that is decided (the bet is taken) but not yet
    // credited; a shutdown in between credits it.
    i32 unsettledWin_ = 0;
    // The player has been told that saving fails.
    bool saveFailureTold_ = false;
    // The win of the game that opened the running feature: it is already
    // counted in `total`, and counted once.
    i32 triggerWin_ = 0;
    // The gamble's own state: the stake taken from `bank` on entry (still the
    // player's while the panel is open), and a reveal in progress, during
    // which further bets and the collect are ignored.
    i32 gambleEntryStake_ = 0;
    bool gambling_ = false;
    bool revealing_ = false;
    // The start of every bet: the click, the count, and a card drawn.
    int drawcard();
    void revealcard(int card, int frameMs);
    void recordcard(int suitPicture);
    void gamblewon(int factor, SoundId sound);
    void gamblelost();
    void colourbet(bool red);
    void showstake();
    void reopenaftergamble();
    // Money the player holds in the machine but not yet in `bank`: an
    // uncredited game win, the winnings of a feature in progress.
    void creditheldmoney();
};

} // namespace machine
