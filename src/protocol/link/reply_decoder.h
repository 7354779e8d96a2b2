#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/link/data_rows.h"

namespace krv::link {

// Bytes of an enhanced reply looked at; a full set of sixteen blocks takes 1962.
inline constexpr size_t kBlockBufferSize = 2048;

// The reply is of the new status-byte format (light sensor bits, typed blocks).
bool IsNewFormat(uint8_t statusByte, size_t payloadLength);

// The status code of a single-byte reply: 23..38 for 0xF0..0xFF, else 39.
int64_t StatusOnlyCode(uint8_t statusByte);

// The status of a good reply: light sensor on or off when the new format says so.
int64_t GoodStatus(uint8_t statusByte, size_t payloadLength);

// Decodes a validated reply's payload (status byte first) into data row `row`:
// the six value counts, the typed-data flag and the status code. Only that row
// is written.
void DecodeReply(DataRows& state, int64_t row, std::string_view payload);

}  // namespace krv::link
