/*
 * Keeps settings in an INI file through one QSettings held by a shared store that is created on
 * first use; `useFile` swaps in a store on another file. Reads turn stored text into bool, int or
 * string, giving false, 0 or an empty string for a missing key. Every write and every removal
 * syncs to disk at once.
 */
#include "platform/SettingsStore.h"

#include "platform/StoredNumber.h"

#include <QCoreApplication>

namespace {
// The file is chosen in order: the explicit path, then the `VELLMOOR_SETTINGS_FILE` environment
// variable, then the user-scope INI file for the application.
std::unique_ptr<QSettings> makeSettings(const QString &path)
{
    if (!path.isEmpty())
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    const QString env = qEnvironmentVariable("VELLMOOR_SETTINGS_FILE");
    if (!env.isEmpty())
        return std::make_unique<QSettings>(env, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vellmoor"),
                                       QStringLiteral("Vellmoor"));
}

std::unique_ptr<SettingsStore> &storage()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}
} // namespace

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{
}

// A reference from an earlier call dangles after `useFile`, because the old store is destroyed by
// the reset.
SettingsStore &SettingsStore::shared()
{
    auto &store = storage();
    if (!store)
        store.reset(new SettingsStore(makeSettings({})));
    return *store;
}

void SettingsStore::useFile(const QString &path)
{
    storage().reset(new SettingsStore(makeSettings(path)));
}

bool SettingsStore::contains(const QString &key) const
{
    return m_settings->contains(key);
}

// Worked cases: "Yes" reads true, " 2 " reads true, "0.0" reads false, and "abc" reads false
// because it is not a number.
bool SettingsStore::boolValue(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return false;
    // INI files keep every value as text; numbers other than 0 read as true, like user defaults.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("yes"))
        return true;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number != 0.0;
}

int SettingsStore::integerValue(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return 0;
    // Only "true" is mapped to 1 here. Every other text, including "false", goes through
    // `storednumber::toInt`.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return 1;
    // A number the int cannot hold as it is reads as never written, so callers fall back as they
    // do for a missing key.
    return storednumber::toInt(text.toStdString()).value_or(0);
}

QString SettingsStore::stringValue(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    return value.isValid() ? value.toString() : QString();
}

void SettingsStore::setBool(const QString &key, bool value)
{
    write(key, value);
}

void SettingsStore::setInteger(const QString &key, int value)
{
    write(key, value);
}

void SettingsStore::setString(const QString &key, const QString &value)
{
    write(key, value);
}

void SettingsStore::remove(const QString &key)
{
    m_settings->remove(key);
    // Syncing after each change puts it on disk before the call returns, rather than at some later
    // point chosen by QSettings.
    m_settings->sync();
}

// A bool is passed as a QVariant bool. QSettings writes it to the INI file as "true" or "false",
// which `boolValue` reads back.
void SettingsStore::write(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
}

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}
