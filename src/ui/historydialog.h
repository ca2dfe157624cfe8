// The history window: the player's last ten games, each drawn as a small reel
// window with the lines that paid and its figures; the meters and whether
// they balance; this run's time and result; and the credit chart, which can
// be saved as an SVG file.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "players/historyview.h"
#include "ui/machinedialog.h"

class QAbstractButton;
class QWidget;

namespace ui {

class PictureCache;

class HistoryDialog : public MachineDialog {
    Q_OBJECT
public:
    HistoryDialog(machine::vorel& main, MainWindow& mainWindow, PictureCache& pictures, QWidget* parent);

    // Asks where to save the chart and saves it there; says so when it cannot.
    void exportChart();
    // How the window asks for the file: the name proposed in, the name chosen
    // out, empty when the player cancels. A file dialog unless told otherwise.
    using FileQuestion = std::function<QString(QWidget* parent, const QString& proposed)>;
    void setFileQuestion(FileQuestion ask) { ask_ = std::move(ask); }
    // Writes the chart to `path`: empty when it did, else why it did not.
    QString saveChart(const QString& path) const;
    // The chart as an SVG picture: the one on screen, drawn by the same hand.
    QByteArray chartSvg() const;

    // The games as listed, newest first, and the chart as shown.
    QWidget* gamesList() const { return games_; }
    int listedGames() const { return static_cast<int>(view_.games.size()); }
    QWidget* chart() const { return chart_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString chartTitle() const;

    const machine::HistoryView view_;
    PictureCache& pictures_;
    QWidget* games_ = nullptr;
    QWidget* chart_ = nullptr;
    QAbstractButton* close_ = nullptr;
    FileQuestion ask_;
};

} // namespace ui
