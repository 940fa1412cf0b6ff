/*
 * Forwards QML lookups to localized() and adds nothing of its own.
 */
#include "services/language/Localizer.h"

#include "services/language/Localized.h"

Localizer::Localizer(QObject *parent)
    : QObject(parent)
{ }

QString Localizer::text(const QString &key, const QString &languageCode) const
{
    return localized(key, languageCode);
}
