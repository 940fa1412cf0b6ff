#pragma once

#include "platform/SettingsKeys.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The credits' actions: the automatic scroll's target and the two profile buttons, whose
// addresses are settings (`designerProfileLink`, `developerProfileLink`), left unset by default.
class CreditLinks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QPointF autoScrollTarget READ autoScrollTarget CONSTANT)
    Q_PROPERTY(QString designerLinkKey READ designerLinkKey CONSTANT)
    Q_PROPERTY(QString developerLinkKey READ developerLinkKey CONSTANT)

public:
    explicit CreditLinks(QObject *parent = nullptr);

    static QPointF autoScrollTarget() { return { 0, 300 }; }
    static QString designerLinkKey() { return settingskeys::designerProfileLink; }
    static QString developerLinkKey() { return settingskeys::developerProfileLink; }

    // Opens the address stored under `settingKey`; an empty, malformed or non-https value opens
    // nothing. Returns whether an address was opened.
    Q_INVOKABLE static bool openProfile(const QString &settingKey);
};
