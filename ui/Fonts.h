#pragma once

#include <QString>
#include <QStringList>

// The families of the bundled fonts, as screens name them.
namespace fonts {
inline constexpr const char *display = "OrvaniteRegular";
inline constexpr const char *countdown = "Tricky Jimmy";
inline constexpr const char *speechBubble = "Zebrin -Speech Bubble";
// The heavy Han face that Chinese text in the three fonts above is drawn in: the weight of the
// display font, cut to the characters of the Chinese texts.
inline constexpr const char *han = "Orvanite Han";
} // namespace fonts

// Adds the bundled fonts to the application's font database and lets text in scripts they lack
// (Simplified Chinese) fall back to a CJK font, and has every language manager prepare the fonts
// of the languages it takes up, and the platform's texts those of the system's (prepareFontsFor). Safe to call more than once. Returns the
// families that are available afterwards.
QStringList registerApplicationFonts();

// The first time a Chinese language is taken up, adds the heavy Han face and puts it first among
// the fallbacks of the bundled fonts; other languages add nothing, so the face costs no memory in
// them. True when the Han face is in use afterwards.
bool prepareFontsFor(const QString &language);
