// Times the solver's playback in the real GTK window: from the auto-solve to the tick that stops
// the step timer, against one step timer period per tick.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/CZorvanDlg.h"
#include "platform/gtk/GtkHost.h"
#include "res/GameFacts.h"

namespace {

using Clock = std::chrono::steady_clock;

// A timer of the probe's own, which the dialog never sees.
constexpr int kStartTimerId = 1;
// Lets the window settle after its first paint before the clock starts.
constexpr int kStartDelayMs = 300;

// Stands between the host and the dialog: passes every message on, starts a game and its
// playback once the window shows, and time-stamps the ticks.
class PaceProbe : public platform::WindowClient {
 public:
  PaceProbe(platform::WindowHost& host, CZorvanDlg& dlg, int32_t disks)
      : host_(host), dlg_(dlg), disks_(disks) {}

  int Ticks() const { return ticks_; }
  bool Finished() const { return finished_; }
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(end_ - start_).count();
  }

  platform::WindowLayout Layout() const override { return dlg_.Layout(); }
  void OnInitDialog() override { dlg_.OnInitDialog(); }
  void OnSize() override { dlg_.OnSize(); }
  void OnNcPaint(platform::DrawingContext& windowDC, const Rect& outer) override {
    dlg_.OnNcPaint(windowDC, outer);
  }
  void OnPaint(platform::DrawingContext& clientDC, const Rect& clipBox) override {
    dlg_.OnPaint(clientDC, clipBox);
    if (!shown_) host_.SetTimer(kStartTimerId, kStartDelayMs);
    shown_ = true;
  }
  void OnMouse(platform::MouseMessage message, int32_t flags, int32_t x, int32_t y) override {
    dlg_.OnMouse(message, flags, x, y);
  }
  void OnNcMouseMove(Point client) override { dlg_.OnNcMouseMove(client); }
  platform::HitTestResult OnNcHitTest(Point client) override { return dlg_.OnNcHitTest(client); }
  void OnCaptureLost() override { dlg_.OnCaptureLost(); }
  bool OnSysCommand(int id) override { return dlg_.OnSysCommand(id); }
  void OnOK() override { dlg_.OnOK(); }
  void OnCancel() override { dlg_.OnCancel(); }
  void OnKey(const platform::KeyPress& key) override { dlg_.OnKey(key); }

  void OnTimer(int id) override {
    if (id == kStartTimerId) {
      host_.KillTimer(kStartTimerId);
      Start();
      return;
    }
    ++ticks_;
    dlg_.OnTimer(id);
    // The tick that finds the queue empty ends the playback and kills the step timer.
    if (!dlg_.m_pBoard->AutoSolving) {
      end_ = Clock::now();
      finished_ = true;
      host_.EndDialog(platform::kDialogOk);
    }
  }

 private:
  void Start() {
    const size_t level = static_cast<size_t>(disks_ - CZorvanDlg::kFewestDisks);
    dlg_.OnLevelChosen(dlg_.m_pLevelButtons[level].get(), nullptr);
    start_ = Clock::now();
    dlg_.OnAutoSolve(dlg_.m_pAutoSolveButton.get(), nullptr);
  }

  platform::WindowHost& host_;
  CZorvanDlg& dlg_;
  const int32_t disks_;
  bool shown_ = false;
  bool finished_ = false;
  int ticks_ = 0;
  Clock::time_point start_;
  Clock::time_point end_;
};

}  // namespace

int main(int argc, char** argv) {
  const int32_t disks = argc > 1 ? std::atoi(argv[1]) : 8;
  if (disks < CZorvanDlg::kFewestDisks ||
      disks >= CZorvanDlg::kFewestDisks + CZorvanDlg::kLevelCount) {
    std::fprintf(stderr, "usage: %s [disks 3..12]\n", argv[0]);
    return 2;
  }
  std::string failure;
  const std::unique_ptr<platform::WindowHost> host =
      platform::CreateGtkWindowHost(argc, argv, facts::kAppId, &failure);
  if (host == nullptr) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.c_str());
    return 1;
  }
  // The artwork of the build tree, as the game beside it would find it.
  CZorvanDlg dlg(host.get(), ShippedFilesIn(ZORVAN_BUILD_DIR));
  PaceProbe probe(*host, dlg, disks);
  host->RunModal(probe);
  if (!probe.Finished()) {
    std::fprintf(stderr, "%s: the window ended before the playback did\n", argv[0]);
    return 1;
  }
  const int expectedTicks = (1 << disks);  // 2^n - 1 moves and the tick that stops
  const double nominal = probe.Ticks() * double{CZorvanDlg::kStepTimerPeriodMs};
  const double error = (probe.Milliseconds() - nominal) / nominal * 100;
  std::printf(
      "disks %d: ticks %d (expected %d), duration %.1f ms, nominal %.0f ms, error %+.3f %%\n",
      disks, probe.Ticks(), expectedTicks, probe.Milliseconds(), nominal, error);
  return 0;
}
