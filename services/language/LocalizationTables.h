#pragma once

#include <QString>

class QTranslator;

// The string tables bundled with the application, one folder "<code>.lproj" per language under
// the resource folder ":/localization". A table is loaded the first time its language is asked
// for and kept for the rest of the run; a language without a folder is remembered as missing,
// so lookups never touch the resources again.
namespace LocalizationTables {

// Context under which every key is stored in the tables; the source text of an entry is its key.
inline constexpr char context[] = "Vellmoor";

// The table of a language, or null when the application has none for it.
const QTranslator *table(const QString &languageCode);

// The resource folder of a language's table, e.g. ":/localization/de.lproj".
QString folder(const QString &languageCode);

} // namespace LocalizationTables
