#pragma once

#include "services/language/Localized.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// The language the application shows its texts in, chosen by the player independently of the
// device's language and kept under "AppLanguage". One instance lives for the whole run; views
// read `currentLanguage` for every lookup and use `id` as the identity of screens that must be
// rebuilt as a whole after a change.
class AppLanguageManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the one language manager.")
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QUuid id READ id NOTIFY idChanged)
    Q_PROPERTY(QStringList availableLanguages READ availableLanguages CONSTANT)

public:
    static constexpr char defaultLanguage[] = "en";

    // Reads the stored language ("en" when none is stored); writes nothing.
    explicit AppLanguageManager(QObject *parent = nullptr);

    QString currentLanguage() const { return m_currentLanguage; }
    QUuid id() const { return m_id; }

    // Stores the code, then publishes it and a fresh `id`, also when the code is unchanged.
    Q_INVOKABLE void setLanguage(const QString &code);

    // The offered languages in the order the language button steps through them.
    static QStringList availableLanguages();
    // The language after `code` in that order, back to the first after the last; a code that is
    // not offered counts as the first.
    Q_INVOKABLE static QString nextLanguage(const QString &code);

    // Told of each language a manager takes up, the stored one when the manager is made and every
    // later choice, before the change is published: the view kit adds the fonts of a script only
    // once a language needs them. One at a time; none by default.
    using LanguagePreparer = void (*)(const QString &code);
    static void setLanguagePreparer(LanguagePreparer prepare);

    // The text of `key` in the current language, for C++ callers.
    QString text(const QString &key) const { return ::localized(key, m_currentLanguage); }
    // The lookup for QML; passing `currentLanguage` makes the binding follow language changes:
    //     text: appLanguageManager.localized("NEXT", appLanguageManager.currentLanguage)
    Q_INVOKABLE QString localized(const QString &key, const QString &languageCode) const
    {
        return ::localized(key, languageCode);
    }

signals:
    void currentLanguageChanged();
    void idChanged();

private:
    QString m_currentLanguage;
    QUuid m_id;
};
