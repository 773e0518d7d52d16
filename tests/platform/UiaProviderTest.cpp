// The UI Automation provider against a client of its own, called as UI Automation calls it:
// what Wine 8 cannot show a client from outside (Invoke, rectangles, events, a fragment that
// outlives its node) is checked here, with the system's raising functions replaced by recorders.
#include <gtest/gtest.h>
#include <ole2.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win/UiaApi.h"
#include "platform/win/UiaFragment.h"
#include "platform/win/UiaProvider.h"

namespace {

using platform::AccessibleNode;
using platform::AccessibleRole;
using platform::UiaProvider;
namespace uia = platform::uia;

// Runs a UiaProvider over a message-only window and a scripted client, and reads its elements
// through COM interfaces. A test changes the client's nodes, its screen name or the scale, tells
// the provider with TreeChanged or a message, then checks what the fragments answer and what the
// recorders stored. The recorders have no context argument, so their results go into the file-wide
// raised and returned, which the fixture resets around each test. Interface pointers are counted
// by hand: what a helper or a call hands out, the test releases.
constexpr int kNewGame = 4;
constexpr int kInfo = 5;
constexpr int kBoard = 7;
constexpr int kPeg = 10;
constexpr int kHand = 13;

// The screen name, the nodes and the action are the parts that matter here; the other overrides do
// nothing or give a neutral answer. Tests write the public fields directly, and the provider hears
// of new nodes when the test calls TreeChanged.
class FakeClient : public platform::WindowClient {
 public:
  platform::WindowLayout Layout() const override { return {}; }
  void OnInitDialog() override {}
  void OnSize() override {}
  void OnNcPaint(platform::DrawingContext&, const Rect&) override {}
  void OnPaint(platform::DrawingContext&, const Rect&) override {}
  void OnMouse(platform::MouseMessage, int32_t, int32_t, int32_t) override {}
  void OnNcMouseMove(Point) override {}
  platform::HitTestResult OnNcHitTest(Point) override { return platform::HitTestResult::Client; }
  void OnCaptureLost() override {}
  void OnTimer(int) override {}
  bool OnSysCommand(int) override { return false; }
  void OnOK() override {}
  void OnCancel() override {}
  void OnKey(const platform::KeyPress&) override {}
  std::u16string AccessibleScreenName() const override { return screen; }
  std::vector<AccessibleNode> DescribeAccessible() const override { return nodes; }
  // Keeps the ids in order of arrival, so a test can tell that an action ran, how often, and that
  // it did not run too early.
  void OnAccessibleAction(int id) override { actions.push_back(id); }

  std::u16string screen = u"Main menu";
  std::vector<AccessibleNode> nodes;
  std::vector<int> actions;
};

// The role is left at the node's default, which the menu test expects a client to see as a button.
AccessibleNode Button(int id, std::u16string name, Rect rect, bool focused) {
  AccessibleNode node;
  node.id = id;
  node.name = std::move(name);
  node.rect = rect;
  node.focusable = true;
  node.focused = focused;
  node.activatable = true;
  return node;
}

std::vector<AccessibleNode> Menu(int focusedId) {
  return {Button(kNewGame, u"New Game", Rect{10, 20, 110, 50}, focusedId == kNewGame),
          Button(kInfo, u"Info", Rect{10, 60, 110, 90}, focusedId == kInfo)};
}

// The peg always has the focus. The hand's rectangle, 30 to 70 by 60 to 80, lies wholly inside the
// peg's, 0 to 100 by 40 to 200, and the hand is added after the peg, so a point in both tests
// which of two overlapping siblings wins.
std::vector<AccessibleNode> Game(bool withHand) {
  AccessibleNode board;
  board.id = kBoard;
  board.role = AccessibleRole::Panel;
  board.name = u"Board";
  board.rect = Rect{0, 40, 300, 200};
  AccessibleNode peg = Button(kPeg, u"Peg 1: 3 disks, 1 on top", Rect{0, 40, 100, 200}, true);
  peg.role = AccessibleRole::ListItem;
  // The vector takes a copy, so the peg's role has to be set before this line.
  board.children.push_back(peg);
  if (withHand) {
    // Focusable, focused and activatable stay at their defaults; the test for an element without
    // an action relies on that.
    AccessibleNode hand;
    hand.id = kHand;
    hand.role = AccessibleRole::ListItem;
    hand.name = u"Holding disk 1 from peg 1";
    hand.rect = Rect{30, 60, 70, 80};
    board.children.push_back(hand);
  }
  return {board};
}

// What the provider asked the system to raise, with the source's name read at the time.
struct Raised {
  std::string what;
  // Its meaning follows what: an event id, a property id, the kind of structure change, or a
  // notification's two codes folded into one number.
  int id = 0;
  std::u16string name;
  std::u16string text;  // a notification's
};
std::vector<Raised> raised;
// Holds a reference of its own, given up when another provider replaces it or in TearDown.
IRawElementProviderSimple* returned = nullptr;  // the last provider handed to WM_GETOBJECT

// Gives an empty string both when the call fails and when the value is no string, so a test that
// must tell a dead element from a nameless one checks the HRESULT itself.
std::u16string NameOf(IRawElementProviderSimple* provider) {
  VARIANT v;
  VariantInit(&v);
  std::u16string name;
  if (SUCCEEDED(provider->GetPropertyValue(uia::kName, &v)) && v.vt == VT_BSTR) {
    // The length comes from the BSTR rather than from a search for a terminator, and is 0 for a
    // null one. The cast works because wchar_t is 16 bits wide on Windows.
    name.assign(reinterpret_cast<const char16_t*>(v.bstrVal), SysStringLen(v.bstrVal));
  }
  // Frees the string, so the copy above must come first.
  VariantClear(&v);
  return name;
}

HRESULT WINAPI RecordEvent(IRawElementProviderSimple* provider, EVENTID id) {
  raised.push_back({"event", id, NameOf(provider), {}});
  return S_OK;
}
HRESULT WINAPI RecordProperty(IRawElementProviderSimple* provider, PROPERTYID id, VARIANT,
                              VARIANT) {
  raised.push_back({"property", id, NameOf(provider), {}});
  return S_OK;
}
HRESULT WINAPI RecordStructure(IRawElementProviderSimple* provider, int change, int*, int) {
  raised.push_back({"structure", change, NameOf(provider), {}});
  return S_OK;
}
HRESULT WINAPI RecordNotification(IRawElementProviderSimple* provider, int kind, int processing,
                                  BSTR text, BSTR) {
  // Kind 2 with processing 1 would be stored as 21; the two stay distinguishable as long as
  // processing is below 10.
  raised.push_back({"notification", kind * 10 + processing, NameOf(provider),
                    std::u16string(reinterpret_cast<const char16_t*>(text), SysStringLen(text))});
  return S_OK;
}
LRESULT WINAPI RecordReturn(HWND, WPARAM, LPARAM, IRawElementProviderSimple* provider) {
  if (returned != nullptr) returned->Release();
  // The pointer is kept beyond this call, hence the AddRef that follows. A null provider is stored
  // as null.
  returned = provider;
  if (provider != nullptr) provider->AddRef();
  // An arbitrary marker: the WM_GETOBJECT test looks for it to see that the provider passes this
  // function's result on.
  return 7;
}

platform::UiaApi Recorders(bool notifications) {
  platform::UiaApi api;
  api.returnRawElementProvider = RecordReturn;
  api.raiseAutomationEvent = RecordEvent;
  api.raisePropertyChangedEvent = RecordProperty;
  api.raiseStructureChangedEvent = RecordStructure;
  // Left unset, the table stands for a system without notifications.
  if (notifications) api.raiseNotificationEvent = RecordNotification;
  return api;
}

// A successful QueryInterface adds a reference, so the caller releases the result; a refusal gives
// null. Interface and iid must name the same interface, since the cast from void* cannot check it.
template <typename Interface>
Interface* As(IUnknown* object, REFIID iid) {
  void* out = nullptr;
  return SUCCEEDED(object->QueryInterface(iid, &out)) ? static_cast<Interface*>(out) : nullptr;
}

class UiaProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raised.clear();
    // A window of the test's own, its client area at a known place on the screen.
    window_ = CreateWindowExW(0, L"STATIC", L"uia", 0, 40, 30, 400, 300, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // A failure here ends SetUp and keeps the test body from running without a window.
    ASSERT_NE(window_, nullptr);
    SetFocus(window_);
    client_.nodes = Menu(kNewGame);
    provider_ = std::make_unique<UiaProvider>(
        window_, client_, [this] { return dpi_; }, api_);
    // Whatever this first tree raises stays in raised, because the list was cleared before it.
    // Tests that count events clear it again first.
    provider_->TreeChanged();
  }
  void TearDown() override {
    // The provider goes while its window still exists. The recorded element is released afterwards
    // and nulled, so the next test starts with none.
    provider_.reset();
    if (returned != nullptr) returned->Release();
    returned = nullptr;
    DestroyWindow(window_);
  }

  // The fragment reached from the root by the path of child indices.
  IRawElementProviderFragment* At(std::vector<int> path) {
    // The path {0, 1} is the second child of the root's first child, and an empty path is the root
    // itself. The result carries a reference for the caller, or is null if the path runs out of
    // children.
    IRawElementProviderSimple* root = provider_->Root();
    auto* fragment = As<IRawElementProviderFragment>(root, __uuidof(IRawElementProviderFragment));
    root->Release();
    for (int index : path) {
      IRawElementProviderFragment* next = nullptr;
      fragment->Navigate(NavigateDirection_FirstChild, &next);
      // Takes index steps along the siblings and stops early at the end of the row, leaving next
      // null.
      for (int i = 0; i < index && next != nullptr; ++i) {
        IRawElementProviderFragment* sibling = nullptr;
        next->Navigate(NavigateDirection_NextSibling, &sibling);
        next->Release();
        next = sibling;
      }
      // The parent is let go before the null check, so a path that leads nowhere leaks nothing.
      fragment->Release();
      fragment = next;
      if (fragment == nullptr) return nullptr;
    }
    return fragment;
  }
  // The caller owns the VARIANT. The tests read numbers and booleans this way, which hold no
  // memory; a string would need VariantClear, and names go through Name instead.
  static VARIANT Property(IUnknown* fragment, PROPERTYID id) {
    auto* simple = As<IRawElementProviderSimple>(fragment, __uuidof(IRawElementProviderSimple));
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(simple->GetPropertyValue(id, &v), S_OK);
    simple->Release();
    return v;
  }
  static std::u16string Name(IUnknown* fragment) {
    auto* simple = As<IRawElementProviderSimple>(fragment, __uuidof(IRawElementProviderSimple));
    std::u16string name = NameOf(simple);
    simple->Release();
    return name;
  }
  // Runs the messages the provider posted to the window.
  void RunPosted() {
    MSG message;
    // Continues until the queue is empty for this window, so a message posted during the handling
    // of another is run too.
    while (PeekMessageW(&message, window_, 0, 0, PM_REMOVE)) {
      LRESULT result = 0;
      // The window has the STATIC class's own procedure, which knows nothing of the provider, so
      // the provider is offered each message before it is dispatched.
      if (!provider_->HandleMessage(message.message, message.wParam, message.lParam, &result)) {
        DispatchMessageW(&message);
      }
    }
  }

  HWND window_ = nullptr;
  // 96 is 100 %, where logical and device pixels are the same. The provider gets a function that
  // reads this field, so a test can change the scale after construction.
  int dpi_ = 96;
  FakeClient client_;
  platform::UiaApi api_ = Recorders(true);
  std::unique_ptr<UiaProvider> provider_;
};

TEST_F(UiaProviderTest, TheRootIsTheWindowNamedAfterItsScreenAndAnswersWmGetObject) {
  LRESULT result = 0;
  // A request for the ordinary client object must stay unhandled, so that the window's default
  // answer still applies.
  EXPECT_FALSE(
      provider_->HandleMessage(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT), &result));
  ASSERT_TRUE(provider_->HandleMessage(WM_GETOBJECT, 0, uia::kRootObjectId, &result));
  EXPECT_EQ(result, 7);
  ASSERT_NE(returned, nullptr);
  EXPECT_EQ(NameOf(returned), u"Main menu");
  VARIANT type = Property(returned, uia::kControlType);
  EXPECT_EQ(type.lVal, uia::kWindow);
  auto* root =
      As<IRawElementProviderFragmentRoot>(returned, __uuidof(IRawElementProviderFragmentRoot));
  ASSERT_NE(root, nullptr);
  root->Release();
}

TEST_F(UiaProviderTest, ChildrenAreTheButtonsInOrderThenTheLiveStatusText) {
  IRawElementProviderFragment* first = At({0});
  IRawElementProviderFragment* second = At({1});
  // The menu describes two nodes; the third child is the provider's own status text, placed after
  // them.
  IRawElementProviderFragment* status = At({2});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(At({3}), nullptr);
  EXPECT_EQ(Name(first), u"New Game");
  EXPECT_EQ(Name(second), u"Info");
  EXPECT_EQ(Property(first, uia::kControlType).lVal, uia::kButton);
  EXPECT_EQ(Property(first, uia::kHasKeyboardFocus).boolVal, VARIANT_TRUE);
  EXPECT_EQ(Property(second, uia::kHasKeyboardFocus).boolVal, VARIANT_FALSE);
  EXPECT_EQ(Property(second, uia::kIsKeyboardFocusable).boolVal, VARIANT_TRUE);
  EXPECT_EQ(Property(status, uia::kControlType).lVal, uia::kText);
  EXPECT_EQ(Property(status, uia::kLiveSetting).lVal, uia::kLivePolite);
  // Back up: the parent of a button is the root, and the previous sibling of Info is New Game.
  IRawElementProviderFragment* parent = nullptr;
  second->Navigate(NavigateDirection_Parent, &parent);
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(Name(parent), u"Main menu");
  IRawElementProviderFragment* before = nullptr;
  second->Navigate(NavigateDirection_PreviousSibling, &before);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(Name(before), u"New Game");
  // Runtime ids tell the elements apart.
  SAFEARRAY* a = nullptr;
  SAFEARRAY* b = nullptr;
  ASSERT_EQ(first->GetRuntimeId(&a), S_OK);
  ASSERT_EQ(second->GetRuntimeId(&b), S_OK);
  // The third entry of a runtime id is where the node's own id is expected. The ids start at 0,
  // which is neither button's id, so a failed read fails the comparison.
  LONG last = 2;
  int idA = 0;
  int idB = 0;
  SafeArrayGetElement(a, &last, &idA);
  SafeArrayGetElement(b, &last, &idB);
  EXPECT_EQ(idA, kNewGame);
  EXPECT_EQ(idB, kInfo);
  SafeArrayDestroy(a);
  SafeArrayDestroy(b);
  for (IUnknown* held : {static_cast<IUnknown*>(first), static_cast<IUnknown*>(second),
                         static_cast<IUnknown*>(status), static_cast<IUnknown*>(parent),
                         static_cast<IUnknown*>(before)}) {
    held->Release();
  }
}

TEST_F(UiaProviderTest, RectanglesAreInScreenPixelsAtTheHostsScale) {
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  IRawElementProviderFragment* info = At({1});
  ASSERT_NE(info, nullptr);
  UiaRect r{};
  ASSERT_EQ(info->get_BoundingRectangle(&r), S_OK);
  // Info is 10, 60 to 110, 90 in client pixels, so it is 100 wide and 30 high from the client's
  // corner.
  EXPECT_EQ(r.left, origin.x + 10);
  EXPECT_EQ(r.top, origin.y + 60);
  EXPECT_EQ(r.width, 100);
  EXPECT_EQ(r.height, 30);
  // At 150 %, each edge on the device pixel nearest to it.
  dpi_ = 144;
  provider_->TreeChanged();
  // The same fragment is asked again: it outlives a TreeChanged that still contains its node, and
  // answers at the new scale.
  ASSERT_EQ(info->get_BoundingRectangle(&r), S_OK);
  // The edges 10, 60, 110 and 90 times 1.5 are 15, 90, 165 and 135, which makes 150 by 45.
  EXPECT_EQ(r.left, origin.x + 15);
  EXPECT_EQ(r.top, origin.y + 90);
  EXPECT_EQ(r.width, 150);
  EXPECT_EQ(r.height, 45);
  info->Release();
  // The root leaves its rectangle, frame and all, to the window's own provider.
  IRawElementProviderFragment* root = At({});
  ASSERT_EQ(root->get_BoundingRectangle(&r), S_OK);
  EXPECT_EQ(r.width, 0);
  EXPECT_EQ(r.height, 0);
  root->Release();
}

TEST_F(UiaProviderTest, APointFindsTheDeepestNodeAndTheDiskInHandOverItsPeg) {
  client_.nodes = Game(true);
  provider_->TreeChanged();
  IRawElementProviderSimple* simple = provider_->Root();
  auto* root =
      As<IRawElementProviderFragmentRoot>(simple, __uuidof(IRawElementProviderFragmentRoot));
  simple->Release();
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  IRawElementProviderFragment* hit = nullptr;
  ASSERT_EQ(root->ElementProviderFromPoint(origin.x + 40, origin.y + 70, &hit), S_OK);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(Name(hit), u"Holding disk 1 from peg 1");
  hit->Release();
  // 80, 150 is right of the hand's edge at 70 and below its edge at 80, but still in the peg.
  ASSERT_EQ(root->ElementProviderFromPoint(origin.x + 80, origin.y + 150, &hit), S_OK);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(Name(hit), u"Peg 1: 3 disks, 1 on top");
  EXPECT_EQ(Property(hit, uia::kControlType).lVal, uia::kListItem);
  hit->Release();
  // 10 is above the board's top at 40. A point on no node is a success with a null result, not an
  // error.
  ASSERT_EQ(root->ElementProviderFromPoint(origin.x + 200, origin.y + 10, &hit), S_OK);
  EXPECT_EQ(hit, nullptr);
  // At 150 %, device pixels: the hand's logical 40, 70 is 60, 105.
  dpi_ = 144;
  LRESULT answer = 0;
  // There is no TreeChanged after this change of scale: handling any message, even an empty one,
  // is expected to be enough for the hit tests below to use it.
  provider_->HandleMessage(WM_NULL, 0, 0, &answer);
  ASSERT_EQ(root->ElementProviderFromPoint(origin.x + 60, origin.y + 105, &hit), S_OK);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(Name(hit), u"Holding disk 1 from peg 1");
  hit->Release();
  // The point that found the hand at 100 % is now about 26.7, 46.7 in logical pixels, left of and
  // above the hand but inside the peg.
  ASSERT_EQ(root->ElementProviderFromPoint(origin.x + 40, origin.y + 70, &hit), S_OK);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(Name(hit), u"Peg 1: 3 disks, 1 on top");
  hit->Release();
  // The focus the root reports is the focused peg inside the board's pane.
  ASSERT_EQ(root->GetFocus(&hit), S_OK);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(Name(hit), u"Peg 1: 3 disks, 1 on top");
  IRawElementProviderFragment* board = nullptr;
  hit->Navigate(NavigateDirection_Parent, &board);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Property(board, uia::kControlType).lVal, uia::kPane);
  board->Release();
  hit->Release();
  root->Release();
}

TEST_F(UiaProviderTest, InvokeCarriesOutTheActionLaterFromTheWindowsMessages) {
  IRawElementProviderFragment* info = At({1});
  ASSERT_NE(info, nullptr);
  IRawElementProviderSimple* simple =
      As<IRawElementProviderSimple>(info, __uuidof(IRawElementProviderSimple));
  IUnknown* pattern = nullptr;
  ASSERT_EQ(simple->GetPatternProvider(uia::kInvokePattern, &pattern), S_OK);
  ASSERT_NE(pattern, nullptr);
  auto* invoke = As<platform::IUiaInvokeProvider>(pattern, platform::kIidInvokeProvider);
  ASSERT_NE(invoke, nullptr);
  EXPECT_EQ(invoke->Invoke(), S_OK);
  EXPECT_TRUE(client_.actions.empty()) << "the action ran inside the call";
  RunPosted();
  EXPECT_EQ(client_.actions, std::vector<int>{kInfo});
  ASSERT_FALSE(raised.empty());
  // Set-up may have raised events of its own, so just the last one is checked.
  EXPECT_EQ(raised.back().id, uia::kInvokedEvent);
  EXPECT_EQ(raised.back().name, u"Info");
  // Invoked again, but the node leaves before the message comes: nothing is carried out.
  EXPECT_EQ(invoke->Invoke(), S_OK);
  client_.nodes = Game(false);
  provider_->TreeChanged();
  RunPosted();
  // Still the one entry from the first Invoke: the id posted by the second no longer belongs to a
  // node when its message is handled.
  EXPECT_EQ(client_.actions, std::vector<int>{kInfo});
  invoke->Release();
  pattern->Release();
  simple->Release();
  info->Release();
}

TEST_F(UiaProviderTest, AnElementWithoutActionOffersNoInvoke) {
  client_.nodes = Game(true);
  provider_->TreeChanged();
  IRawElementProviderFragment* hand = At({0, 1});
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(Name(hand), u"Holding disk 1 from peg 1");
  IRawElementProviderSimple* simple =
      As<IRawElementProviderSimple>(hand, __uuidof(IRawElementProviderSimple));
  // Starts as a non-null dummy that is never dereferenced, so null afterwards proves that the call
  // wrote the result.
  IUnknown* pattern = reinterpret_cast<IUnknown*>(1);
  EXPECT_EQ(simple->GetPatternProvider(uia::kInvokePattern, &pattern), S_OK);
  EXPECT_EQ(pattern, nullptr);
  // The interface must be refused on the element as well, not just through the pattern.
  EXPECT_EQ(As<platform::IUiaInvokeProvider>(hand, platform::kIidInvokeProvider), nullptr);
  EXPECT_EQ(Property(hand, uia::kIsInvokePatternAvailable).boolVal, VARIANT_FALSE);
  simple->Release();
  hand->Release();
}

TEST_F(UiaProviderTest, AFragmentWhoseNodeHasGoneSaysSoAndSoDoesEveryOneAfterTheRun) {
  IRawElementProviderFragment* info = At({1});
  // Held across both changes below: the root is no node of the client's, so it survives a new
  // tree, but not the end of the provider.
  IRawElementProviderSimple* root = provider_->Root();
  ASSERT_NE(info, nullptr);
  client_.nodes = Game(false);
  provider_->TreeChanged();
  auto* simple = As<IRawElementProviderSimple>(info, __uuidof(IRawElementProviderSimple));
  VARIANT v;
  VariantInit(&v);
  EXPECT_EQ(simple->GetPropertyValue(uia::kName, &v), uia::kElementNotAvailable);
  UiaRect r{};
  EXPECT_EQ(info->get_BoundingRectangle(&r), uia::kElementNotAvailable);
  IRawElementProviderFragment* next = nullptr;
  EXPECT_EQ(info->Navigate(NavigateDirection_Parent, &next), uia::kElementNotAvailable);
  EXPECT_EQ(next, nullptr);
  EXPECT_EQ(NameOf(root), u"Main menu");
  provider_.reset();
  EXPECT_EQ(returned, nullptr) << "the window's provider was not let go";
  // The reference keeps the COM object itself alive after the provider has gone, so the call is
  // valid and has to report the element as unavailable.
  EXPECT_EQ(root->GetPropertyValue(uia::kName, &v), uia::kElementNotAvailable);
  simple->Release();
  info->Release();
  root->Release();
}

TEST_F(UiaProviderTest, FocusChangesAreRaisedOnTheNewlyFocusedElementOnly) {
  raised.clear();
  client_.nodes = Menu(kInfo);
  provider_->TreeChanged();
  std::vector<Raised> focus;
  for (const Raised& r : raised) {
    if (r.what == "event" && r.id == uia::kFocusChangedEvent) focus.push_back(r);
  }
  // Exactly one: New Game, which lost the focus, must raise no focus event.
  ASSERT_EQ(focus.size(), 1U);
  EXPECT_EQ(focus[0].name, u"Info");
  raised.clear();
  provider_->TreeChanged();
  EXPECT_TRUE(raised.empty()) << "an unchanged tree raised " << raised.size() << " events";
  // A new screen: its name and children change, and the focus moves into the board.
  client_.screen = u"Game of 3 disks";
  client_.nodes = Game(false);
  provider_->TreeChanged();
  // The flags gather over all the events, so neither their order nor extra ones matter to this
  // part of the test.
  bool renamed = false;
  bool restructured = false;
  bool refocused = false;
  for (const Raised& r : raised) {
    renamed |= r.what == "property" && r.id == uia::kName && r.name == u"Game of 3 disks";
    restructured |= r.what == "structure" && r.name == u"Game of 3 disks";
    refocused |= r.what == "event" && r.id == uia::kFocusChangedEvent &&
                 r.name == u"Peg 1: 3 disks, 1 on top";
  }
  EXPECT_TRUE(renamed);
  EXPECT_TRUE(restructured);
  EXPECT_TRUE(refocused);
}

TEST_F(UiaProviderTest, WhatIsSaidIsANotificationWhereTheSystemHasOne) {
  raised.clear();
  provider_->Announce(u"Disk 1 to peg 3");
  // One record also means that no live-region event came along with the notification, which could
  // have the text spoken twice.
  ASSERT_EQ(raised.size(), 1U);
  EXPECT_EQ(raised[0].what, "notification");
  EXPECT_EQ(raised[0].text, u"Disk 1 to peg 3");
  EXPECT_EQ(raised[0].id, uia::kNotificationActionCompleted * 10 + uia::kNotificationAll);
  EXPECT_EQ(raised[0].name, u"Main menu") << "raised on the root";
  // Index 2 is the status text after the two buttons; it takes the words even when a notification
  // carries them.
  IRawElementProviderFragment* status = At({2});
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(Name(status), u"Disk 1 to peg 3");
  status->Release();
}

TEST_F(UiaProviderTest, WithoutNotificationsWhatIsSaidIsTheLiveRegionsChange) {
  // The old provider is destroyed before the table it was built with is replaced, and a new one is
  // built from the table without notifications.
  provider_.reset();
  api_ = Recorders(false);
  provider_ = std::make_unique<UiaProvider>(
      window_, client_, [this] { return dpi_; }, api_);
  provider_->TreeChanged();
  raised.clear();
  provider_->Announce(u"Disk 1 to peg 3");
  provider_->Announce(u"Solved in 7 moves");
  ASSERT_EQ(raised.size(), 2U);
  EXPECT_EQ(raised[0].what, "event");
  EXPECT_EQ(raised[0].id, uia::kLiveRegionChangedEvent);
  // By now the status text holds the second message. The first is still found here because
  // RecordEvent reads the name during the call.
  EXPECT_EQ(raised[0].name, u"Disk 1 to peg 3");
  EXPECT_EQ(raised[1].name, u"Solved in 7 moves");
  // The text stays through a change of the tree.
  client_.nodes = Menu(kInfo);
  provider_->TreeChanged();
  IRawElementProviderFragment* status = At({2});
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(Name(status), u"Solved in 7 moves");
  status->Release();
}

}  // namespace
