#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QString>

namespace gameservice {

// A warning that outside input can repeat at will (a server sending junk): the first one is
// written in full, and repeats within the next `period` seconds are only counted, the count
// written at the end of that period, so a flood costs one line now and then instead of a line
// per message.
class RepeatedWarning
{
public:
    // `context` is the warning's owner, for the scheduled count.
    RepeatedWarning(const QObject *context, QString kind, double period = 10.0);
    ~RepeatedWarning();
    RepeatedWarning(const RepeatedWarning &) = delete;
    RepeatedWarning &operator=(const RepeatedWarning &) = delete;

    // `detail` follows the kind in the written line.
    void warn(const QString &detail = {});

private:
    void endPeriod();

    const QObject *m_context;
    const QString m_kind;
    const double m_period;
    int m_repeats = 0;
    Scheduler::TaskId m_periodEnd = 0;
};

} // namespace gameservice
