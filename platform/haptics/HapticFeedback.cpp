#include "platform/haptics/HapticFeedback.h"

namespace haptics {

HapticFeedback &HapticFeedback::platformDefault()
{
    // A phone build adds its vibration backend here; this platform has none.
    static RecordingHapticFeedback desktop;
    return desktop;
}

} // namespace haptics
