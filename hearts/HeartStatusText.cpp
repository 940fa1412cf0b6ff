/*
 * Builds the pop-up title: the infinity mark, then the localized word for hearts in sentence case.
 */
#include "hearts/HeartStatusText.h"

#include "hearts/SentenceCase.h"
#include "services/language/Localized.h"

HeartStatusText::HeartStatusText(QObject *parent)
    : QObject(parent)
{ }

QString HeartStatusText::title(const QString &languageCode)
{
    return QStringLiteral("∞ ") + sentenceCase(localized(QStringLiteral("HEARTS"), languageCode));
}
