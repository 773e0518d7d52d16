// What the language test asks the Wine session, which X cannot tell: the display language this
// program's session answers, and the texts inside a box, which X sees as pixels only.
// Usage: language_query ui | texts TITLE
//   ui     prints GetUserDefaultUILanguage's id and the preferred list: "0x0804 zh-CN"
//   texts  prints the text of each child window of the top-level window of that title, a line each
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

void PrintUtf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return;
  std::vector<char> bytes(static_cast<std::size_t>(size));
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
  std::printf("%s\n", bytes.data());
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  wchar_t text[512] = {};
  GetWindowTextW(child, text, 512);
  PrintUtf8(text);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wcscmp(argv[1], L"ui") == 0) {
    std::wstring line(16, L'\0');
    line.resize(static_cast<std::size_t>(
        std::swprintf(line.data(), line.size(), L"0x%04x", GetUserDefaultUILanguage())));
    ULONG count = 0;
    ULONG size = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
      std::vector<wchar_t> list(size);
      if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
        for (const wchar_t* name = list.data(); *name != 0; name += std::wcslen(name) + 1) {
          line += L' ';
          line += name;
        }
      }
    }
    PrintUtf8(line);
    return 0;
  }
  if (argc == 3 && std::wcscmp(argv[1], L"texts") == 0) {
    HWND window = FindWindowW(nullptr, argv[2]);
    if (window == nullptr) return 1;
    EnumChildWindows(window, PrintChild, 0);
    return 0;
  }
  std::fprintf(stderr, "usage: language_query ui | texts TITLE\n");
  return 2;
}
