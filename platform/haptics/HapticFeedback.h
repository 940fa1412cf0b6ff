#pragma once

#include <QList>

namespace haptics {

enum class ImpactStyle { light, medium, heavy, soft, rigid };
enum class NotificationType { success, warning, error };

// The device's haptic engine. A generator is made for each call and dropped after firing, so an
// implementation keeps no state between calls.
class HapticFeedback
{
public:
    virtual ~HapticFeedback() = default;

    virtual void impactOccurred(ImpactStyle style) = 0;
    virtual void notificationOccurred(NotificationType type) = 0;

    // The feedback of this device: a phone's vibration engine where the build has one. Desktop Linux
    // has no haptic device, so there the calls are only recorded (and felt by no one).
    static HapticFeedback &platformDefault();
};

// Remembers every call in order; the backend of desktops and of tests.
class RecordingHapticFeedback final : public HapticFeedback
{
public:
    struct Event
    {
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
