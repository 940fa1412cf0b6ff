#include "ui/KitRules.h"

#include <algorithm>
#include <cmath>

double KitRules::cornerRadius(double width, double height, double requested)
{
    return std::max(0.0, std::min(requested, std::min(width, height) / 2));
}

double KitRules::layerAlpha(double total, int layers)
{
    if (layers <= 0)
        return 0;
    // Stacked layers let through (1 - a)^n of what lies behind them.
    return 1 - std::pow(1 - std::clamp(total, 0.0, 1.0), 1.0 / layers);
}
