// Sound output on QSoundEffect: its WAV decoding and the system's audio
// output, with no media back-end needed.
#include "ui/soundoutput.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "ui/wavinfo.h"

namespace ui {

namespace {

std::size_t slot(machine::SoundId id)
{
    return static_cast<std::size_t>(id);
}

} // namespace

SoundOutput::SoundOutput(QObject* parent) : QObject(parent) {}

SoundOutput::~SoundOutput() = default;

QString SoundOutput::resourcePath(machine::SoundId id)
{
    const std::string_view name = machine::soundName(id);
    return QStringLiteral(":/sounds/") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
           QStringLiteral(".wav");
}

bool SoundOutput::load(machine::SoundId id)
{
    QFile file(resourcePath(id));
    loaded_[slot(id)] = file.open(QIODevice::ReadOnly) && parseWav(file.readAll()).has_value();
    return loaded_[slot(id)];
}

bool SoundOutput::deviceAvailable()
{
    if (device_ < 0) {
        // Asked once, at the first sound: with the sound switched off the
        // audio system is never touched. A device that comes or goes later
        // is noticed.
        device_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
        auto* devices = new QMediaDevices(this);
        connect(devices, &QMediaDevices::audioOutputsChanged, this, [this] {
            device_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
            // Effects made for the old device are made afresh for the new one.
            stop();
            for (auto& e : effects_) e.reset();
        });
    }
    return device_ == 1;
}

QSoundEffect* SoundOutput::effect(machine::SoundId id)
{
    auto& e = effects_[slot(id)];
    if (!e) {
        e = std::make_unique<QSoundEffect>();
        e->setSource(QUrl(QStringLiteral("qrc") + resourcePath(id)));
    }
    return e.get();
}

void SoundOutput::play(machine::SoundId id, bool looped)
{
    stop();
    if (!loaded_[slot(id)] || !deviceAvailable()) return;
    QSoundEffect* e = effect(id);
    e->setLoopCount(looped ? QSoundEffect::Infinite : 1);
    e->play();
    current_ = e;
}

void SoundOutput::stop()
{
    if (current_) current_->stop();
    current_ = nullptr;
}

} // namespace ui
