/*
 * Records each haptic call as an Event appended in call order, for tests to compare against
 * expected lists.
 */
#pragma once

#include "platform/haptics/HapticFeedback.h"

#include <QList>

namespace haptics {

// Remembers every call in order.
class RecordingHapticFeedback final : public HapticFeedback
{
public:
    struct Event
    {
        // isImpact tells which of the two fields is real; the other holds a fixed default, so
        // defaulted equality compares two events of one kind by their real value.
        bool isImpact = false;
        ImpactStyle style = ImpactStyle::medium;
        NotificationType type = NotificationType::success;
        bool operator==(const Event &) const = default;
    };

    void impactOccurred(ImpactStyle style) override
    {
        m_events.append({ true, style, NotificationType::success });
    }
    void notificationOccurred(NotificationType type) override
    {
        m_events.append({ false, ImpactStyle::medium, type });
    }

    const QList<Event> &events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    QList<Event> m_events;
};

} // namespace haptics
