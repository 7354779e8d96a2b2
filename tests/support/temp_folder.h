#pragma once

#include <filesystem>
#include <string>

namespace krv::testing {

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole content of a file, or empty when it is missing.
std::string ReadAll(const std::filesystem::path& file);

}  // namespace krv::testing
