/*
 * Maps each tutorial step to the keys of its header and guide, and to the header's colour asset.
 * header picks between the task prompt and the success line by taskDone, except in
 * complextConvert, which has one prompt. guide depends on the step alone. A step value outside the
 * switch's cases falls back to clonePiece's texts.
 */
#include "menu/TutorialTexts.h"

#include "services/language/TextKey.h"

namespace tutorialtexts {

Header header(TutorialStep step, bool taskDone)
{
    switch (step) {
    case TutorialStep::clonePiece:
        return taskDone ? Header { textKey("WELL_DONE"), textKey("YOU_CLONED_WYRL"), "tutorialGreen" }
                        : Header { textKey("SELECT_PIECE"), textKey("CLONE_YOURSELF"), "tutorialGreen" };
    case TutorialStep::teleportPiece:
        return taskDone ? Header { textKey("WELL_DONE"), textKey("YOU_TELEPORTED"), "tutorialYellow" }
                        : Header { textKey("SELECT_PIECE"), textKey("TELEPORT_YOURSELF"), "tutorialYellow" };
    case TutorialStep::convertPiece:
        return taskDone ? Header { textKey("WELL_DONE"), textKey("YOU_TURNED_BLUE_RED"), "tutorialBlue" }
                        : Header { textKey("GETTING_IT"), textKey("COVERT_BLUE_RED"), "tutorialBlue" };
    // taskDone is ignored in this step, so the header stays the same after a successful move.
    case TutorialStep::complextConvert:
        return Header { textKey("ONE_MORE"), textKey("COVERT_BLUE_RED"), "tutorialBlue" };
    }
    // Reached only by a value outside the listed cases; the recursive call returns from the first
    // case.
    return header(TutorialStep::clonePiece, taskDone);
}

Guide guide(TutorialStep step)
{
    switch (step) {
    case TutorialStep::clonePiece:
        return { textKey("TUTORIAL_TITLE_CLONEPIECE"), textKey("TUTORIAL_CLONEPIECE") };
    case TutorialStep::teleportPiece:
        return { textKey("TUTORIAL_TITLE_TELEPORTPIECE"), textKey("TUTORIAL_TELEPORTPIECE") };
    case TutorialStep::convertPiece:
        return { textKey("TUTORIAL_TITLE_CONVERTPIECE"), textKey("TUTORIAL_CONVERTPIECE") };
    case TutorialStep::complextConvert:
        return { textKey("TUTORIAL_TITLE_COMPLEXCONVERT"), textKey("TUTORIAL_COMPLEXCONVERT") };
    }
    return guide(TutorialStep::clonePiece);
}

} // namespace tutorialtexts
