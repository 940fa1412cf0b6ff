/*
 * Runs delayed steps on the shared scheduler. The free function and its QML twin set a property to
 * true after the flag delay. after() calls a QML callback later, skipped if a given context has
 * died by then.
 */
#include "ui/Delay.h"

#include "platform/Scheduler.h"

#include <QByteArray>
#include <QPointer>
#include <QVariant>

void setTrueAfterDelay(QObject *target, const char *property)
{
    if (!target)
        return;
    const QByteArray name(property);
    Scheduler::shared().after(
        Delay::flagDelay, target, [target, name] { target->setProperty(name.constData(), QVariant(true)); });
}

Delay::Delay(QObject *parent)
    : QObject(parent)
{ }

void Delay::after(double seconds, const QJSValue &callback, QObject *context)
{
    if (!callback.isCallable())
        return;
    const QPointer<QObject> guard(context);
    // A null context means the call always runs. A context that was given but has since been
    // destroyed leaves the guard null and drops the call.
    const bool guarded = context != nullptr;
    Scheduler::shared().after(seconds, this, [callback, guard, guarded]() mutable {
        if (guarded && !guard)
            return;
        callback.call();
    });
}

void Delay::setTrueAfterDelay(QObject *target, const QString &property)
{
    ::setTrueAfterDelay(target, property.toUtf8().constData());
}
