// The file:// address of a local file, as a browser or the desktop's handler expects it.
#pragma once

#include <string>

namespace platform {

// absolutePath is a UTF-8 path starting with '/'; characters that an address cannot carry as
// they are (spaces, non-ASCII, '%', '#') are percent-encoded. Empty for a relative path.
std::string FileAddress(const std::string& absolutePath);

}  // namespace platform
