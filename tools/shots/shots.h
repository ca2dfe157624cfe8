// The states the shots tool drives the game into, and the picture of each:
// the main window (or the secondary window the state opens) as the player
// sees it, grabbed at the application's device pixel ratio.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/lettering.h"

struct Shot {
    QImage image;
    QSize expected; // device pixels: the window's size times its pixel ratio
    QString problem; // empty when the state was reached
    // With lettering measured: every piece of lettering on the cabinet.
    std::vector<ui::LetteringFinding> lettering;
};

// Measure the cabinet's lettering in each shot of the main window.
void measureLettering(bool on);

// "start", "win", "bigwin", "gamble", "feature", "nomoney", "review",
// "options", "paytable", "about", "large".
QStringList shotNames();

// Starts a fresh game on a virtual clock, drives it into state `name` and
// grabs it.
Shot takeShot(const QString& name);
