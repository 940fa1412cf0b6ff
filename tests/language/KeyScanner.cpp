/*
 * Finds localisation keys by running four regular expressions over source text and, for a folder
 * tree, over every .cpp, .h and .qml file, mapping each key to the files that name it.
 */
#include "KeyScanner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace KeyScanner {

QSet<QString> keysIn(const QString &sourceText)
{
    // A key must start with a capital and every underscore must be followed by letters or digits,
    // so "TUTORIAL_TITLE_" is rejected; the optional prefix lets QStringLiteral(, QLatin1String(
    // or u sit before the quote.
    static const QString literal = QStringLiteral(
        R"((?:QStringLiteral\s*\(\s*|QLatin1String\s*\(\s*|u)?["']([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*)["'])");
    static const QList<QRegularExpression> patterns = {
        QRegularExpression(QStringLiteral(R"(\blocalized\s*\(\s*)") + literal),
        QRegularExpression(QStringLiteral(R"(\bLocalizer\s*\.\s*text\s*\(\s*)") + literal),
        QRegularExpression(QStringLiteral(R"(\btextKey\s*\(\s*)") + literal),
        QRegularExpression(QStringLiteral(R"(\b[A-Za-z_][A-Za-z0-9_]*Key\s*(?::|=(?!=))\s*)") + literal),
    };
    QSet<QString> keys;
    // Collected in a set, so a key matched by several patterns, or several times, counts once.
    for (const QRegularExpression &pattern : patterns) {
        auto it = pattern.globalMatch(sourceText);
        while (it.hasNext())
            keys.insert(it.next().captured(1));
    }
    return keys;
}

QMap<QString, QStringList> keysUnder(const QString &root, const QStringList &folders)
{
    QMap<QString, QStringList> found;
    const QDir rootDir(root);
    for (const QString &folder : folders) {
        QDirIterator it(rootDir.filePath(folder),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // A file that cannot be opened is skipped without a report.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString &key : keysIn(QString::fromUtf8(file.readAll())))
                found[key] << rootDir.relativeFilePath(path);
        }
    }
    return found;
}

} // namespace KeyScanner
