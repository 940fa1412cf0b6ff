#include "ui/KitRules.h"

#include <algorithm>

double KitRules::cornerRadius(double width, double height, double requested)
{
    return std::max(0.0, std::min(requested, std::min(width, height) / 2));
}
