// What one paint of the game's screens costs through the dialog's own paint path, with the real
// artwork on the headless host, against the floor of one copy of the whole back buffer, at scale 1
// and at scale 2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/CZorvanDlg.h"
#include "platform/DrawingContext.h"
#include "platform/test/TestWindowHost.h"
#include "res/GameFacts.h"
#include "scene/ATEventArgs.h"

namespace {

using platform::MouseMessage;

Rect Client() { return Rect{0, 0, facts::kClientWidth, facts::kClientHeight}; }

// The dialog built on the headless host, and a window-sized surface its paints land on, both at
// one scale.
class Game {
 public:
  explicit Game(int scale = 1)
      : host_(Point{100, 100}, scale), window_(facts::kClientWidth, facts::kClientHeight, scale) {
    host_.Open(dlg_);
    // The first paint also sets the back buffer to the window's scale.
    host_.PaintWindow();
  }

  CZorvanDlg& Dlg() { return dlg_; }
  platform::TestWindowHost& Host() { return host_; }
  platform::DrawingContext& Window() { return window_; }

  // One paint message with this clip box, as a host hands it to the core.
  void Paint(const Rect& clip) {
    host_.Paint(clip);
    host_.ClearInvalidated();
  }

  void ShowGame(int32_t disks) {
    const size_t level = static_cast<size_t>(disks - CZorvanDlg::kFewestDisks);
    dlg_.OnLevelChosen(dlg_.m_pLevelButtons[level].get(), nullptr);
    // The first paint of a screen shapes its lines once; the benchmarks time the repaints.
    Paint(Client());
  }

 private:
  platform::TestWindowHost host_;
  CZorvanDlg dlg_{&host_, ShippedFiles{ZORVAN_IMAGE_DIR, "", {}, "", ""}};
  platform::DrawingContext window_;
};

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void FloorCopyWholeBackBuffer(benchmark::State& run, int scale) {
  Game game(scale);
  for (auto _ : run) {
    game.Window().CopyFrom(*game.Dlg().m_pMemDC, Client(), 0, 0);
  }
}

void GameScreenFullRepaint12Disks(benchmark::State& run, int scale) {
  Game game(scale);
  game.ShowGame(12);
  for (auto _ : run) game.Paint(Client());
}

// The smallest disk goes up and down by one pixel, one board repaint per step.
void BoardRepaintDuringDrag(benchmark::State& run, int scale) {
  Game game(scale);
  game.ShowGame(12);
  CZorvanDlg& dlg = game.Dlg();
  const Point grip = Centre(dlg.m_pBoard->Disks[0]->AbsoluteRect());
  game.Host().Mouse(MouseMessage::LeftDown, kMouseLeftButton, grip.x, grip.y);
  const Rect board = dlg.m_pBoard->AbsoluteRect();
  int32_t step = 0;
  for (auto _ : run) {
    game.Host().Mouse(MouseMessage::Move, kMouseLeftButton, grip.x, grip.y - (++step & 1));
    game.Paint(board);
  }
}

// The same drag steps, each repainting what it invalidated, as the window does.
void DragStepRepaint(benchmark::State& run, int scale) {
  Game game(scale);
  game.ShowGame(12);
  CZorvanDlg& dlg = game.Dlg();
  const Point grip = Centre(dlg.m_pBoard->Disks[0]->AbsoluteRect());
  game.Host().Mouse(MouseMessage::LeftDown, kMouseLeftButton, grip.x, grip.y);
  game.Host().PaintPending();
  int32_t step = 0;
  for (auto _ : run) {
    game.Host().Mouse(MouseMessage::Move, kMouseLeftButton, grip.x, grip.y - (++step & 1));
    game.Host().PaintPending();
    game.Host().ClearInvalidated();
  }
}

// The pointer enters and leaves the New Game button in turn; each change repaints the button.
void BM_ButtonHoverRepaint(benchmark::State& run) {
  Game game;
  CZorvanDlg& dlg = game.Dlg();
  const Rect button = dlg.m_pNewGameButton->AbsoluteRect();
  const Point inside = Centre(button);
  bool hovered = false;
  for (auto _ : run) {
    hovered = !hovered;
    game.Host().Mouse(MouseMessage::Move, 0, inside.x, hovered ? inside.y : button.top - 1);
    game.Paint(button);
  }
}

void BM_MainMenuFullRepaint(benchmark::State& run) {
  Game game;
  for (auto _ : run) game.Paint(Client());
}

void BM_FloorCopyWholeBackBuffer(benchmark::State& run) { FloorCopyWholeBackBuffer(run, 1); }
void BM_GameScreenFullRepaint12Disks(benchmark::State& run) {
  GameScreenFullRepaint12Disks(run, 1);
}
void BM_BoardRepaintDuringDrag(benchmark::State& run) { BoardRepaintDuringDrag(run, 1); }
void BM_DragStepRepaint(benchmark::State& run) { DragStepRepaint(run, 1); }
void BM_FloorCopyAtScale2(benchmark::State& run) { FloorCopyWholeBackBuffer(run, 2); }
void BM_GameScreenFullRepaintAtScale2(benchmark::State& run) {
  GameScreenFullRepaint12Disks(run, 2);
}
void BM_BoardRepaintDuringDragAtScale2(benchmark::State& run) { BoardRepaintDuringDrag(run, 2); }
void BM_DragStepRepaintAtScale2(benchmark::State& run) { DragStepRepaint(run, 2); }

BENCHMARK(BM_FloorCopyWholeBackBuffer);
BENCHMARK(BM_GameScreenFullRepaint12Disks);
BENCHMARK(BM_BoardRepaintDuringDrag);
BENCHMARK(BM_DragStepRepaint);
BENCHMARK(BM_ButtonHoverRepaint);
BENCHMARK(BM_MainMenuFullRepaint);
BENCHMARK(BM_FloorCopyAtScale2);
BENCHMARK(BM_GameScreenFullRepaintAtScale2);
BENCHMARK(BM_BoardRepaintDuringDragAtScale2);
BENCHMARK(BM_DragStepRepaintAtScale2);

// Prints as usual and keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // CPU time, so that other work on the machine counts as little as it can. With repetitions
    // the median stands for the benchmark, otherwise its one run.
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) continue;
      const std::string& name = run.run_name.function_name;
      if (median || nanoseconds_.count(name) == 0) {
        nanoseconds_[name] =
            run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
  }

  // Rows of the summary table: figure, measured, goal. A run that measured nothing (a filter that
  // matches none, a listing of the benchmarks) prints no table.
  void PrintSummary() const {
    if (nanoseconds_.empty()) return;
    const Figure floor = Nanoseconds("BM_FloorCopyWholeBackBuffer");
    std::printf("\n| figure | measured | goal |\n|---|---|---|\n");
    Row("floor: one copy of the whole 485 x 299 back buffer", floor, 0, floor);
    // A full repaint comes only with a screen change, so its figures stand without a goal.
    Row("game screen, 12 disks, full repaint", Nanoseconds("BM_GameScreenFullRepaint12Disks"), 0,
        floor);
    Row("board repaint during one drag step", Nanoseconds("BM_BoardRepaintDuringDrag"), 1.5, floor);
    Row("drag step, repainting what it invalidated", Nanoseconds("BM_DragStepRepaint"), 1.5, floor);
    Row("hover repaint of one button", Nanoseconds("BM_ButtonHoverRepaint"), 0, floor);
    Row("main-menu screen, full repaint", Nanoseconds("BM_MainMenuFullRepaint"), 0, floor);
    const Figure floor2 = Nanoseconds("BM_FloorCopyAtScale2");
    Row("scale 2 floor: one copy of the whole 970 x 598 back buffer", floor2, 0, floor2);
    Row("scale 2: game screen, 12 disks, full repaint",
        Nanoseconds("BM_GameScreenFullRepaintAtScale2"), 4, floor2);
    Row("scale 2: board repaint during one drag step",
        Nanoseconds("BM_BoardRepaintDuringDragAtScale2"), 2, floor2);
    Row("scale 2: drag step, repainting what it invalidated",
        Nanoseconds("BM_DragStepRepaintAtScale2"), 2, floor2);
  }

 private:
  // Nanoseconds per iteration, or nothing for a benchmark this run did not measure.
  using Figure = std::optional<double>;

  Figure Nanoseconds(const std::string& name) const {
    const auto found = nanoseconds_.find(name);
    return found == nanoseconds_.end() ? Figure{} : Figure{found->second};
  }

  // A verdict only for a ratio of two figures measured in this run; "-" stands for the rest.
  static void Row(const char* figure, Figure ns, double goalRatio, Figure floor) {
    std::printf("| %s | ", figure);
    const bool ratioKnown = ns && floor && *floor > 0;
    if (!ns) {
      std::printf("- | ");
    } else if (ratioKnown) {
      std::printf("%.1f us (%.2f x floor) | ", *ns / 1000, *ns / *floor);
    } else {
      std::printf("%.1f us | ", *ns / 1000);
    }
    if (goalRatio <= 0) {
      std::printf("- |\n");
    } else if (ratioKnown) {
      std::printf("at most %.1f x floor: %s |\n", goalRatio,
                  *ns / *floor <= goalRatio ? "met" : "MISSED");
    } else {
      std::printf("at most %.1f x floor: - |\n", goalRatio);
    }
  }

  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
