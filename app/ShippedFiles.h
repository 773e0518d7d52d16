// Where the files that ship beside the executable stand: the artwork, the icons and the help page.
#pragma once

#include <string>
#include <vector>

struct ShippedFiles {
  std::string ImageFolder;  // ends in '/'; empty when unknown, and then every image stays empty
  std::string HelpAddress;  // absolute file:// address; empty when unknown
  std::vector<std::string> IconFiles;  // the window's icon, one size; none if unknown
  std::string AboutIcon;               // the About box's icon; empty when unknown
};

// The files beside an executable in folder (ending in '/'); an empty folder knows none of them.
ShippedFiles ShippedFilesIn(const std::string& folder);
