#pragma once

#include <QString>

// The text with its first character upper-cased and every other character lower-cased, e.g.
// "hEARTS" -> "Hearts". A character is what a reader sees as one (a letter with its combining
// marks, a surrogate pair), so an accented or non-Latin first letter is never split.
QString sentenceCase(const QString &text);
