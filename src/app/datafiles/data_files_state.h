#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace krv {

// The folder of the monitor files and, per unit address 0..125, the rows not
// written yet.
struct DataFilesState {
  std::optional<std::filesystem::path> DataFolder;
  std::array<std::string, 126> WriteBuffer{};
};

}  // namespace krv
