/*
 * Makes a uniquely named folder under the system temp folder, removes it recursively at
 * destruction, and reads a file whole as bytes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <fstream>
#include <sstream>
#include <string>

namespace krv::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "krv-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace krv::testing
