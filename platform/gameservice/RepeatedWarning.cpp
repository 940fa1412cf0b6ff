#include "platform/gameservice/RepeatedWarning.h"

#include <QDebug>

namespace gameservice {

RepeatedWarning::RepeatedWarning(const QObject *context, QString kind, double period)
    : m_context(context)
    , m_kind(std::move(kind))
    , m_period(period)
{ }

RepeatedWarning::~RepeatedWarning()
{
    Scheduler::shared().cancel(m_periodEnd);
}

void RepeatedWarning::warn(const QString &detail)
{
    if (Scheduler::shared().isPending(m_periodEnd)) {
        ++m_repeats;
        return;
    }
    QDebug line = qWarning().noquote();
    line << m_kind;
    // Quoted: the detail may come from outside, and quoting writes control characters as escapes.
    if (!detail.isEmpty())
        line.quote() << detail;
    m_periodEnd = Scheduler::shared().after(m_period, m_context, [this] { endPeriod(); });
}

void RepeatedWarning::endPeriod()
{
    if (m_repeats == 0)
        return;
    qWarning().noquote()
        << QStringLiteral("%1 (%2 more in the last %3 s)").arg(m_kind).arg(m_repeats).arg(m_period);
    m_repeats = 0;
    // A flood that goes on is counted again at the end of the next period.
    m_periodEnd = Scheduler::shared().after(m_period, m_context, [this] { endPeriod(); });
}

} // namespace gameservice
