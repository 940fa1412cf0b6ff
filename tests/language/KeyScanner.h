#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// Finds the localisation keys that source code names literally. A key is upper snake case
// ("VERSUS_AI", "NEXT") and counts when it is written as
//   localized("KEY" ...)            C++ lookup, or any method named localized
//   Localizer.text("KEY" ...)       QML lookup
//   textKey("KEY")                  C++ marker for keys kept in tables
//   somethingKey: "KEY"             QML property whose name ends in Key (e.g. textKey, titleKey)
//   somethingKey = "KEY"            C++ variable or member whose name ends in Key
// with double or single quotes, QStringLiteral(...) or u"..." around the literal, across lines.
// Keys assembled at run time (a prefix plus a step name) cannot be seen here; they belong in
// the reference list resources/localization/keys.txt.
namespace KeyScanner {

QSet<QString> keysIn(const QString &sourceText);

// Every key named in the .cpp, .h and .qml files under the given folders, with the files that
// name it (relative to `root`).
QMap<QString, QStringList> keysUnder(const QString &root, const QStringList &folders);

} // namespace KeyScanner
