#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of the hearts pop-up. QML passes the language so the title follows language changes:
//     text: HeartStatusText.title(appLanguageManager.currentLanguage)
class HeartStatusText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit HeartStatusText(QObject *parent = nullptr);

    // "∞ " followed by the word for hearts in sentence case; a language without that word shows
    // the key itself, as "Hearts".
    Q_INVOKABLE static QString title(const QString &languageCode);
};
