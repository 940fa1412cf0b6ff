#pragma once

// The sound and the success haptic of an opponent's conversion.
void playConversionFeedback();
