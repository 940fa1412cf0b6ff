/*
 * Reads a process's resident memory from /proc: the total from the VmRSS line of its status file,
 * and a total per mapping by adding each mapping's Rss field in its smaps file under a name taken
 * from the mapping's header line. largestGrowth compares two such per-mapping totals and keeps the
 * mappings that grew, largest first.
 */
#include "Smaps.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace smaps {

namespace {

QByteArray readProc(qint64 pid, const char *file)
{
    QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    // /proc files report no size: read until the end.
    return proc.open(QIODevice::ReadOnly) ? proc.readAll() : QByteArray();
}

qint64 kbOf(const QByteArray &line)
{
    // "Rss:                 123 kB"
    const QList<QByteArray> words = line.simplified().split(' ');
    // After simplified(), "Rss:   123 kB" splits into "Rss:", "123", "kB" and gives 123; a line
    // with one word, or a second word that is not a number, gives 0.
    return words.size() >= 2 ? words[1].toLongLong() : 0;
}

} // namespace

qint64 residentKb(qint64 pid)
{
    const QByteArray status = readProc(pid, "status");
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith("VmRSS:"))
            return kbOf(line);
    return -1;
}

QMap<QString, qint64> parse(const QByteArray &smapsText)
{
    QMap<QString, qint64> byName;
    QString current;
    for (const QByteArray &line : smapsText.split('\n')) {
        if (line.isEmpty())
            continue;
        // A mapping's header starts with its address range "lo-hi"; its fields start with "Name:".
        const qsizetype space = line.indexOf(' ');
        // A first word such as "7f00-7f10" holds a dash and no trailing colon, so it is a header;
        // field names such as "Rss:" end in a colon.
        const bool header = space > 0 && line.left(space).contains('-') && !line.left(space).endsWith(':');
        if (header) {
            // address perms offset dev inode [pathname]
            const QList<QByteArray> words = line.simplified().split(' ');
            // The path is the sixth word onward joined again, so a path with spaces stays whole.
            const QString path = words.size() >= 6 ? QString::fromUtf8(words.mid(5).join(' ')) : QString();
            if (path.isEmpty())
                current = QStringLiteral("[anonymous]");
            else if (path.startsWith(QLatin1Char('[')))
                current = path.startsWith(QLatin1String("[stack")) ? QStringLiteral("[stack]") : path;
            else
                current = QFileInfo(path).fileName();
        } else if (line.startsWith("Rss:")) {
            // Every mapping of the same file, such as a library's separate segments, adds to one
            // entry.
            byName[current] += kbOf(line);
        }
    }
    return byName;
}

QMap<QString, qint64> residentByMapping(qint64 pid)
{
    return parse(readProc(pid, "smaps"));
}

QList<Contributor> largestGrowth(
    const QMap<QString, qint64> &base, const QMap<QString, qint64> &now, qsizetype count)
{
    QList<Contributor> growth;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // A name missing from base counts as 0, so a new mapping grows by its whole size; names
        // only in base are skipped.
        const qint64 grown = it.value() - base.value(it.key());
        if (grown > 0)
            growth.append({ it.key(), grown });
    }
    std::sort(growth.begin(), growth.end(), [](const Contributor &a, const Contributor &b) {
        // Equal growth is ordered by name so the order of the report does not change between runs.
        return a.kb != b.kb ? a.kb > b.kb : a.name < b.name;
    });
    if (growth.size() > count)
        growth.resize(count);
    return growth;
}

} // namespace smaps
