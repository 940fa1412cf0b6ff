#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// How clearly one colour reads on another, as WCAG measures it: the relative luminance of an sRGB
// colour, and the contrast ratio of two luminances or colours (1 to 21; 4.5 is the least for text
// of ordinary size).
namespace contrast {

inline double luminance(const QColor &colour)
{
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

inline double ratio(double luminanceA, double luminanceB)
{
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

inline double ratio(const QColor &a, const QColor &b)
{
    return ratio(luminance(a), luminance(b));
}

} // namespace contrast
