// The shipped files' places, worked out once at start from the executable's folder.
#include "app/ShippedFiles.h"

#include <filesystem>
#include <system_error>

#include "app/CatalogueFolders.h"
#include "platform/FileAddress.h"
#include "platform/Translate.h"
#include "platform/Utf8.h"
#include "res/GameFacts.h"

ShippedFiles ShippedFilesIn(const std::string& folder) {
  if (folder.empty()) return {};
  const std::string icon = folder + facts::kIconFolder + facts::IconFile(facts::kWindowIconSize);
  // Translators: the help page's part to open: "zh" for Chinese, "en" for English.
  const std::string part = platform::ToUtf8(platform::Tr("en"));
  // An address only where the page has one: a part alone would name no page.
  const std::string page = platform::FileAddress(folder + facts::kHelpPage);
  return ShippedFiles{folder + facts::kImageFolder,
                      page.empty() ? page : page + '#' + part,
                      {icon},
                      icon,
                      folder + facts::kHelpPage};
}

std::string CatalogueFolderIn(const std::string& folder) {
  std::error_code error;
  const std::string built = folder + kBuildCatalogueFolder;
  return std::filesystem::is_directory(built, error) ? built : folder + kInstalledCatalogueFolder;
}
