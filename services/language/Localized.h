#pragma once

#include <QString>

// The text of a localisation key (upper snake case, e.g. "VERSUS_AI") in the language with the
// given code ("en", "tr", "de", "fr", "es", "zh-Hans"). An unknown language, or a key its table
// lacks, gives the key itself, so a missing translation shows up on screen instead of vanishing.
QString localized(const QString &key, const QString &languageCode);
