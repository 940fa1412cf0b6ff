#include "platform/haptics/HapticFeedback.h"

namespace haptics {

namespace {

class NoHapticFeedback final : public HapticFeedback
{
public:
    void impactOccurred(ImpactStyle) override { }
    void notificationOccurred(NotificationType) override { }
};

} // namespace

HapticFeedback &HapticFeedback::platformDefault()
{
    // A phone build adds its vibration backend here; this platform has none.
    static NoHapticFeedback desktop;
    return desktop;
}

} // namespace haptics
