#include "match/ConversionFeedback.h"

void playConversionFeedback()
{
    // Wired to the sound and haptic services once they are part of the application.
}
