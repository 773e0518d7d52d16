// The real Win32 host in this process under a system whose high-contrast setting the test turns:
// Wine 8 always answers off, so this program's own import of SystemParametersInfoW is pointed at
// an answer the test sets. The core hears the setting as the window opens, then each change once.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawingContext.h"
#include "platform/WindowHost.h"
#include "platform/win/WinHost.h"

namespace {

using platform::HitTestResult;
using platform::MouseMessage;

using SpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);
SpiFunction systemSpi = nullptr;
bool highContrastOn = false;

BOOL WINAPI AnswerSpi(UINT action, UINT parameter, PVOID data, UINT winIni) {
  if (action != SPI_GETHIGHCONTRAST) return systemSpi(action, parameter, data, winIni);
  auto* setting = static_cast<HIGHCONTRASTW*>(data);
  if (setting == nullptr || setting->cbSize != sizeof(HIGHCONTRASTW)) return FALSE;
  setting->dwFlags = HCF_AVAILABLE | (highContrastOn ? HCF_HIGHCONTRASTON : 0);
  setting->lpszDefaultScheme = nullptr;
  return TRUE;
}

// Points this program's import of function from dll at replacement, as the loader bound it: the
// import descriptors of the executable's own image, found through its documented headers.
SpiFunction PointImportAt(const char* dll, const char* function, SpiFunction replacement) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
    auto* bound = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    auto* named = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    for (; named->u1.AddressOfData != 0; ++bound, ++named) {
      if (IMAGE_SNAP_BY_ORDINAL(named->u1.Ordinal)) continue;
      const auto* name =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + named->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(name->Name), function) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(&bound->u1.Function, sizeof(bound->u1.Function), PAGE_READWRITE, &protection);
      const auto previous = reinterpret_cast<SpiFunction>(bound->u1.Function);
      bound->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&bound->u1.Function, sizeof(bound->u1.Function), protection, &protection);
      return previous;
    }
  }
  return nullptr;
}

constexpr wchar_t kClass[] = L"ZorvanHostHighContrastTest";

// Records what the core says of high contrast, and turns the setting one timer tick at a time.
class ContrastClient : public platform::WindowClient {
 public:
  explicit ContrastClient(platform::WindowHost& host) : host_(host) {}

  platform::WindowLayout Layout() const override {
    return platform::WindowLayout{485, 299, platform::Insets{1, 1, 2, 2}, "Zorvan high contrast"};
  }
  void OnInitDialog() override { host_.SetTimer(1, 20); }
  void OnSize() override {}
  void OnNcPaint(platform::DrawingContext&, const Rect&) override {}
  void OnPaint(platform::DrawingContext&, const Rect&) override {}
  void OnMouse(MouseMessage, int32_t, int32_t, int32_t) override {}
  void OnNcMouseMove(Point) override {}
  HitTestResult OnNcHitTest(Point) override { return HitTestResult::Client; }
  void OnCaptureLost() override {}
  void OnTimer(int) override {
    HWND window = FindWindowW(kClass, nullptr);
    if (window == nullptr || step_ >= kSteps.size()) {
      host_.EndDialog(0);
      return;
    }
    const Step& step = kSteps[step_++];
    highContrastOn = step.on;
    // As the system sends it: to the window's procedure, with the setting that changed.
    SendMessageW(window, WM_SETTINGCHANGE, step.setting, 0);
  }
  bool OnSysCommand(int) override { return false; }
  void OnOK() override {}
  void OnCancel() override {}
  void OnKey(const platform::KeyPress&) override {}
  void OnHighContrast(bool on) override { told.push_back(on); }

  std::vector<bool> told;

 private:
  struct Step {
    bool on;
    UINT setting;
  };
  // Off, another setting, the double-click time with it still off, on again, on once more.
  static constexpr std::array<Step, 5> kSteps = {{{false, SPI_SETHIGHCONTRAST},
                                                  {false, SPI_SETDOUBLECLICKTIME},
                                                  {false, SPI_SETHIGHCONTRAST},
                                                  {true, SPI_SETHIGHCONTRAST},
                                                  {true, SPI_SETWORKAREA}}};
  platform::WindowHost& host_;
  size_t step_ = 0;
};

TEST(WinHostHighContrast, TellsTheCoreAtOpenAndAtEachChange) {
  systemSpi = PointImportAt("user32.dll", "SystemParametersInfoW", &AnswerSpi);
  ASSERT_NE(systemSpi, nullptr) << "no import of SystemParametersInfoW to point";
  highContrastOn = true;
  std::string failure;
  const std::unique_ptr<platform::WindowHost> host =
      platform::CreateWinWindowHost("ZorvanHostHighContrastTest", &failure);
  ASSERT_NE(host, nullptr) << failure;
  ContrastClient client(*host);
  host->RunModal(client);
  PointImportAt("user32.dll", "SystemParametersInfoW", systemSpi);
  // On as it opened, off at the first change, on at the last: nothing for the rest.
  EXPECT_EQ(client.told, (std::vector<bool>{true, false, true}));
}

}  // namespace
