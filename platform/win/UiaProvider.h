// The window's UI Automation provider: answers WM_GETOBJECT with the root of the game's tree,
// carries out Invoke on the window's thread, and tells clients what changed and what the game
// says. Owned by the host for one run of one window, on that window's thread.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>

#include "platform/WindowHost.h"
#include "platform/win/UiaApi.h"
#include "platform/win/UiaFragment.h"

namespace platform {

class UiaProvider {
 public:
  // dpi tells the host's device pixels per 96 logical ones whenever it is asked.
  UiaProvider(HWND window, WindowClient& client, std::function<int()> dpi, const UiaApi& api);
  // Every fragment still held elsewhere answers that its element is gone.
  ~UiaProvider();
  UiaProvider(const UiaProvider&) = delete;
  UiaProvider& operator=(const UiaProvider&) = delete;

  // Handles the window's messages that are the provider's: WM_GETOBJECT for the root, and the
  // posted Invoke. False leaves the message to the window.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The client's description changed: clients hear of new names, children and focus.
  void TreeChanged();
  // Said through a notification where the system has it, else through the live region.
  void Announce(std::u16string_view text);

  // A new reference to the root fragment, for whoever answers for the window.
  IRawElementProviderSimple* Root() const;

 private:
  void Raise(const UiaKey& key, EVENTID event) const;
  // Fragments on other threads read the host's scale from the tree.
  void FollowDpi() { tree_->dpi = dpi_(); }
  bool Listening() const;

  std::shared_ptr<UiaTree> tree_;
  WindowClient& client_;
  std::function<int()> dpi_;
  const UiaApi& api_;
};

}  // namespace platform
