#include <OrvelCommon/KTAngle.h>

#include <cmath>
#include <numbers>

void KTAngle::Normalise()
{
    m_nHundredths = (m_nHundredths % kFullTurn + kFullTurn) % kFullTurn;
}

double KTAngle::Tan() const
{
    const int nAngle = m_nHundredths % kHalfTurn;
    const double dTangent = std::tan(nAngle * std::numbers::pi / kHalfTurn);
    // Callers truncate to pixels, where 0.999... for a diagonal would show.
    return nAngle % (kQuarterTurn / 2) == 0 ? std::round(dTangent) : dTangent;
}
