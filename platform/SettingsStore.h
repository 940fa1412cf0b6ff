#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The application's store of settings, progress and first-launch flags. It reads like the user
// defaults of a phone: a Boolean that was never written reads false, an integer reads 0, a string
// reads empty, and `contains` tells whether a key was ever written. An integer that is stored but
// is not a whole number in the int's range (a hand-edited file) reads as if never written. Every
// write reaches the disk at once, so progress survives a crash.
class SettingsStore
{
public:
    // The process-wide store, kept in the user's configuration folder.
    static SettingsStore &shared();
    // Points the shared store at an INI file of its own (tests, or a second copy of the game).
    // An empty path goes back to the default location.
    static void useFile(const QString &path);

    bool contains(const QString &key) const;
    bool boolValue(const QString &key) const;
    int integerValue(const QString &key) const;
    QString stringValue(const QString &key) const;

    void setBool(const QString &key, bool value);
    void setInteger(const QString &key, int value);
    void setString(const QString &key, const QString &value);
    void remove(const QString &key);

    QString fileName() const;

private:
    explicit SettingsStore(std::unique_ptr<QSettings> settings);
    void write(const QString &key, const QVariant &value);

    std::unique_ptr<QSettings> m_settings;
};
