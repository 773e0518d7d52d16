// The provider's side of the window: the root on WM_GETOBJECT, actions carried out from the
// window's messages, and the events that tell clients of changes and of what is said.
#include "platform/win/UiaProvider.h"

#include <ole2.h>

#include <string>
#include <utility>

namespace platform {
namespace {

using Part = UiaKey::Part;

const UiaEntry* Among(const std::vector<UiaEntry>& entries, const UiaKey& key) {
  for (const UiaEntry& entry : entries) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

const UiaEntry* FocusedAmong(const std::vector<UiaEntry>& entries) {
  for (const UiaEntry& entry : entries) {
    if (entry.key.part == Part::Node && entry.node.focused) return &entry;
  }
  return nullptr;
}

BSTR NewBstr(std::u16string_view text) {
  return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                           static_cast<UINT>(text.size()));
}

// Holds one reference to a fragment for the span of a call.
class Held {
 public:
  explicit Held(IRawElementProviderSimple* fragment) : fragment_(fragment) {}
  ~Held() { fragment_->Release(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  IRawElementProviderSimple* get() const { return fragment_; }

 private:
  IRawElementProviderSimple* fragment_;
};

}  // namespace

UiaProvider::UiaProvider(HWND window, WindowClient& client, std::function<int()> dpi,
                         const UiaApi& api)
    : tree_(std::make_shared<UiaTree>()), client_(client), dpi_(std::move(dpi)), api_(api) {
  tree_->window = window;
  tree_->api = &api;
  FollowDpi();
  tree_->invokeMessage = RegisterWindowMessageW(L"Zorvan.UiaInvoke");
}

UiaProvider::~UiaProvider() {
  tree_->End();
  // UI Automation lets go of what it holds for the window.
  if (api_.returnRawElementProvider != nullptr) {
    api_.returnRawElementProvider(tree_->window, 0, 0, nullptr);
  }
}

IRawElementProviderSimple* UiaProvider::Root() const { return NewUiaFragment(tree_, UiaKey{}); }

bool UiaProvider::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Every message of the window comes through here, WM_DPICHANGED's followers among them.
  FollowDpi();
  if (message == WM_GETOBJECT) {
    if (static_cast<LONG>(lParam) != uia::kRootObjectId ||
        api_.returnRawElementProvider == nullptr) {
      return false;
    }
    // The first client may come before the client has said anything changed.
    if (!tree_->Described()) tree_->Describe(client_);
    Held root(Root());
    *result = api_.returnRawElementProvider(tree_->window, wParam, lParam, root.get());
    return true;
  }
  if (message != tree_->invokeMessage || tree_->invokeMessage == 0) return false;
  *result = 0;
  const UiaKey key{Part::Node, static_cast<int>(wParam)};
  const std::optional<UiaEntry> entry = tree_->Find(key);
  // The node may have gone, or stopped taking the action, since the call was posted.
  if (!entry || !entry->node.activatable) return true;
  client_.OnAccessibleAction(key.id);
  if (tree_->Find(key)) Raise(key, uia::kInvokedEvent);
  return true;
}

bool UiaProvider::Listening() const {
  return api_.clientsAreListening == nullptr || api_.clientsAreListening() != FALSE;
}

void UiaProvider::Raise(const UiaKey& key, EVENTID event) const {
  if (api_.raiseAutomationEvent == nullptr) return;
  Held fragment(NewUiaFragment(tree_, key));
  api_.raiseAutomationEvent(fragment.get(), event);
}

void UiaProvider::TreeChanged() {
  FollowDpi();
  const bool told = tree_->Described();
  const std::vector<UiaEntry> before = tree_->Describe(client_);
  const std::vector<UiaEntry> after = tree_->Entries();
  const UiaEntry* focused = FocusedAmong(after);
  const UiaEntry* focusedBefore = FocusedAmong(before);
  const bool refocused =
      focused != nullptr && (focusedBefore == nullptr || focusedBefore->key != focused->key);
  if (!told || !Listening()) return;
  for (const UiaEntry& entry : after) {
    const UiaEntry* old = Among(before, entry.key);
    if (old == nullptr) continue;
    if (old->node.name != entry.node.name && entry.key.part != Part::Status &&
        api_.raisePropertyChangedEvent != nullptr) {
      Held fragment(NewUiaFragment(tree_, entry.key));
      VARIANT was;
      VARIANT now;
      VariantInit(&was);
      VariantInit(&now);
      was.vt = now.vt = VT_BSTR;
      was.bstrVal = NewBstr(old->node.name);
      now.bstrVal = NewBstr(entry.node.name);
      api_.raisePropertyChangedEvent(fragment.get(), uia::kName, was, now);
      VariantClear(&was);
      VariantClear(&now);
    }
    if (!(old->children == entry.children) && api_.raiseStructureChangedEvent != nullptr) {
      Held fragment(NewUiaFragment(tree_, entry.key));
      int id[] = {uia::kAppendRuntimeId, 2, entry.key.id};
      const bool root = entry.key.part == Part::Window;
      api_.raiseStructureChangedEvent(fragment.get(), uia::kChildrenInvalidated,
                                      root ? nullptr : id, root ? 0 : 3);
    }
  }
  // A reader follows the focus of the window that has the keyboard.
  if (refocused && GetFocus() == tree_->window) Raise(focused->key, uia::kFocusChangedEvent);
}

void UiaProvider::Announce(std::u16string_view text) {
  tree_->SetStatus(std::u16string(text));
  if (!Listening()) return;
  if (api_.raiseNotificationEvent != nullptr) {
    Held root(Root());
    BSTR said = NewBstr(text);
    BSTR activity = SysAllocString(L"Zorvan.Outcome");
    api_.raiseNotificationEvent(root.get(), uia::kNotificationActionCompleted,
                                uia::kNotificationAll, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    return;
  }
  // The status text's name is what was said; a live region's change has readers read it.
  Raise(UiaKey{Part::Status, 0}, uia::kLiveRegionChangedEvent);
}

}  // namespace platform
