#pragma once

#include "engine/Types.h"

// The localisation keys and colour asset of each tutorial step.
namespace tutorialtexts {

struct Header
{
    const char *titleKey;
    const char *subtitleKey;
    const char *colorName; // the subtitle's colour asset
};

struct Guide
{
    const char *titleKey;
    const char *textKey;
};

// The header above the board: what to do, then, once the task is done, what was done.
Header header(TutorialStep step, bool taskDone);
// The guide that explains the step.
Guide guide(TutorialStep step);

} // namespace tutorialtexts
