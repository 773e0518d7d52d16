// The shipped files' places, worked out once at start from the executable's folder.
#include "app/ShippedFiles.h"

#include "platform/FileAddress.h"
#include "res/GameFacts.h"

ShippedFiles ShippedFilesIn(const std::string& folder) {
  if (folder.empty()) return {};
  const std::string icon = folder + facts::kIconFolder + facts::IconFile(facts::kWindowIconSize);
  return ShippedFiles{
      folder + facts::kImageFolder, platform::FileAddress(folder + facts::kHelpPage), {icon}, icon};
}
