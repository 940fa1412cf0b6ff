#include "services/language/LocalizationTables.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace {
// The stored language code is used as part of a resource path; anything but a plain code
// (letters, digits, '-', '_') is treated as a language we do not have.
bool isPlainCode(const QString &code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return pattern.match(code).hasMatch();
}

std::unique_ptr<QTranslator> load(const QString &languageCode)
{
    if (!isPlainCode(languageCode))
        return nullptr;
    const QString dir = LocalizationTables::folder(languageCode);
    if (!QFileInfo(dir).isDir())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("Localizable.qm"), dir))
        return nullptr;
    return translator;
}

// A null entry remembers a language without a table.
using TableCache = QHash<QString, std::shared_ptr<QTranslator>>;
Q_GLOBAL_STATIC(TableCache, loadedTables)
} // namespace

namespace LocalizationTables {

QString folder(const QString &languageCode)
{
    return QStringLiteral(":/localization/%1.lproj").arg(languageCode);
}

const QTranslator *table(const QString &languageCode)
{
    auto found = loadedTables->constFind(languageCode);
    if (found == loadedTables->constEnd())
        found = loadedTables->insert(languageCode, std::shared_ptr<QTranslator>(load(languageCode)));
    return found->get();
}

} // namespace LocalizationTables
