// The main window: root of the scene, its frame and shape, back-buffered painting, and input
// forwarded to the active screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawingContext.h"
#include "platform/Font.h"
#include "platform/WindowHost.h"
#include "scene/ATControl.h"
#include "scene/ATControlContainer.h"

class CZorvanDlg : public platform::WindowClient {
 public:
  static constexpr int kStepTimerId = 100;
  // The title strip's height; the top rows of the client move the window on every screen.
  static constexpr int32_t kTitleHeight = 30;

  // host is borrowed and outlives the dialog. Builds nothing of the scene yet.
  explicit CZorvanDlg(platform::WindowHost* host);
  ~CZorvanDlg() override;
  CZorvanDlg(const CZorvanDlg&) = delete;
  CZorvanDlg& operator=(const CZorvanDlg&) = delete;

  // Runs the window until the dialog ends; returns the host's result.
  int DoModal();

  void OnInitDialog() override;
  void OnSize() override;
  void OnNcPaint(platform::DrawingContext& windowDC, const Rect& outer) override;
  void OnPaint(platform::DrawingContext& clientDC, const Rect& clipBox) override;
  void OnMouse(platform::MouseMessage message, int32_t flags, int32_t x, int32_t y) override;
  void OnNcMouseMove(platform::Point screen) override;
  platform::HitTestResult OnNcHitTest(platform::Point screen) override;
  void OnTimer(int id) override;
  bool OnSysCommand(int id) override;
  void OnOK() override;
  void OnCancel() override;

  // Creates everything the window shows, once, and makes the main-menu screen active.
  void BuildScene();
  void DrawFrame(platform::DrawingContext& windowDC, const Rect& outer);
  void UpdateWindowRegion();
  // One tick of the solver's playback.
  void StepPlayback();

  // The dialog owns the whole scene through these members. A control that stands on several
  // screens is owned here and lent to each screen; the screens go first when the dialog ends.
  std::unique_ptr<platform::DrawingContext> m_pMemDC;  // the back buffer, client-sized
  std::optional<platform::WindowShape> m_WindowRgn;    // the shape last given to the window
  std::unique_ptr<platform::Font> m_pTitleFont;
  std::unique_ptr<ATControl> m_pTitleBar;
  std::unique_ptr<ATControl> m_pCloseButton;
  std::unique_ptr<ATControlContainer> m_pMenuScreen;
  ATControlContainer* m_pActiveScreen = nullptr;  // one of the screens above
  std::vector<std::string> m_IconFiles;           // the application icon, one file per size

 private:
  platform::WindowHost* m_pHost;
};
