#pragma once

// Marks a localisation key that code keeps in a table or passes around before looking it up, e.g.
//     {TutorialStep::clonePiece, textKey("SELECT_PIECE"), textKey("WELL_DONE")}
// The language tests find every key written as `textKey("...")`, `localized("...")`,
// `Localizer.text("...")` or assigned to a name ending in `Key`, and fail when English lacks it.
constexpr const char *textKey(const char *key)
{
    return key;
}
