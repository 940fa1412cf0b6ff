/*
 * Upper-cases the first grapheme cluster and lower-cases the rest, so a first character made of
 * several code units stays whole.
 */
#include "hearts/SentenceCase.h"

#include <QTextBoundaryFinder>

QString sentenceCase(const QString &text)
{
    if (text.isEmpty())
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype firstEnd = graphemes.toNextBoundary();
    // If no boundary is found, the whole text counts as the first character.
    if (firstEnd <= 0)
        firstEnd = text.size();
    return text.first(firstEnd).toUpper() + text.sliced(firstEnd).toLower();
}
