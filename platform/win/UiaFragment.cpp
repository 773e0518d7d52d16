// One fragment of the game's tree: the simple provider's properties and patterns, the fragment's
// navigation and rectangle, the root's hit test and focus, and the Invoke pattern.
#include "platform/win/UiaFragment.h"

#include <ole2.h>

#include <atomic>
#include <string>
#include <utility>

#include "platform/gdi/DeviceScale.h"

namespace platform {
namespace {

using Part = UiaKey::Part;

// Depth first, a node before its children and the children before its next sibling. For a screen
// of A holding B, followed by C, the entries become window, A, B, C; the window's children are A
// and C, and A's is B. NodeAt depends on this order to find the deepest node.
void Flatten(std::vector<UiaEntry>& entries, const std::vector<AccessibleNode>& nodes,
             const UiaKey& parent, size_t parentIndex) {
  for (const AccessibleNode& node : nodes) {
    UiaEntry entry;
    entry.key = UiaKey{Part::Node, node.id};
    entry.node = node;
    entry.node.children.clear();
    entry.parent = parent;
    // The parent is reached by index, not by a held reference, because push_back may move the
    // whole vector while the recursion runs.
    entries[parentIndex].children.push_back(entry.key);
    entries.push_back(std::move(entry));
    // The size is read before the recursion adds anything, so size() - 1 is the entry pushed just
    // above.
    Flatten(entries, node.children, UiaKey{Part::Node, node.id}, entries.size() - 1);
  }
}

CONTROLTYPEID ControlTypeOf(const UiaEntry& entry) {
  switch (entry.key.part) {
    case Part::Window:
      return uia::kWindow;
    case Part::Status:
      return uia::kText;
    case Part::Node:
      break;
  }
  // Reached for nodes alone, since the window and the status text have returned by now. A role
  // outside the three cases ends as a pane.
  switch (entry.node.role) {
    case AccessibleRole::PushButton:
      return uia::kButton;
    case AccessibleRole::Panel:
      return uia::kPane;
    case AccessibleRole::ListItem:
      return uia::kListItem;
  }
  return uia::kPane;
}

void SetBool(VARIANT* value, bool on) {
  value->vt = VT_BOOL;
  // VARIANT_TRUE is -1, not 1, so a C++ bool can't be stored directly.
  value->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetInt(VARIANT* value, int number) {
  value->vt = VT_I4;
  value->lVal = number;
}

// The type is set after the allocation has succeeded, so on failure the variant is still the empty
// one that VariantInit left and nobody frees a null string. Empty text still gives a BSTR of
// length 0, which differs from an empty variant.
HRESULT SetText(VARIANT* value, const std::u16string& text) {
  value->bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                     static_cast<UINT>(text.size()));
  if (value->bstrVal == nullptr) return E_OUTOFMEMORY;
  value->vt = VT_BSTR;
  return S_OK;
}

// Holds no node data, only the shared tree and a key, so any number of fragments may stand for one
// element. Every answer about the element comes from a fresh Find, and each Find takes and frees
// the tree's lock by itself; no method here holds the lock while it calls another.
class Fragment final : public IRawElementProviderSimple,
                       public IRawElementProviderFragment,
                       public IRawElementProviderFragmentRoot,
                       public IUiaInvokeProvider {
 public:
  Fragment(std::shared_ptr<UiaTree> tree, UiaKey key) : tree_(std::move(tree)), key_(key) {}
  Fragment(const Fragment&) = delete;
  Fragment& operator=(const Fragment&) = delete;

  // IUnknown, once for all four interfaces.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // COM tells objects apart by their IUnknown pointer, so that request must give the same
    // address each time. The cast through the simple provider also settles which of the four
    // IUnknown bases is meant.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
      *out = static_cast<IRawElementProviderSimple*>(this);
    } else if (iid == __uuidof(IRawElementProviderFragment)) {
      *out = static_cast<IRawElementProviderFragment*>(this);
    } else if (iid == __uuidof(IRawElementProviderFragmentRoot) && key_.part == Part::Window) {
      *out = static_cast<IRawElementProviderFragmentRoot*>(this);
    } else if (iid == kIidInvokeProvider && Activatable()) {
      *out = static_cast<IUiaInvokeProvider*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because another thread may change references_ right after the
    // decrement, and because no member may be read once the object is deleted.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* out) override {
    if (out == nullptr) return E_POINTER;
    // Not COM's threading: Wine 8 then calls back into the window's apartment while that
    // apartment waits on the call, and hangs. The fragments take calls on any thread instead.
    *out = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  // A pattern that isn't offered is not an error: the answer is S_OK with null.
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const HRESULT usable = Usable();
    if (FAILED(usable)) return usable;
    if (pattern == uia::kInvokePattern && Activatable()) {
      *out = static_cast<IUiaInvokeProvider*>(this);
      // The pointer handed out is a reference the client will release, so it has to be counted.
      AddRef();
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* out) override {
    if (out == nullptr) return E_POINTER;
    VariantInit(out);
    std::optional<UiaEntry> entry;
    // One copy serves the whole switch, so the name, role and states read from it belong to the
    // same description even if the window's thread replaces the tree meanwhile.
    const HRESULT usable = Usable(&entry);
    if (FAILED(usable)) return usable;
    const bool node = key_.part == Part::Node;
    switch (property) {
      case uia::kName:
        return SetText(out, entry->node.name);
      case uia::kControlType:
        SetInt(out, ControlTypeOf(*entry));
        break;
      case uia::kHasKeyboardFocus:
        // For the window and the status text the variant stays empty, which tells UI Automation
        // that this provider doesn't supply the property. The other cases that set nothing work
        // the same way.
        if (node) SetBool(out, entry->node.focused);
        break;
      case uia::kIsKeyboardFocusable:
        if (node) SetBool(out, entry->node.focusable);
        break;
      case uia::kIsInvokePatternAvailable:
        SetBool(out, Activatable());
        break;
      case uia::kIsEnabled:
        SetBool(out, true);
        break;
      case uia::kIsOffscreen:
        if (key_.part != Part::Window) SetBool(out, false);
        break;
      case uia::kIsControlElement:
      case uia::kIsContentElement:
        SetBool(out, true);
        break;
      case uia::kAutomationId:
        // The node of id 7 is "node-7", so the automation id stays the same across descriptions as
        // long as the node's id does.
        if (node) return SetText(out, u"node-" + Number(key_.id));
        if (key_.part == Part::Status) return SetText(out, u"status");
        break;
      case uia::kLiveSetting:
        if (key_.part == Part::Status) SetInt(out, uia::kLivePolite);
        break;
      default:
        break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const HRESULT usable = Usable();
    if (FAILED(usable)) return usable;
    // The window's own provider gives the root its runtime id, frame and process.
    if (key_.part == Part::Window && tree_->api->hostProviderFromHwnd != nullptr) {
      return tree_->api->hostProviderFromHwnd(tree_->window, out);
    }
    // Null for a node or the status text: neither has a window of its own.
    return S_OK;
  }

  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                     IRawElementProviderFragment** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    std::optional<UiaEntry> entry;
    const HRESULT usable = Usable(&entry);
    if (FAILED(usable)) return usable;
    std::optional<UiaKey> to;
    switch (direction) {
      case NavigateDirection_Parent:
        // The root's entry has a default parent key, which is the window's own key. Without this
        // check the root would name itself as its parent, and a client walking upwards would never
        // get out.
        if (key_.part != Part::Window) to = entry->parent;
        break;
      case NavigateDirection_FirstChild:
        if (!entry->children.empty()) to = entry->children.front();
        break;
      case NavigateDirection_LastChild:
        if (!entry->children.empty()) to = entry->children.back();
        break;
      case NavigateDirection_NextSibling:
      case NavigateDirection_PreviousSibling:
        if (key_.part != Part::Window) to = Sibling(*entry, direction);
        break;
    }
    // With nowhere to go, out stays null and the call still succeeds; otherwise the one reference
    // from FragmentOf passes to the client.
    if (to) *out = FragmentOf(*to);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const HRESULT usable = Usable();
    if (FAILED(usable)) return usable;
    // The root's comes from the window's own provider.
    if (key_.part == Part::Window) return S_OK;
    // The middle number keeps the status text apart from a node of id 0: they get 1, 0 and 2, 0
    // after the append marker. The node of id 7 gets 2, 7. UiaProvider::TreeChanged builds the
    // same three numbers for its structure events, so the two must change together.
    const int parts[] = {uia::kAppendRuntimeId, key_.part == Part::Status ? 1 : 2, key_.id};
    SAFEARRAY* id = SafeArrayCreateVector(VT_I4, 0, 3);
    if (id == nullptr) return E_OUTOFMEMORY;
    for (LONG i = 0; i < 3; ++i) {
      // SafeArrayPutElement copies from the address it is given, so each number goes through a
      // LONG, the element type of a VT_I4 array.
      LONG part = parts[i];
      SafeArrayPutElement(id, &i, &part);
    }
    *out = id;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* out) override {
    if (out == nullptr) return E_POINTER;
    *out = UiaRect{0, 0, 0, 0};
    std::optional<UiaEntry> entry;
    const HRESULT usable = Usable(&entry);
    if (FAILED(usable)) return usable;
    // The root's is the whole window's, title strip and all, which its window's provider gives;
    // the status text has none of its own.
    if (key_.part == Part::Node) *out = tree_->OnScreen(entry->node.rect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    return Usable();
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    // The game moves its focus by its own keys only; a reader follows it there.
    return Usable();
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const HRESULT usable = Usable();
    if (FAILED(usable)) return usable;
    // A default key is the window's. QueryInterface takes a reference of its own for the client,
    // so releasing the first one leaves exactly the reference handed out.
    IRawElementProviderSimple* root = NewUiaFragment(tree_, UiaKey{});
    const HRESULT got = root->QueryInterface(__uuidof(IRawElementProviderFragmentRoot),
                                             reinterpret_cast<void**>(out));
    root->Release();
    return got;
  }

  // IRawElementProviderFragmentRoot
  HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                     IRawElementProviderFragment** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const HRESULT usable = Usable();
    if (FAILED(usable)) return usable;
    POINT at{static_cast<LONG>(x), static_cast<LONG>(y)};
    // The conversion fails if the window no longer exists; the answer is then no element, not an
    // error.
    if (!ScreenToClient(tree_->window, &at)) return S_OK;
    // Read once, since the window's thread may change the scale between the two conversions and
    // the point would mix both.
    const int dpi = tree_->dpi;
    const Point logical{static_cast<int32_t>(LogicalPixelOf(at.x, dpi)),
                        static_cast<int32_t>(LogicalPixelOf(at.y, dpi))};
    // A point over no node leaves out null.
    if (const std::optional<UiaKey> hit = tree_->NodeAt(logical)) {
      *out = FragmentOf(*hit);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const HRESULT usable = Usable();
    if (FAILED(usable)) return usable;
    if (const std::optional<UiaKey> focused = tree_->Focused()) *out = FragmentOf(*focused);
    return S_OK;
  }

  // IUiaInvokeProvider
  HRESULT STDMETHODCALLTYPE Invoke() override {
    const HRESULT usable = Usable();
    if (FAILED(usable)) return usable;
    // Usable and Activatable look the node up separately, so it may vanish or lose its action
    // between them; this check covers both. The answer can be out of date again by the time the
    // message arrives, which is why UiaProvider::HandleMessage repeats the lookup.
    if (!Activatable()) return uia::kElementNotAvailable;
    // Later, from the window's messages: the action may change the very tree this call came
    // through, and a client's Invoke returns before the action is carried out.
    PostMessageW(tree_->window, tree_->invokeMessage, static_cast<WPARAM>(key_.id), 0);
    return S_OK;
  }

 private:
  // Private, so that a fragment can't live on the stack or be deleted from outside; Release is
  // what ends it.
  ~Fragment() = default;

  static std::u16string Number(int n) {
    // The digits and a minus sign are ASCII, so each char widens to the same UTF-16 unit.
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
  }

  // S_OK while the element exists; entry is then a copy of its node's.
  HRESULT Usable(std::optional<UiaEntry>* entry = nullptr) const {
    // Find returns a copy, so the entry remains valid after the lock is gone and can be moved to
    // the caller.
    std::optional<UiaEntry> found = tree_->Find(key_);
    if (!found) return uia::kElementNotAvailable;
    if (entry != nullptr) *entry = std::move(found);
    return S_OK;
  }

  // Asks the tree anew on each call, so a node that stops taking its action also stops offering
  // Invoke. The window and the status text are turned down without a lookup.
  bool Activatable() const {
    if (key_.part != Part::Node) return false;
    const std::optional<UiaEntry> entry = tree_->Find(key_);
    return entry && entry->node.activatable;
  }

  // Takes the neighbour from the parent's list of children. In a window whose children are A, B
  // and the status text, the next after B is the status text, and A has no previous.
  std::optional<UiaKey> Sibling(const UiaEntry& entry, NavigateDirection direction) const {
    const std::optional<UiaEntry> parent = tree_->Find(entry.parent);
    // The parent comes from a second lookup, and the tree may have been replaced since the first.
    // A missing parent, or a list that no longer has this key, gives no sibling.
    if (!parent) return std::nullopt;
    const std::vector<UiaKey>& row = parent->children;
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] != key_) continue;
      if (direction == NavigateDirection_NextSibling) {
        if (i + 1 < row.size()) return row[i + 1];
      } else if (i > 0) {
        return row[i - 1];
      }
      break;
    }
    return std::nullopt;
  }

  // Doesn't check that the key still exists; the new fragment finds that out at its first call.
  // The query succeeds for every fragment, so the result isn't null, and releasing the first
  // reference leaves one for the caller.
  IRawElementProviderFragment* FragmentOf(const UiaKey& key) const {
    IRawElementProviderSimple* simple = NewUiaFragment(tree_, key);
    IRawElementProviderFragment* fragment = nullptr;
    simple->QueryInterface(__uuidof(IRawElementProviderFragment),
                           reinterpret_cast<void**>(&fragment));
    simple->Release();
    return fragment;
  }

  // Shared, because a client may hold a fragment after the provider is destroyed. The tree then
  // lives on with no entries, and Usable fails.
  std::shared_ptr<UiaTree> tree_;
  UiaKey key_;
  std::atomic<ULONG> references_{1};
};

}  // namespace

// The client is asked before the lock is taken, so its code doesn't run under the lock and readers
// on other threads aren't kept waiting for it. Only the swap of finished lists happens inside.
std::vector<UiaEntry> UiaTree::Describe(WindowClient& client) {
  std::vector<UiaEntry> entries;
  UiaEntry root;
  root.node.name = client.AccessibleScreenName();
  entries.push_back(std::move(root));
  // Index 0 is the window's entry pushed just before, which collects the top nodes as its
  // children.
  Flatten(entries, client.DescribeAccessible(), UiaKey{}, 0);
  UiaEntry text;
  text.key = UiaKey{Part::Status, 0};
  text.parent = UiaKey{};
  entries[0].children.push_back(text.key);
  const std::lock_guard<std::mutex> hold(lock_);
  // What was said last moves into the new status entry; otherwise each change of the tree would
  // wipe it. On the first description there is no old entry and the name stays empty.
  if (!entries_.empty()) text.node.name = entries_.back().node.name;
  entries.push_back(std::move(text));
  // After End the new list is dropped, so fragments that were told their element is gone don't
  // find it again.
  if (ended_) return {};
  described_ = true;
  // After the swap the local list holds the previous description, which is returned for
  // comparison; the first time it is empty.
  entries_.swap(entries);
  return entries;
}

// Relies on the status text being the last entry. With no entries, before the first Describe or
// after End, the text isn't kept.
void UiaTree::SetStatus(std::u16string text) {
  const std::lock_guard<std::mutex> hold(lock_);
  if (!entries_.empty()) entries_.back().node.name = std::move(text);
}

// Clearing makes every later Find fail, and the flag keeps Describe from filling the list again.
void UiaTree::End() {
  const std::lock_guard<std::mutex> hold(lock_);
  ended_ = true;
  entries_.clear();
}

// True from the first completed Describe on, and End doesn't reset it. The provider uses it to
// describe the tree for the first client, and to hold back change events when there was no earlier
// description to compare with.
bool UiaTree::Described() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return described_;
}

std::vector<UiaEntry> UiaTree::Entries() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return entries_;
}

// Returns a copy, since a pointer into the list would dangle once Describe swaps it. If two nodes
// shared an id, the first in tree order would answer for both.
std::optional<UiaEntry> UiaTree::Find(const UiaKey& key) const {
  const std::lock_guard<std::mutex> hold(lock_);
  for (const UiaEntry& entry : entries_) {
    if (entry.key == key) return entry;
  }
  return std::nullopt;
}

// The first focused node in tree order wins, the same choice FocusedAmong makes for the focus
// event, so the event and a client's query agree.
std::optional<UiaKey> UiaTree::Focused() const {
  const std::lock_guard<std::mutex> hold(lock_);
  for (const UiaEntry& entry : entries_) {
    if (entry.key.part == Part::Node && entry.node.focused) return entry.key;
  }
  return std::nullopt;
}

std::optional<UiaKey> UiaTree::NodeAt(Point client) const {
  const std::lock_guard<std::mutex> hold(lock_);
  std::optional<UiaKey> hit;
  // Runs to the end instead of stopping at the first hit, because later entries lie deeper or on
  // top. With a panel from 0,0 to 100,100 and its button from 10,10 to 50,30, the point 20,20 hits
  // both and gives the button, while 80,80 gives the panel. A child counts even where it reaches
  // outside its parent.
  for (const UiaEntry& entry : entries_) {
    if (entry.key.part == Part::Node && ::PtInRect(entry.node.rect, client.x, client.y)) {
      hit = entry.key;
    }
  }
  return hit;
}

UiaRect UiaTree::OnScreen(const Rect& r) const {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // One read of the scale for all four edges, as another thread may change it halfway.
  const int at = dpi;
  const auto x = [&](int32_t logical) {
    return static_cast<double>(origin.x + DeviceEdge(logical, at));
  };
  const auto y = [&](int32_t logical) {
    return static_cast<double>(origin.y + DeviceEdge(logical, at));
  };
  // Width and height are differences of converted edges, not converted lengths, so two rectangles
  // that share a logical edge also share it in pixels. With the origin at 300 and edges that
  // convert to 15 and 46, the left is 315 and the width 31.
  return UiaRect{x(r.left), y(r.top), x(r.right) - x(r.left), y(r.bottom) - y(r.top)};
}

IRawElementProviderSimple* NewUiaFragment(const std::shared_ptr<UiaTree>& tree, UiaKey key) {
  // The count starts at 1, and that is the caller's reference, so no AddRef is needed here.
  return static_cast<IRawElementProviderSimple*>(new Fragment(tree, key));
}

}  // namespace platform
