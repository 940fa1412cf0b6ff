/*
 * Holds the current language code, read from the settings store, and an `id` UUID that is renewed
 * on every setLanguage. A file-level function pointer lets a single preparer see each language
 * before it is published.
 */
#include "services/language/AppLanguageManager.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

namespace {
// Shared by every manager; while null, prepare does nothing.
AppLanguageManager::LanguagePreparer preparer = nullptr;

void prepare(const QString &code)
{
    if (preparer)
        preparer(code);
}
} // namespace

AppLanguageManager::AppLanguageManager(QObject *parent)
    : QObject(parent)
    , m_currentLanguage(QString::fromLatin1(defaultLanguage))
    , m_id(QUuid::createUuid())
{
    const auto &store = SettingsStore::shared();
    if (store.contains(settingskeys::appLanguage))
        m_currentLanguage = store.stringValue(settingskeys::appLanguage);
    prepare(m_currentLanguage);
}

void AppLanguageManager::setLanguagePreparer(LanguagePreparer prepare)
{
    preparer = prepare;
}

void AppLanguageManager::setLanguage(const QString &code)
{
    SettingsStore::shared().setString(settingskeys::appLanguage, code);
    m_currentLanguage = code;
    prepare(code);
    emit currentLanguageChanged();
    // Renewed after currentLanguageChanged is emitted, so handlers of that signal still read the
    // old id.
    m_id = QUuid::createUuid();
    emit idChanged();
}

QStringList AppLanguageManager::availableLanguages()
{
    return { QStringLiteral("en"), QStringLiteral("tr"), QStringLiteral("de"), QStringLiteral("fr"),
        QStringLiteral("es"), QStringLiteral("zh-Hans") };
}

QString AppLanguageManager::nextLanguage(const QString &code)
{
    const QStringList languages = availableLanguages();
    const qsizetype index = languages.indexOf(code);
    // "tr" (index 1) gives "de". "zh-Hans" (index 5) wraps to 6 % 6 = 0, giving "en". An unknown
    // code gets index -1, which yields the entry at 1, "tr".
    return languages.at(index < 0 ? 1 : (index + 1) % languages.size());
}
