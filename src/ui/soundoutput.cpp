// The sound output: the recordings' headers checked at start-up, and the
// audio stream to the sound server on its own thread, written from the mixer.
#include "ui/soundoutput.h"

#include <QFile>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <thread>
#include <vector>

#include "ui/wavinfo.h"

namespace ui {

namespace {

std::size_t slot(machine::SoundId id)
{
    return static_cast<std::size_t>(id);
}

// How much the server holds ahead: a stop sound is heard within this of its
// reel settling, and a late thread has this much in hand.
constexpr int kBufferMs = 40;
// What the mixer renders at a time.
constexpr std::size_t kChunkFrames = Mixer::kRate / 200; // 5 ms
// How soon a lost connection is tried again.
constexpr auto kRetry = std::chrono::seconds(1);
// How long the game's end waits for the audio thread.
constexpr auto kLetGo = std::chrono::milliseconds(500);

} // namespace

// The audio thread: the clips decoded, then the mixer's output written to
// the sound server for as long as the game runs. A write blocks only this
// thread (a stalled server stalls the sound, not the window); a connection
// that fails or is lost is made afresh a second later, so the sound comes
// back with the server.
class AudioStream {
public:
    AudioStream(Mixer& mixer, std::array<bool, machine::kSoundCount> loaded)
        : mixer_(mixer), loaded_(loaded), thread_([this] {
              run();
              const std::lock_guard<std::mutex> lock(m_);
              finished_ = true;
              wake_.notify_all();
          })
    {
    }

    // The game is ending. A thread held in a write to a server that stopped
    // answering would hold the end up for as long as the server sleeps: it
    // is given a moment, then left to the process's end.
    ~AudioStream()
    {
        std::unique_lock<std::mutex> lock(m_);
        quit_ = true;
        wake_.notify_all();
        if (wake_.wait_for(lock, kLetGo, [this] { return finished_; })) {
            lock.unlock();
            thread_.join();
        } else {
            thread_.detach();
        }
    }

    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

private:
    void decode()
    {
        for (int i = 0; i < machine::kSoundCount; ++i) {
            const auto id = static_cast<machine::SoundId>(i);
            if (!loaded_[slot(id)]) continue;
            QFile file(SoundOutput::resourcePath(id));
            if (!file.open(QIODevice::ReadOnly)) continue;
            if (auto clip = Mixer::decode(file.readAll())) mixer_.setClip(id, std::move(*clip));
        }
    }

    bool quitting()
    {
        const std::lock_guard<std::mutex> lock(m_);
        return quit_;
    }

    pa_simple* connect()
    {
        pa_sample_spec samples{};
        samples.format = PA_SAMPLE_S16LE;
        samples.rate = Mixer::kRate;
        samples.channels = Mixer::kChannels;
        const std::uint32_t bytesPerMs = Mixer::kRate / 1000 * Mixer::kChannels * sizeof(std::int16_t);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = kBufferMs * bytesPerMs;
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        int error = 0;
        return pa_simple_new(nullptr, "Vorel", PA_STREAM_PLAYBACK, nullptr, "game sounds", &samples, nullptr, &attr,
                             &error);
    }

    void run()
    {
        decode();
        std::vector<std::int16_t> chunk(kChunkFrames * Mixer::kChannels);
        pa_simple* server = nullptr;
        while (!quitting()) {
            if (!server) server = connect();
            if (!server) {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait_for(lock, kRetry, [this] { return quit_; });
                continue;
            }
            // Silence too: the stream never runs dry, so no sound loses its end.
            mixer_.render(chunk.data(), kChunkFrames);
            int error = 0;
            if (pa_simple_write(server, chunk.data(), chunk.size() * sizeof(std::int16_t), &error) < 0) {
                pa_simple_free(server);
                server = nullptr;
            }
        }
        if (server) pa_simple_free(server);
    }

    Mixer& mixer_;
    std::array<bool, machine::kSoundCount> loaded_;
    std::mutex m_;
    std::condition_variable wake_;
    bool quit_ = false;
    bool finished_ = false;
    std::thread thread_; // last: it starts once everything above is ready
};

SoundOutput::SoundOutput(QObject* parent) : QObject(parent)
{
    if (const char* path = std::getenv("VOREL_SOUND_TRACE"); path && *path) trace_.reset(std::fopen(path, "a"));
}

void SoundOutput::note(const char* what, std::string_view name)
{
    if (!trace_) return;
    const auto now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(trace_.get(), "%.6f %s %.*s\n", now, what, static_cast<int>(name.size()), name.data());
    std::fflush(trace_.get());
}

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

void SoundOutput::startStream()
{
    if (!stream_) stream_ = std::make_unique<AudioStream>(mixer_, loaded_);
}

void SoundOutput::play(machine::SoundId id, bool looped)
{
    note(looped ? "loop" : "play", machine::soundName(id));
    if (!loaded_[slot(id)]) {
        mixer_.stop();
        return;
    }
    startStream();
    mixer_.play(id, looped);
}

void SoundOutput::stop()
{
    note("stop", "-");
    mixer_.stop();
}

void SoundOutput::setVolume(int percent)
{
    mixer_.setVolume(static_cast<float>(percent) / 100.0F);
}

} // namespace ui
