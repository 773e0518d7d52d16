// The executable's folder from GetModuleFileNameW, read at whatever length the path has, in
// UTF-8 with '/' between folders so that the game's joins read the same on every system.
#include "platform/ModuleDirectory.h"

#include <windows.h>

#include <algorithm>

#include "platform/Utf8.h"

namespace platform {

std::string GetModuleDirectory() {
  std::u16string buffer(MAX_PATH, u'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(buffer.data()),
                                            static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A result that fills the buffer was cut short.
    if (length < buffer.size()) {
      buffer.resize(length);
      break;
    }
    if (buffer.size() >= 0x8000) return {};  // beyond the longest path Windows has
    buffer.resize(buffer.size() * 2);
  }
  std::string path = ToUtf8(buffer);
  std::replace(path.begin(), path.end(), '\\', '/');
  // A path started with the long-path prefix names the same file without it.
  if (path.rfind("//?/UNC/", 0) == 0) {
    path.erase(2, 6);
  } else if (path.rfind("//?/", 0) == 0) {
    path.erase(0, 4);
  }
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform
