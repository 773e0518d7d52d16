// Where the files that ship beside the executable stand: the artwork, the icons and the help page.
#pragma once

#include <string>
#include <vector>

struct ShippedFiles {
  std::string ImageFolder;  // ends in '/'; empty when unknown, and then every image stays empty
  std::string HelpAddress;  // absolute file:// address at the player's language; empty when unknown
  std::vector<std::string> IconFiles;  // the window's icon, one size; none if unknown
  std::string AboutIcon;               // the About box's icon; empty when unknown
  std::string HelpPage;  // the help page's path, shown when it cannot be opened; empty when unknown
};

// The files beside an executable in folder (ending in '/'); an empty folder knows none of them.
ShippedFiles ShippedFilesIn(const std::string& folder);
// The folder of the message catalogues for an executable in folder: beside it in the build tree,
// else where the install put them.
std::string CatalogueFolderIn(const std::string& folder);
