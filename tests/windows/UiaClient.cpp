// A UI Automation client of the test's Wine session: reads the game's tree from outside, as a
// screen reader would, through the client functions of uiautomationcore.dll, found at run time
// (mingw-w64 has no import library for it).
// Usage: uia_client tree TITLE   one line per element, depth first from the window, tab-separated:
//                                depth, control type, focused, invoke, left top width height,
//                                live setting, name (UTF-8); -1 or "-" for what is not told
//        uia_client reader on|off  says that a screen reader runs, or no longer does
#include <ole2.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The client side of the reference, which mingw-w64's headers leave out (and whose header of
// the functions does not compile as C++).
DECLARE_HANDLE(HUIANODE);
enum class ConditionType { True = 0 };
struct Condition {
  ConditionType type;
};
constexpr int kScopeElement = 1;
struct CacheRequest {
  Condition* viewCondition;
  int scope;
  PROPERTYID* properties;
  int propertyCount;
  PATTERNID* patterns;
  int patternCount;
  int elementMode;  // AutomationElementMode_Full
};

constexpr PROPERTYID kRect = 30001;
constexpr PROPERTYID kControlType = 30003;
constexpr PROPERTYID kName = 30005;
constexpr PROPERTYID kFocused = 30008;
constexpr PROPERTYID kInvokable = 30031;
constexpr PROPERTYID kLiveSetting = 30135;

struct Api {
  HRESULT(WINAPI* nodeFromHandle)(HWND, HUIANODE*);
  HRESULT(WINAPI* getPropertyValue)(HUIANODE, PROPERTYID, VARIANT*);
  HRESULT(WINAPI* navigate)
  (HUIANODE, NavigateDirection, Condition*, CacheRequest*, SAFEARRAY**, BSTR*);
  BOOL(WINAPI* nodeRelease)(HUIANODE);
  HRESULT(WINAPI* nodeFromVariant)(VARIANT*, HUIANODE*);
};

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

Api api{};
Condition everything{ConditionType::True};

std::string Utf8(const wchar_t* text, int length) {
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::string Text(HUIANODE node, PROPERTYID property) {
  VARIANT v;
  VariantInit(&v);
  std::string out;
  if (SUCCEEDED(api.getPropertyValue(node, property, &v)) && v.vt == VT_BSTR) {
    out = Utf8(v.bstrVal, static_cast<int>(SysStringLen(v.bstrVal)));
  }
  VariantClear(&v);
  return out;
}

long Number(HUIANODE node, PROPERTYID property) {
  VARIANT v;
  VariantInit(&v);
  long out = -1;
  if (SUCCEEDED(api.getPropertyValue(node, property, &v))) {
    if (v.vt == VT_I4) out = v.lVal;
    if (v.vt == VT_BOOL) out = v.boolVal != VARIANT_FALSE ? 1 : 0;
  }
  VariantClear(&v);
  return out;
}

std::string Box(HUIANODE node) {
  VARIANT v;
  VariantInit(&v);
  std::string out = "- - - -";
  if (SUCCEEDED(api.getPropertyValue(node, kRect, &v)) && v.vt == (VT_ARRAY | VT_R8)) {
    double* d = nullptr;
    if (SUCCEEDED(SafeArrayAccessData(v.parray, reinterpret_cast<void**>(&d)))) {
      char line[96];
      std::snprintf(line, sizeof line, "%.0f %.0f %.0f %.0f", d[0], d[1], d[2], d[3]);
      out = line;
      SafeArrayUnaccessData(v.parray);
    }
  }
  VariantClear(&v);
  return out;
}

// The element in direction from node, or null.
HUIANODE Step(HUIANODE node, NavigateDirection direction) {
  CacheRequest request{&everything, kScopeElement, nullptr, 0, nullptr, 0, 1};
  SAFEARRAY* data = nullptr;
  BSTR structure = nullptr;
  HUIANODE next = nullptr;
  if (SUCCEEDED(api.navigate(node, direction, &everything, &request, &data, &structure)) &&
      data != nullptr) {
    LONG at[2] = {0, 0};
    VARIANT v;
    VariantInit(&v);
    if (SUCCEEDED(SafeArrayGetElement(data, at, &v))) api.nodeFromVariant(&v, &next);
    VariantClear(&v);
  }
  if (data != nullptr) SafeArrayDestroy(data);
  SysFreeString(structure);
  return next;
}

void Print(HUIANODE node, int depth) {
  std::printf("%d\t%ld\t%ld\t%ld\t%s\t%ld\t%s\n", depth, Number(node, kControlType),
              Number(node, kFocused), Number(node, kInvokable), Box(node).c_str(),
              Number(node, kLiveSetting), Text(node, kName).c_str());
  for (HUIANODE child = Step(node, NavigateDirection_FirstChild); child != nullptr;) {
    Print(child, depth + 1);
    HUIANODE next = Step(child, NavigateDirection_NextSibling);
    api.nodeRelease(child);
    child = next;
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: uia_client tree TITLE | reader on|off\n");
    return 2;
  }
  if (std::wcscmp(argv[1], L"reader") == 0) {
    const BOOL on = std::wcscmp(argv[2], L"on") == 0;
    return SystemParametersInfoW(SPI_SETSCREENREADER, on, nullptr,
                                 SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)
               ? 0
               : 1;
  }
  if (std::wcscmp(argv[1], L"tree") != 0) return 2;
  HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
  if (library == nullptr || !Find(library, "UiaNodeFromHandle", api.nodeFromHandle) ||
      !Find(library, "UiaGetPropertyValue", api.getPropertyValue) ||
      !Find(library, "UiaNavigate", api.navigate) ||
      !Find(library, "UiaNodeRelease", api.nodeRelease) ||
      !Find(library, "UiaHUiaNodeFromVariant", api.nodeFromVariant)) {
    std::fprintf(stderr, "uia_client: no UI Automation client functions\n");
    return 1;
  }
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  HWND window = FindWindowW(nullptr, argv[2]);
  HUIANODE root = nullptr;
  if (window == nullptr || FAILED(api.nodeFromHandle(window, &root)) || root == nullptr) {
    std::fprintf(stderr, "uia_client: no element for the window\n");
    return 1;
  }
  Print(root, 0);
  api.nodeRelease(root);
  std::fflush(stdout);
  return 0;
}
