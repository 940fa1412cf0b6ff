#include "services/language/AppLanguageManager.h"

#include "platform/SettingsStore.h"

AppLanguageManager::AppLanguageManager(QObject *parent)
    : QObject(parent)
    , m_currentLanguage(QString::fromLatin1(defaultLanguage))
    , m_id(QUuid::createUuid())
{
    const auto &store = SettingsStore::shared();
    if (store.contains(QString::fromLatin1(storeKey)))
        m_currentLanguage = store.stringValue(QString::fromLatin1(storeKey));
}

void AppLanguageManager::setLanguage(const QString &code)
{
    SettingsStore::shared().setString(QString::fromLatin1(storeKey), code);
    m_currentLanguage = code;
    emit currentLanguageChanged();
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
    return languages.at(index < 0 ? 1 : (index + 1) % languages.size());
}
