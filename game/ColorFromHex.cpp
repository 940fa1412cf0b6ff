/*
 * Reads a colour from hex text. Anything that is not a letter or digit is trimmed from both ends,
 * such as a leading '#'. Hex digits are then read from the start of what remains. The length of
 * the trimmed text picks the layout: eight characters are alpha, red, green and blue, six are red,
 * green and blue with full alpha, and any other length gives opaque black.
 */
#include "game/ColorFromHex.h"

namespace {
bool isLetterOrDigit(QChar c)
{
    return c.isLetterOrNumber();
}

QString trimmedToAlphanumerics(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && !isLetterOrDigit(text[begin]))
        ++begin;
    while (end > begin && !isLetterOrDigit(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Reads hexadecimal digits from the start and stops at the first other character.
quint64 leadingHexValue(const QString &text)
{
    quint64 value = 0;
    for (QChar c : text) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        // Only ASCII characters count as digits.
        if (digit < 0 || c.unicode() > 0x7f)
            break;
        value = (value << 4) | static_cast<quint64>(digit);
    }
    return value;
}
} // namespace

QColor colorFromHex(const QString &text)
{
    const QString hex = trimmedToAlphanumerics(text);
    const quint64 value = leadingHexValue(hex);
    int alpha = 255;
    int red = 0;
    int green = 0;
    int blue = 0;
    // The length checked is that of the trimmed text, not the count of digits read. For example,
    // "12zz34" has six characters but reads only 0x12, which gives red 0, green 0 and blue 0x12.
    if (hex.size() == 8) {
        alpha = static_cast<int>((value >> 24) & 0xff);
        red = static_cast<int>((value >> 16) & 0xff);
        green = static_cast<int>((value >> 8) & 0xff);
        blue = static_cast<int>(value & 0xff);
    } else if (hex.size() == 6) {
        red = static_cast<int>((value >> 16) & 0xff);
        green = static_cast<int>((value >> 8) & 0xff);
        blue = static_cast<int>(value & 0xff);
    }
    return QColor::fromRgb(red, green, blue, alpha);
}
