/*
 * Plays the conversion sound, then a success notification haptic, through the shared managers.
 */
#include "match/ConversionFeedback.h"

#include "services/haptics/HapticManager.h"
#include "services/sound/SoundManager.h"

void playConversionFeedback()
{
    SoundManager::shared().playConvert();
    HapticManager::shared().notification(haptics::NotificationType::success);
}
