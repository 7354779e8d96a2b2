#include "protocol/link/reply_decoder.h"

#include <algorithm>
#include <array>

#include "protocol/link/addresses.h"
#include "protocol/link/block_unpack.h"
#include "protocol/link/status_codes.h"

namespace krv::link {

namespace {

uint8_t Byte(std::string_view bytes, size_t index) { return static_cast<uint8_t>(bytes[index]); }

// The array of the reply that a typed block fills, in the order of Target.
ReplyArray& ArrayOf(DecodedReply& reply, Target target) {
  static constexpr std::array<ReplyArray DecodedReply::*, 6> kArrays = {
      &DecodedReply::DataMoves, &DecodedReply::DataCounts,   &DecodedReply::DataDwell,
      &DecodedReply::DataRest,  &DecodedReply::DataPosition, &DecodedReply::DataLatency};
  return reply.*kArrays[static_cast<size_t>(target)];
}

// Walks the typed blocks: each table type is tried once, in table order, against
// the current type byte; the walk stops taking blocks at the first mismatch. A
// later block of the same array overwrites the values it carries and leaves
// those beyond them.
void WalkBlocks(DecodedReply& reply, std::string_view payload) {
  std::array<uint8_t, kBlockBufferSize + 2> buffer{};  // positions 1..2048, then zeros
  const size_t count = std::min(payload.size(), kBlockBufferSize);
  for (size_t i = 0; i < count; ++i) buffer[i + 1] = Byte(payload, i);
  const auto at = [&](size_t position) -> uint8_t { return position <= count ? buffer[position] : 0; };

  unsigned type = at(3);
  size_t body = 4;
  for (const BlockType& block : BlockTypes()) {
    if (type != block.type || body + block.bodySize - 1 > count) continue;
    ReplyArray& values = ArrayOf(reply, block.target);
    values.resize(std::max(values.size(), static_cast<size_t>(block.values + 1)));
    block.unpack(&buffer[body], values.data() + 1);
    values[0] = block.values;
    type = at(body + block.bodySize);
    body += block.bodySize + 1;
  }
}

bool PlainValues(ReplyArray& counts, std::string_view payload) {
  switch (payload.size()) {
    case 2:
    case 10:
    case 33:
      counts.resize(payload.size());
      for (size_t k = 1; k < payload.size(); ++k) counts[k] = Byte(payload, k);
      counts[0] = static_cast<int64_t>(payload.size() - 1);
      return true;
    case 65:
      counts.resize(33);
      for (size_t k = 1; k <= 32; ++k) counts[k] = 256 * Byte(payload, 2 * k - 1) + Byte(payload, 2 * k);
      counts[0] = 32;
      return true;
    default: return false;
  }
}

// The light controller answers with a status byte alone, its on-bits or its
// ramp status: a payload of any other length is none of its replies, however
// a monitor's of that length would read.
bool LightControllerLength(size_t length) { return length == 1 || length == 2 || length == 10; }

}  // namespace

bool IsNewFormat(uint8_t statusByte, size_t payloadLength) {
  const unsigned format = statusByte >> 4;
  return format == 0xB || format == 0xC || ((format == 0xD || format == 0xE) && payloadLength > 65);
}

int64_t StatusOnlyCode(uint8_t statusByte) {
  return statusByte >= 0xF0 ? StatusOnlyCodeBase + (statusByte - 0xF0) : StatusOnlyOther;
}

int64_t GoodStatus(uint8_t statusByte, size_t payloadLength) {
  if (!IsNewFormat(statusByte, payloadLength) || !(statusByte & 0x08)) return StatusGood;
  return (statusByte & 0x04) ? StatusGoodLightOn : StatusGoodLightOff;
}

DecodedReply DecodeReply(int64_t unit, int64_t row, std::string_view payload) {
  const size_t length = payload.size();
  const uint8_t s = length > 0 ? Byte(payload, 0) : 0;
  DecodedReply reply{.unit = unit, .row = row, .decoded = true};
  if (unit == kLightControllerAddress && !LightControllerLength(length)) {
    reply.status = StatusBadLength;
    return reply;
  }
  if (IsNewFormat(s, length) && (s & 0x02)) {
    reply.typedData = true;
    WalkBlocks(reply, payload);
  } else if (length == 1) {
    reply.status = StatusOnlyCode(s);
    return reply;
  } else if (!PlainValues(reply.DataCounts, payload)) {
    reply.status = StatusBadLength;
    return reply;
  }
  reply.status = GoodStatus(s, length);
  return reply;
}

DecodedReply FailedReply(int64_t unit, int64_t row, int64_t status) {
  return {.unit = unit, .row = row, .status = status};
}

}  // namespace krv::link
