/*
 * Turns the data kinds and save resolutions chosen on the preferences page into what the link
 * needs: the row codes to save, the block-type mask sent to every monitor with its command
 * arguments, and the expected uplink delay with its text. Two constant tables pair an output with
 * a condition on the choice and drive the codes and the mask, while the delay sums fixed block
 * sizes per chosen kind.
 */
#include "protocol/link/data_type_choice.h"

#include <array>
#include <charconv>
#include <string_view>

namespace krv::link {

namespace {

using Condition = bool (*)(const DataChoice&);

// When AnySave is false no save resolution is picked, so the code groups fall back to totals for
// moves and counts and to half resolution for dwell and latency.
bool AnySave(const DataChoice& c) { return c.total || c.half || c.quad || c.beam; }
bool HalfOrQuad(const DataChoice& c) { return c.half || c.quad; }
bool TotalsOnly(const DataChoice& c) { return !c.half && !c.quad && !c.beam; }

struct CodeGroup {
  std::string_view codes;
  Condition applies;
};

// Their order is the order of the rows in the monitor files.
constexpr std::array<CodeGroup, 15> kCodeGroups = {{
    {"MT", [](const DataChoice& c) { return c.moves && (c.total || !AnySave(c)); }},
    {"M12 M34", [](const DataChoice& c) { return c.moves && c.half; }},
    {"M1 M2 M3 M4", [](const DataChoice& c) { return c.moves && c.quad; }},
    {"MBOE", [](const DataChoice& c) { return c.moves && c.beam; }},
    {"CT", [](const DataChoice& c) { return c.counts && (c.total || !AnySave(c)); }},
    {"C12 C34", [](const DataChoice& c) { return c.counts && c.half; }},
    {"C1 C2 C3 C4", [](const DataChoice& c) { return c.counts && c.quad; }},
    {"CBOE", [](const DataChoice& c) { return c.counts && c.beam; }},
    {"D12 D34", [](const DataChoice& c) { return c.dwell && (c.half || !AnySave(c)); }},
    {"D1 D2 D3 D4", [](const DataChoice& c) { return c.dwell && c.quad; }},
    {"L12 L34", [](const DataChoice& c) { return c.latency && (c.half || !AnySave(c)); }},
    {"L1 L2 L3 L4", [](const DataChoice& c) { return c.latency && c.quad; }},
    {"LBOE", [](const DataChoice& c) { return c.latency && c.beam; }},
    {"Rt", [](const DataChoice& c) { return c.rest; }},
    {"Pn", [](const DataChoice& c) { return c.position; }},
}};

struct MaskBits {
  uint16_t bits;
  Condition applies;
};

// Moves and counts get their totals block only when no finer resolution is chosen, so total with
// half sets 0x0010 but not 0x0001; rest and position each set two bits.
constexpr std::array<MaskBits, 11> kMaskBits = {{
    {0x0001, [](const DataChoice& c) { return c.moves && TotalsOnly(c); }},
    {0x0010, [](const DataChoice& c) { return c.moves && HalfOrQuad(c); }},
    {0x2000, [](const DataChoice& c) { return c.moves && c.beam; }},
    {0x0002, [](const DataChoice& c) { return c.counts && TotalsOnly(c); }},
    {0x0020, [](const DataChoice& c) { return c.counts && HalfOrQuad(c); }},
    {0x4000, [](const DataChoice& c) { return c.counts && c.beam; }},
    {0x0040, [](const DataChoice& c) { return c.dwell; }},
    {0x0800, [](const DataChoice& c) { return c.latency && !c.beam; }},
    {0x1000, [](const DataChoice& c) { return c.latency && c.beam; }},
    {0x0280, [](const DataChoice& c) { return c.rest; }},
    {0x0500, [](const DataChoice& c) { return c.position; }},
}};

// Bytes of one data block (type byte and body) of each chosen kind.
int BlockBytes(const DataChoice& c) {
  // Moves and counts blocks grow with resolution: 257 bytes with beam, else 97 with half or quad,
  // else 65.
  const int movesOrCounts = c.beam ? 257 : HalfOrQuad(c) ? 97 : 65;
  int bytes = 0;
  if (c.moves) bytes += movesOrCounts;
  if (c.counts) bytes += movesOrCounts;
  if (c.dwell) bytes += 97;
  if (c.latency) bytes += c.beam ? 481 : 129;
  if (c.rest) bytes += 65;
  if (c.position) bytes += 17;
  return bytes;
}

constexpr int kPlainReplyBytes = 65;
constexpr double kLinkBytesPerSecond = 120;

}  // namespace

// Example: moves with half only gives "M12 M34"; moves with no save resolution gives "MT".
std::string SaveCodes(const DataChoice& choice) {
  std::string codes;
  for (const CodeGroup& group : kCodeGroups) {
    if (!group.applies(choice)) continue;
    if (!codes.empty()) codes += ' ';
    codes += group.codes;
  }
  return codes;
}

uint16_t BlockMask(const DataChoice& choice) {
  uint16_t mask = 0;
  for (const MaskBits& bits : kMaskBits) {
    if (bits.applies(choice)) mask |= bits.bits;
  }
  return mask;
}

std::string MonitorControlArguments(uint16_t mask) {
  // Example: mask 0x0841 gives the bytes 00 08 41.
  return {'\0', static_cast<char>(mask >> 8), static_cast<char>(mask & 0xFF)};
}

float UplinkDelaySeconds(const DataChoice& choice) {
  const int bytes = BlockBytes(choice);
  // With no kind chosen a plain reply is still counted: 65 bytes at 120 per second is about 0.54
  // s, plus 0.2 gives 0.74, shown as 0.7; moves and counts at totals take 130 bytes, about 1.28 s.
  const float transfer = static_cast<float>((bytes == 0 ? kPlainReplyBytes : bytes) / kLinkBytesPerSecond);
  return static_cast<float>(transfer + 0.2);
}

std::string UplinkDelayText(float seconds, char decimalMark) {
  char number[32];
  // Fixed notation with one decimal rounds the value, and the dot it writes is then replaced by
  // the caller's decimal mark.
  const auto end = std::to_chars(number, number + sizeof number, static_cast<double>(seconds),
                                 std::chars_format::fixed, 1).ptr;
  std::string text(number, end);
  for (char& c : text) {
    if (c == '.') c = decimalMark;
  }
  return "Uplink delay: " + text + " sec";
}

}  // namespace krv::link
