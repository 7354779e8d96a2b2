#pragma once

#include <cstdint>
#include <string>

namespace krv::lights {

// Limits and start-up values of the light schedule. Times are seconds, lengths
// tenths of a second, intensities 0..10000, rapid-pulse times milliseconds.
inline constexpr int64_t kPulses = 8;
inline constexpr int64_t kOutlets = 6;
inline constexpr int64_t kGaps = 7;
inline constexpr int64_t kMaxPeriod = 356400;        // 99 h
inline constexpr int64_t kDefaultPeriod = 86400;     // 24 h
inline constexpr int64_t kMaxDuration = 3564000;     // 99 h
inline constexpr int64_t kDefaultDuration = 432000;  // 12 h
inline constexpr int64_t kMaxRampTime = 432000;      // 12 h
inline constexpr int64_t kMaxIntensity = 10000;
inline constexpr int64_t kMaxRapidMs = 2000;
inline constexpr int64_t kMinSigma = 1;
inline constexpr int64_t kMaxSigma = 100;
inline constexpr int64_t kDefaultSigma = 10;

// The label text of a random-period kind: "Rn" normal, "Ru" uniform, two blanks
// for none or anything else.
std::string GetRVText(int64_t kind);

}  // namespace krv::lights
