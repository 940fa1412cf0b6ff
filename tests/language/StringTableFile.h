#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One language's string table as written by translators (the .ts source, not the compiled .qm),
// read so the tests can compare the tables key by key.
struct StringTableFile
{
    QString language; // the folder's code, e.g. "zh-Hans"
    QMap<QString, QString> texts; // key -> finished translation
    QStringList problems; // duplicates, unfinished or empty entries, parse errors

    static StringTableFile read(const QString &path, const QString &language);
};

// Every "<code>.lproj/Localizable.ts" under `root`, keyed by code.
QMap<QString, StringTableFile> readStringTables(const QString &root);

// The reference list of keys: one a line, '#' starts a comment.
QStringList readKeyList(const QString &path);
