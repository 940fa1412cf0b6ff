/*
 * Looks up a key in the language's cached table and falls back to the key when there is no table
 * or no text.
 */
#include "services/language/Localized.h"

#include "services/language/LocalizationTables.h"

#include <QTranslator>

QString localized(const QString &key, const QString &languageCode)
{
    const QTranslator *table = LocalizationTables::table(languageCode);
    if (!table)
        return key;
    // The key's UTF-8 bytes are the source text; an empty translation counts as missing.
    const QString text = table->translate(LocalizationTables::context, key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}
