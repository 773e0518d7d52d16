// Timers on the GLib main loop: a tick may kill or replace its own timer, as playback does.
#include <glib.h>
#include <gtest/gtest.h>

#include "platform/gtk/GtkTimers.h"

namespace {

// Runs the default main context until done() holds or two seconds have passed; says whether it
// held.
template <typename Done>
[[nodiscard]] bool RunUntil(Done done) {
  const gint64 deadline = g_get_monotonic_time() + 2 * G_TIME_SPAN_SECOND;
  while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, FALSE);
  return done();
}

class GtkTimersTest : public ::testing::Test {
 protected:
  // A removal of a source that is already gone would be a GLib critical: make it fail the test.
  void SetUp() override { previousFatal_ = g_log_set_always_fatal(G_LOG_LEVEL_CRITICAL); }
  void TearDown() override { g_log_set_always_fatal(previousFatal_); }

 private:
  GLogLevelFlags previousFatal_{};
};

TEST_F(GtkTimersTest, TickThatKillsItsTimerIsTheLast) {
  int ticks = 0;
  platform::GtkTimers* self = nullptr;
  platform::GtkTimers timers([&](int id) {
    ++ticks;
    self->Kill(id);
  });
  self = &timers;
  timers.Set(100, 1);
  ASSERT_TRUE(RunUntil([&] { return ticks > 0; })) << "the timer never ticked";
  ASSERT_EQ(ticks, 1);
  // Another timer's ticks come and go while the killed one stays silent.
  int otherTicks = 0;
  platform::GtkTimers other([&](int) { ++otherTicks; });
  other.Set(1, 1);
  ASSERT_TRUE(RunUntil([&] { return otherTicks >= 5; })) << "other ticks: " << otherTicks;
  EXPECT_EQ(ticks, 1);
}

TEST_F(GtkTimersTest, TickThatReplacesItsTimerKeepsOneTimerRunning) {
  int ticks = 0;
  platform::GtkTimers* self = nullptr;
  platform::GtkTimers timers([&](int id) {
    ++ticks;
    if (ticks < 3) {
      self->Set(id, 1);
    } else {
      self->Kill(id);
    }
  });
  self = &timers;
  timers.Set(100, 1);
  timers.Set(100, 1);
  ASSERT_TRUE(RunUntil([&] { return ticks >= 3; })) << "ticks: " << ticks;
  int otherTicks = 0;
  platform::GtkTimers other([&](int) { ++otherTicks; });
  other.Set(1, 1);
  ASSERT_TRUE(RunUntil([&] { return otherTicks >= 5; })) << "other ticks: " << otherTicks;
  EXPECT_EQ(ticks, 3);
}

}  // namespace
