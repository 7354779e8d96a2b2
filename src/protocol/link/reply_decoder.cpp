#include "protocol/link/reply_decoder.h"

#include <algorithm>
#include <array>

#include "protocol/link/block_unpack.h"
#include "protocol/link/status_codes.h"

namespace krv::link {

namespace {

uint8_t Byte(std::string_view bytes, size_t index) { return static_cast<uint8_t>(bytes[index]); }

// The arrays of a data row that a reply fills, each as (count, values...).
int64_t* RowOf(DataRows& state, Target target, int64_t row) {
  const auto r = static_cast<size_t>(row);
  switch (target) {
    case Target::Moves: return state.DataMoves[r].data();
    case Target::Counts: return state.DataCounts[r].data();
    case Target::Dwell: return state.DataDwell[r].data();
    case Target::Rest: return state.DataRest[r].data();
    case Target::Position: return state.DataPosition[r].data();
    case Target::Latency: return state.DataLatency[r].data();
  }
  return nullptr;
}

void ClearCounts(DataRows& state, int64_t row) {
  for (Target target : {Target::Moves, Target::Counts, Target::Dwell, Target::Rest, Target::Position, Target::Latency}) {
    RowOf(state, target, row)[0] = 0;
  }
}

// Walks the typed blocks: each table type is tried once, in table order, against
// the current type byte; the walk stops taking blocks at the first mismatch.
void WalkBlocks(DataRows& state, int64_t row, std::string_view payload) {
  std::array<uint8_t, kBlockBufferSize + 2> buffer{};  // positions 1..2048, then zeros
  const size_t count = std::min(payload.size(), kBlockBufferSize);
  for (size_t i = 0; i < count; ++i) buffer[i + 1] = Byte(payload, i);
  const auto at = [&](size_t position) -> uint8_t { return position <= count ? buffer[position] : 0; };

  unsigned type = at(3);
  size_t body = 4;
  for (const BlockType& block : BlockTypes()) {
    if (type != block.type || body + block.bodySize - 1 > count) continue;
    int64_t* values = RowOf(state, block.target, row);
    block.unpack(&buffer[body], values + 1);
    values[0] = block.values;
    type = at(body + block.bodySize);
    body += block.bodySize + 1;
  }
}

bool StorePlainValues(DataRows& state, int64_t row, std::string_view payload) {
  int64_t* counts = state.DataCounts[static_cast<size_t>(row)].data();
  switch (payload.size()) {
    case 2:
    case 10:
    case 33:
      for (size_t k = 1; k < payload.size(); ++k) counts[k] = Byte(payload, k);
      counts[0] = static_cast<int64_t>(payload.size() - 1);
      return true;
    case 65:
      for (size_t k = 1; k <= 32; ++k) counts[k] = 256 * Byte(payload, 2 * k - 1) + Byte(payload, 2 * k);
      counts[0] = 32;
      return true;
    default: return false;
  }
}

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

void DecodeReply(DataRows& state, int64_t row, std::string_view payload) {
  const size_t length = payload.size();
  const uint8_t s = length > 0 ? Byte(payload, 0) : 0;
  const auto r = static_cast<size_t>(row);
  ClearCounts(state, row);
  if (IsNewFormat(s, length) && (s & 0x02)) {
    state.EnhancedDataRcvdFlag[r] = true;
    WalkBlocks(state, row, payload);
  } else {
    state.EnhancedDataRcvdFlag[r] = false;
    if (length == 1) {
      state.MonitorStatus[r] = StatusOnlyCode(s);
      return;
    }
    if (!StorePlainValues(state, row, payload)) {
      state.MonitorStatus[r] = StatusBadLength;
      return;
    }
  }
  state.MonitorStatus[r] = GoodStatus(s, length);
}

}  // namespace krv::link
