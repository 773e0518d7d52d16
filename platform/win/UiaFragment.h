// The game's accessible tree as UI Automation fragments: the window's root, one fragment per
// described node and a status text that is the live region of what the game says. Fragments are
// small COM objects that look their node up by id in the shared tree at every call, so one held
// past a change of screen answers that its element is gone rather than what stands there now.
#pragma once

#include <uiautomationcore.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/AccessibleTree.h"
#include "platform/WindowHost.h"
#include "platform/win/UiaApi.h"

namespace platform {

// Which fragment: the window, the status text, or the described node of an id.
struct UiaKey {
  enum class Part { Window, Status, Node };
  Part part = Part::Window;
  int id = 0;

  friend bool operator==(const UiaKey& a, const UiaKey& b) {
    return a.part == b.part && (a.part != Part::Node || a.id == b.id);
  }
  friend bool operator!=(const UiaKey& a, const UiaKey& b) { return !(a == b); }
};

struct UiaEntry {
  UiaKey key;
  AccessibleNode node;  // without its children, which are entries of their own
  UiaKey parent;
  std::vector<UiaKey> children;
};

// What every fragment of one window reads. UI Automation may call a fragment on any thread, so
// the description is a copy under a lock, made on the window's thread, and nothing a fragment
// does reaches the client but through the window's messages.
struct UiaTree {
  HWND window = nullptr;
  const UiaApi* api = nullptr;
  // Device pixels per 96 logical ones, as the window's thread last read them from the host.
  std::atomic<int> dpi{96};
  UINT invokeMessage = 0;  // posted to the window with a node's id to carry out its action

  // On the window's thread: reads the client's description anew, and returns the one before.
  std::vector<UiaEntry> Describe(WindowClient& client);
  // The status text is what was said last.
  void SetStatus(std::u16string text);
  // Every fragment is gone from now on.
  void End();
  bool Described() const;
  // A copy of every entry, for the window's thread to compare.
  std::vector<UiaEntry> Entries() const;

  // From any thread. Nothing for a fragment whose element is gone.
  std::optional<UiaEntry> Find(const UiaKey& key) const;
  std::optional<UiaKey> Focused() const;
  // The deepest node at a point of the client area; of two that overlap, the later one, drawn
  // over the other.
  std::optional<UiaKey> NodeAt(Point client) const;
  // The client area's rectangle r in screen pixels.
  UiaRect OnScreen(const Rect& r) const;

 private:
  mutable std::mutex lock_;
  bool described_ = false;
  bool ended_ = false;
  std::vector<UiaEntry> entries_;  // the window's first, the status text's last
};

// A new fragment for key, with one reference the caller owns.
IRawElementProviderSimple* NewUiaFragment(const std::shared_ptr<UiaTree>& tree, UiaKey key);

}  // namespace platform
