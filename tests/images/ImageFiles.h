// Temporary folders, whole-file reads and writes, and the committed artwork's location.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

namespace images_test {

using test_support::TempFolder;

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ArtworkPath(const std::string& name) {
  return std::string(ZORVAN_RES_DIR) + "/image/" + name;
}

}  // namespace images_test
