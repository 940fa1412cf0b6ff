#pragma once

#include <QStringList>

// The families of the bundled fonts, as screens name them.
namespace fonts {
inline constexpr const char *display = "OrvaniteRegular";
inline constexpr const char *countdown = "Tricky Jimmy";
inline constexpr const char *speechBubble = "Zebrin -Speech Bubble";
} // namespace fonts

// Adds the bundled fonts to the application's font database and lets text in scripts they lack
// (Simplified Chinese) fall back to the system's CJK font. Safe to call more than once. Returns the
// families that are available afterwards.
QStringList registerApplicationFonts();
