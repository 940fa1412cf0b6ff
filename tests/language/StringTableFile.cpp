/*
 * Reads Qt Linguist .ts files into one map of finished translations per language, recording each
 * rejected entry as a problem instead of stopping, and reads the plain reference key list.
 */
#include "StringTableFile.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

StringTableFile StringTableFile::read(const QString &path, const QString &language)
{
    StringTableFile table;
    table.language = language;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.problems << QStringLiteral("cannot open %1").arg(path);
        return table;
    }
    QXmlStreamReader xml(&file);
    // Holds the latest source text; each translation is filed under the source read before it.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // The first check that applies wins: a key already stored, then a type attribute such
            // as unfinished, then blank text. A key rejected earlier is not in texts, so a later
            // entry for it is judged afresh.
            if (table.texts.contains(source))
                table.problems << QStringLiteral("%1: %2 appears twice").arg(language, source);
            else if (!type.isEmpty())
                table.problems << QStringLiteral("%1: %2 is %3").arg(language, source, type);
            else if (text.trimmed().isEmpty())
                table.problems << QStringLiteral("%1: %2 has no text").arg(language, source);
            else
                table.texts.insert(source, text);
        }
    }
    if (xml.hasError())
        table.problems << QStringLiteral("%1: %2").arg(path, xml.errorString());
    return table;
}

QMap<QString, StringTableFile> readStringTables(const QString &root)
{
    QMap<QString, StringTableFile> tables;
    const QDir dir(root);
    for (const QString &folder : dir.entryList({ QStringLiteral("*.lproj") }, QDir::Dirs)) {
        // "zh-Hans.lproj" minus its six-character suffix gives the code "zh-Hans".
        const QString code = folder.chopped(int(qstrlen(".lproj")));
        tables.insert(
            code, StringTableFile::read(dir.filePath(folder + QStringLiteral("/Localizable.ts")), code));
    }
    return tables;
}

QStringList readKeyList(const QString &path)
{
    QStringList keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Everything from the first # on is dropped, so "NEXT  # button" gives NEXT; duplicates
        // are kept so the caller can detect them.
        const QString key = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!key.isEmpty())
            keys << key;
    }
    return keys;
}
