// The shipped files' places, worked out once at start from the executable's folder.
#include "app/ShippedFiles.h"

#include "platform/FileAddress.h"
#include "res/GameFacts.h"

ShippedFiles ShippedFilesIn(const std::string& folder) {
  if (folder.empty()) return {};
  ShippedFiles files{folder + facts::kImageFolder,
                     platform::FileAddress(folder + facts::kHelpPage),
                     {},
                     folder + facts::kIconFolder + facts::IconFile(facts::kAboutIconSize)};
  for (int size : facts::kIconSizes) {
    files.IconFiles.push_back(folder + facts::kIconFolder + facts::IconFile(size));
  }
  return files;
}
