// The shots of the game's message boxes, tooltip and secondary windows in
// their harder states: each box the machine asks, History empty and full,
// the options window with the longest names.
#pragma once

#include <QStringList>

#include "shots.h"

QStringList boxShotNames();
Shot boxShot(const QString& name);
