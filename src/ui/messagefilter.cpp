// The message filter for the audio system's start-up complaints.
#include "ui/messagefilter.h"

#include <QString>
#include <QtGlobal>

namespace ui {

namespace {

// The handler that was installed before this filter; every message not swallowed is passed on to
// it.
QtMessageHandler previous = nullptr;

bool isAudioComplaint(QtMsgType type, const QString& text)
{
    // Only warnings are candidates; the same text at another level passes through.
    if (type != QtWarningMsg) return false;
    return text.startsWith(QLatin1String("PulseAudioService:")) ||
           text == QLatin1String("No audio device detected") ||
           text.startsWith(QLatin1String("QSoundEffect(qaudio): Error decoding source"));
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (isAudioComplaint(type, text)) return;
    if (previous) previous(type, context, text);
}

} // namespace

void quietAudioWarnings()
{
    // Once installed with an earlier handler recorded, later calls return at once.
    if (previous) return;
    previous = qInstallMessageHandler(filter);
}

} // namespace ui
