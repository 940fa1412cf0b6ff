#pragma once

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
    // has no haptic device, so there every call does nothing.
    static HapticFeedback &platformDefault();
};

} // namespace haptics
