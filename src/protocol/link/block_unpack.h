#pragma once

#include <cstdint>
#include <span>

namespace krv::link {

// The data array a typed block fills.
enum class Target { Moves, Counts, Dwell, Rest, Position, Latency };

// Reads a block body into values[0..n-1] (columns 1..n of the row).
using Unpack = void (*)(const uint8_t* body, int64_t* values);

struct BlockType {
  unsigned type;
  size_t bodySize;
  Target target;
  int64_t values;
  Unpack unpack;
};

// Every typed block, in the order a reply carries them.
std::span<const BlockType> BlockTypes();

}  // namespace krv::link
