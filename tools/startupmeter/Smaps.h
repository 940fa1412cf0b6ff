#pragma once

#include <QList>
#include <QMap>
#include <QString>

// Resident memory of a process, read from /proc, in kB.
namespace smaps {

// VmRSS of the process, or -1 when it cannot be read.
qint64 residentKb(qint64 pid);

// Resident kB by mapping: the file's name for a mapped file (libraries, fonts, caches), the
// kernel's name in brackets for [heap] and [stack], "[anonymous]" for the rest.
QMap<QString, qint64> residentByMapping(qint64 pid);
QMap<QString, qint64> parse(const QByteArray &smapsText);

struct Contributor
{
    QString name;
    qint64 kb = 0;
};
// The `count` mappings that grew most from `base` to `now`, largest first.
QList<Contributor> largestGrowth(
    const QMap<QString, qint64> &base, const QMap<QString, qint64> &now, qsizetype count);

} // namespace smaps
