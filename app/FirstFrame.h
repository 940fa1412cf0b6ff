#pragma once

#include <functional>

class QQuickWindow;

// Runs `step` once on the main thread, as soon as `window` has put its next frame on screen; called
// before the window first renders, that is its first frame. For start-up work that the first frame
// should not wait for.
void afterFirstFrame(QQuickWindow &window, std::function<void()> step);
