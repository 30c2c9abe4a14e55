#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace Kernel
{

/// The nearest int, halves going up. A number beyond the range gives the end of the range, and NaN gives 0.
inline int RoundToInt(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    return static_cast<int>(std::clamp<double>(std::floor(dValue + 0.5), INT_MIN, INT_MAX));
}

} // namespace Kernel
