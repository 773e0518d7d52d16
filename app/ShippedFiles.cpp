// The image folder and the help page's address, worked out once at start.
#include "app/ShippedFiles.h"

#include "platform/FileAddress.h"

ShippedFiles ShippedFilesIn(const std::string& folder) {
  if (folder.empty()) return {};
  return ShippedFiles{folder + "image/", platform::FileAddress(folder + "help/index.html")};
}
