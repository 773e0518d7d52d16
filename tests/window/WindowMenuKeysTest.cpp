// Which keys, as GDK reports them, open the window menu at the window's corner.
#include <gtest/gtest.h>

#include <vector>

#include "app/CZorvanDlg.h"
#include "platform/gtk/GtkKeys.h"
#include "platform/test/TestWindowHost.h"

namespace {

using platform::HostRequest;

TEST(WindowMenuKeysTest, AltSpaceShiftF10AndTheMenuKeyOpenItAndNothingNearThemDoes) {
  const struct {
    const char* what;
    guint keyval;
    // Modifier bits held with the key. Ctrl+Shift+F10 contains the whole Shift+F10 mask, so a
    // match that only tests for the Shift bit fails that case.
    guint state;
    bool opens;
  } cases[] = {
      {"Alt+Space", GDK_KEY_space, GDK_MOD1_MASK, true},
      {"Shift+F10", GDK_KEY_F10, GDK_SHIFT_MASK, true},
      {"Menu", GDK_KEY_Menu, 0, true},
      {"F10", GDK_KEY_F10, 0, false},
      {"Ctrl+Shift+F10", GDK_KEY_F10, GDK_SHIFT_MASK | GDK_CONTROL_MASK, false},
      {"Alt+F10", GDK_KEY_F10, GDK_MOD1_MASK, false},
      {"Ctrl+Menu", GDK_KEY_Menu, GDK_CONTROL_MASK, false},
      {"Space", GDK_KEY_space, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh for each case, so no request carries over to the next; declared before the dialog,
    // which holds its address and is destroyed first.
    platform::TestWindowHost host;
    CZorvanDlg dlg(&host, ShippedFiles{"", "", {}, "", ""});
    host.Open(dlg);
    GdkEventKey event{};
    event.type = GDK_KEY_PRESS;
    event.keyval = c.keyval;
    event.state = c.state;
    host.PressKey(platform::TranslateKey(event));
    const std::vector<HostRequest> corner{HostRequest::SystemMenuAtCorner};
    // Compares the whole list: an opening key must yield exactly this one request, while for the
    // others an unrelated request would still pass.
    EXPECT_EQ(host.Requests() == corner, c.opens);
    EXPECT_FALSE(host.Ended());
  }
}

}  // namespace
