// A big win's celebration, run by the view on its own clock: it starts when
// a paid win of fifty times the total bet or more comes on view and ends
// after a few seconds, or at once when the win leaves the screen (the next
// game, the gamble). It only asks for frames to be painted; the machine's
// timers and input never wait for it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <tuple>

#include "ui/cabinetpainter.h"

namespace machine {
class vorel;
}

namespace ui {

class Celebration : public QObject {
    Q_OBJECT
public:
    explicit Celebration(QObject* parent = nullptr);

    // The tier a paid win earns: 0 none, 1 from 50 times the total bet, 2
    // from 150 times, 3 from 500 times.
    static int tierOf(std::int64_t win, std::int64_t totalBet);

    // Looks at the model after an event: starts, goes on or stops. Returns
    // whether the celebration started or stopped.
    bool follow(const machine::vorel& model);
    bool running() const { return frame_.tier > 0; }
    CelebrationFrame frame() const;

    // For still pictures: the clock stands at `ms` after the start.
    void holdAt(std::optional<int> ms) { held_ = ms; }

signals:
    // Time for the next frame.
    void frameDue();

private:
    void stop();

    CelebrationFrame frame_;
    std::tuple<std::int32_t, std::int32_t, std::int32_t> celebrated_{-1, -1, -1}; // the win last celebrated
    QElapsedTimer clock_;
    QTimer ticker_;
    std::optional<int> held_;
};

} // namespace ui
