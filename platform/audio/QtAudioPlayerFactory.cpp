#include "platform/audio/QtAudioPlayerFactory.h"

#include "platform/audio/MediaPlayerPool.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

namespace audio {
namespace {

QString localPath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

class SoundEffectPlayer final : public AudioPlayer
{
public:
    explicit SoundEffectPlayer(const QUrl &url) { m_effect.setSource(url); }
    ~SoundEffectPlayer() override { m_effect.stop(); }

    void setNumberOfLoops(int loops) override
    {
        m_effect.setLoopCount(loops < 0 ? int(QSoundEffect::Infinite) : loops + 1);
    }
    void setVolume(double volume) override { m_effect.setVolume(float(volume)); }
    double volume() const override { return m_effect.volume(); }
    void prepareToPlay() override { } // the effect decodes as soon as its source is set
    // Played before the sample is decoded, QSoundEffect starts as soon as it is.
    void play() override { m_effect.play(); }
    void stop() override { m_effect.stop(); }

private:
    QSoundEffect m_effect;
};

// What a player becomes when this machine has no audio output: it keeps its settings and plays
// nothing. Opening Qt's players without a device only fills the console with the audio libraries'
// failed attempts to find one.
class SilentPlayer final : public AudioPlayer
{
public:
    void setNumberOfLoops(int) override { }
    void setVolume(double volume) override { m_volume = volume; }
    double volume() const override { return m_volume; }
    void prepareToPlay() override { }
    void play() override { }
    void stop() override { }

private:
    double m_volume = 1.0;
};

} // namespace

bool looksPlayable(const QUrl &url, PlayerError *error)
{
    QFile file(localPath(url));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            error->description = QStringLiteral("The file \"%1\" couldn't be opened.").arg(url.fileName());
        return false;
    }
    const QByteArray head = file.read(12);
    const QString suffix = url.fileName().section(QLatin1Char('.'), -1).toLower();
    bool known = false;
    if (suffix == QLatin1String("wav")) {
        known = head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
    } else if (suffix == QLatin1String("mp3")) {
        const bool frameSync = head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0;
        known = head.startsWith("ID3") || frameSync;
    }
    if (!known && error)
        error->description
            = QStringLiteral("The file \"%1\" isn't in the correct format.").arg(url.fileName());
    return known;
}

std::unique_ptr<AudioPlayer> QtAudioPlayerFactory::makePlayer(
    const QUrl &url, PlayerRole role, PlayerError *error)
{
    if (!looksPlayable(url, error))
        return nullptr;
    if (m_withoutDevice == WithoutDevice::silent && QMediaDevices::audioOutputs().isEmpty())
        return std::make_unique<SilentPlayer>();
    const bool wave = url.fileName().endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
    if (role == PlayerRole::effect && wave)
        return std::make_unique<SoundEffectPlayer>(url);
    return MediaPlayerPool::shared().acquire(url);
}

} // namespace audio
