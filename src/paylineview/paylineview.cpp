// The payline review screen: the reels step aside, the line markers come
// alive, and pointing at marker n draws payline n across the reel area.
#include "core/vorel.h"
#include "paylineview/paylinedrawing.h"

#include <cassert>

namespace machine {

namespace {

// Twips on the window; the vertices near X 2000, 4000, 6000, 8000 and 10100
// stand at the reels' centres.
constexpr PaylineDrawing kDrawings[kPaylines + 1] = {
    {},
    {{0, 255, 255}, 2, {{870, 3825}, {11160, 3825}}},
    {{0, 255, 0}, 2, {{870, 1920}, {11160, 1920}}},
    {{255, 192, 192}, 2, {{870, 5750}, {11160, 5750}}},
    {{192, 0, 192}, 3, {{870, 870}, {6000, 5750}, {11160, 870}}},
    {{0, 0, 255}, 3, {{870, 6690}, {6000, 1920}, {11160, 6690}}},
    {{192, 64, 0}, 5, {{720, 1450}, {4000, 1450}, {6000, 3850}, {8000, 1450}, {11160, 1450}}},
    {{255, 0, 0}, 5, {{870, 6200}, {4000, 6200}, {6000, 3850}, {8000, 6200}, {11160, 6200}}},
    {{192, 192, 255}, 6, {{870, 3000}, {2000, 3000}, {4000, 1920}, {8000, 1920}, {9600, 3000}, {11160, 3000}}},
    {{0, 0, 192}, 6, {{870, 4600}, {2000, 4600}, {4000, 5750}, {8000, 5750}, {9600, 4600}, {11160, 4600}}},
    {{255, 224, 192}, 5, {{870, 3350}, {4000, 3350}, {6000, 1920}, {8000, 3350}, {11160, 3350}}},
    {{255, 0, 255}, 5, {{870, 4300}, {4000, 4300}, {6000, 5750}, {8000, 4300}, {11160, 4300}}},
    {{0, 128, 128}, 6, {{870, 2200}, {2000, 2200}, {4000, 3350}, {8000, 3350}, {9600, 2200}, {11160, 2200}}},
    {{192, 192, 0}, 6, {{870, 5450}, {2000, 5450}, {4000, 4300}, {8000, 4300}, {9600, 5450}, {11160, 5450}}},
    {{255, 192, 255},
     7,
     {{870, 1420}, {2000, 1420}, {4000, 3825}, {6000, 1860}, {8000, 3825}, {10100, 1420}, {11160, 1420}}},
    {{128, 64, 64},
     7,
     {{870, 3825}, {2000, 3825}, {4000, 1860}, {6000, 3825}, {8000, 1860}, {10100, 3825}, {11160, 2520}}},
    {{128, 0, 0},
     7,
     {{870, 5750}, {2000, 5750}, {4000, 3825}, {6000, 5750}, {8000, 3825}, {10100, 5750}, {11160, 5750}}},
    {{0, 192, 192},
     7,
     {{870, 3825}, {2000, 3825}, {4000, 5750}, {6000, 3825}, {8000, 5750}, {10100, 3825}, {11160, 5070}}},
    {{255, 128, 0},
     7,
     {{870, 1920}, {2000, 1920}, {4000, 5750}, {6000, 1860}, {8000, 5750}, {10100, 1920}, {11160, 1920}}},
    {{255, 255, 0},
     7,
     {{870, 6200}, {2000, 6200}, {4000, 1860}, {6000, 5750}, {8000, 1860}, {10100, 6200}, {11160, 6200}}},
    {{192, 0, 192},
     7,
     {{870, 4300}, {2000, 4300}, {4000, 1860}, {6000, 5750}, {8000, 1860}, {10100, 4300}, {11160, 4300}}},
};

} // namespace

// kDrawings opens with an empty entry so that payline n is read at index n; callers must pass
// 1..kPaylines, which the assert checks.
const PaylineDrawing& paylineDrawing(int line)
{
    assert(line >= 1 && line <= kPaylines);
    return kDrawings[line];
}

void vorel::mnupaylines_Click()
{
    // Does nothing unless may allows Action::Review; the other two handlers here ask about
    // Action::Reviewing instead.
    if (!may(Action::Review)) return;
    enter(Mode::Review);
    // Timer1 stays stopped until Btnreturn2game_Click starts it again.
    Timer1.stop();
    // Clears any payline left from an earlier look, then hides each reel and its picture so the
    // lines are drawn over an empty reel area, and shows every marker so each can be pointed at.
    for (LineControl& mark : Lineflash) mark.hide();
    for (int r = 1; r <= kReels; ++r) {
        reel[r].hide();
        Picture[r].hide();
    }
    for (Control& marker : l) marker.show();
    for (Control& cover : flasher) cover.hide();
    mnuabout.visible = false;
    // The options face stays in its place, drawn dead: the panel's art would
    // show a live-looking button where a hidden face had been.
    mnupaylines.visible = false;
    Btnreturn2game.show();
}

void vorel::l_MouseMove(int index)
{
    if (!may(Action::Reviewing)) return;
    // Payline n is drawn as vertices - 1 joined segments on Lineflash[1..]; payline 1, with two
    // vertices, gives one segment from (870, 3825) to (11160, 3825).
    const PaylineDrawing& d = paylineDrawing(index);
    const int segments = d.vertices - 1;
    // Segment i runs from vertex i - 1 to vertex i, so neighbouring segments share an end and the
    // polyline has no gaps.
    for (int i = 1; i <= segments; ++i)
        Lineflash[i].setEnds(d.v[i - 1].x, d.v[i - 1].y, d.v[i].x, d.v[i].y);
    for (int i = 1; i <= segments; ++i) {
        Lineflash[i].setColour(d.colour);
        Lineflash[i].show();
    }
    for (int i = segments + 1; i <= Lineflash.last(); ++i) Lineflash[i].hide();
}

void vorel::Btnreturn2game_Click()
{
    if (!may(Action::Reviewing)) return;
    // Undoes mnupaylines_Click step by step; tmrautospin resumes only when s.autoplaying is above
    // 0, so a manual game stays manual.
    resume();
    Timer1.start();
    if (s.autoplaying > 0) tmrautospin.start();
    // Any drawn payline is cleared before the reels reappear; the markers are shown in both modes.
    for (LineControl& mark : Lineflash) mark.hide();
    for (int r = 1; r <= kReels; ++r) {
        reel[r].show();
        Picture[r].show();
    }
    for (Control& cover : flasher) cover.hide();
    mnuabout.visible = true;
    mnupaylines.visible = true;
    Btnreturn2game.hide();
    for (Control& marker : l) marker.show();
}

} // namespace machine
