#pragma once

// What a soak run is told by scripts/soak, and what it tells back.

#include <cstdint>
#include <string>

namespace Soak
{
/// ORVEL_SOAK_SEED; the same seed makes the same run.
std::uint32_t RunSeed();
/// ORVEL_SOAK_INPUTS, the damaged inputs for each reader; ORVEL_SOAK_ACTIONS, the actions of the real input.
int InputsPerReader();
int ActionsInAll();
/// ORVEL_SOAK_FIRST_INPUT, the first damaged input that each reader tries. Each input is made afresh from the seed, the
/// reader and its number, so a failing input can be tried alone.
int FirstInput();

/// Adds to what the run's last line counts. scripts/soak adds up the lines that these print.
void CountInputs(const std::string& reader, int nInputs);
void CountActions(const std::string& scene, int nActions);

/// How much memory the process has committed now, and at its peak, in bytes.
std::int64_t Committed();
std::int64_t PeakCommitted();
} // namespace Soak
