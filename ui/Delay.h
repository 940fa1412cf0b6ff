#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Sets `property` of `target` to true one second from now. The step cannot be called back; it is
// dropped only when `target` itself is gone, since there is nothing left to set. Views animate the
// change with a Behavior on the property.
void setTrueAfterDelay(QObject *target, const char *property);

// Delayed steps for QML, through the shared scheduler so tests drive them with a fake clock.
class Delay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double flagDelay = 1.0;

    explicit Delay(QObject *parent = nullptr);

    // Calls `callback` once, `seconds` from now, unless `context` (when given) is gone by then.
    Q_INVOKABLE void after(double seconds, const QJSValue &callback, QObject *context = nullptr);
    Q_INVOKABLE void setTrueAfterDelay(QObject *target, const QString &property);
};
