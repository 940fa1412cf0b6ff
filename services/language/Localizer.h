#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The lookup of localised texts for QML. Pass the language explicitly, normally the language
// manager's `currentLanguage`, so a binding is evaluated again when the language changes:
//     text: Localizer.text("VERSUS_AI", appLanguageManager.currentLanguage)
class Localizer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Localizer(QObject *parent = nullptr);

    Q_INVOKABLE QString text(const QString &key, const QString &languageCode) const;
};
