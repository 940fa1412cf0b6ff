#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of the platform's own alerts and prompts (a lost opponent, an invitation). Like the
// platform's, they follow the system's language, not the language chosen in the game: one of the
// game's six languages, English otherwise. A text is looked up by its English wording; a wording
// without a table entry reads as itself.
//     text: SystemTexts.text("Player disconnected")
class SystemTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The language of the texts: "en", "tr", "de", "fr", "es" or "zh-Hans".
    Q_PROPERTY(QString language READ language CONSTANT)

public:
    // Reads the system's language once, and has it prepared (see setLanguagePreparer).
    explicit SystemTexts(QObject *parent = nullptr);

    // The first of the locale's preferred languages that is one of the six; English otherwise.
    static QString languageFor(const QLocale &locale);
    static QString text(const QString &english, const QString &language);
    // Every wording that has a table entry, in English.
    static QStringList wordings();

    // Told of the system's language each time these texts are made, before they are shown: the
    // view kit adds the fonts of a script only once a language needs them. None by default.
    using LanguagePreparer = void (*)(const QString &language);
    static void setLanguagePreparer(LanguagePreparer prepare);

    QString language() const { return m_language; }
    Q_INVOKABLE QString text(const QString &english) const { return text(english, m_language); }

private:
    QString m_language;
};
