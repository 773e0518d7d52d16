// The local file a file:// address names, written as a Windows path.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "file:///C:/Zorvan%20%E6%B8%B8/help/index.html#en" gives u"C:\Zorvan 游\help\index.html",
// "file://server/share/a.html" the share's path u"\\server\share\a.html". The fragment and any
// query are no part of the file. Empty for another kind of address, a broken escape or an escaped
// U+0000.
std::u16string LocalPathOfAddress(std::string_view address);

}  // namespace platform
