// UI Automation as the game uses it. mingw-w64 ships no import library for uiautomationcore.dll,
// names a parameter of one declaration `new`, and lacks the Invoke pattern's interface and many
// ids: what the game needs is declared here, and the functions are found as the program runs, so
// a system without one (an older Windows, Wine) runs the game without that part.
#pragma once

#include <ole2.h>
#include <uiautomationcore.h>
#include <windows.h>

namespace platform {

// Ids from the UI Automation reference that mingw-w64's headers lack.
namespace uia {
constexpr PATTERNID kInvokePattern = 10000;
constexpr EVENTID kStructureChangedEvent = 20002;
constexpr EVENTID kFocusChangedEvent = 20005;
constexpr EVENTID kInvokedEvent = 20009;
constexpr EVENTID kLiveRegionChangedEvent = 20024;
constexpr EVENTID kNotificationEvent = 20035;
constexpr PROPERTYID kBoundingRectangle = 30001;
constexpr PROPERTYID kControlType = 30003;
constexpr PROPERTYID kName = 30005;
constexpr PROPERTYID kHasKeyboardFocus = 30008;
constexpr PROPERTYID kIsKeyboardFocusable = 30009;
constexpr PROPERTYID kIsEnabled = 30010;
constexpr PROPERTYID kAutomationId = 30011;
constexpr PROPERTYID kIsControlElement = 30016;
constexpr PROPERTYID kIsContentElement = 30017;
constexpr PROPERTYID kIsOffscreen = 30022;
constexpr PROPERTYID kFrameworkId = 30024;
constexpr PROPERTYID kIsInvokePatternAvailable = 30031;
constexpr PROPERTYID kLiveSetting = 30135;
constexpr CONTROLTYPEID kButton = 50000;
constexpr CONTROLTYPEID kListItem = 50007;
constexpr CONTROLTYPEID kText = 50020;
constexpr CONTROLTYPEID kWindow = 50032;
constexpr CONTROLTYPEID kPane = 50033;
constexpr int kLivePolite = 1;
constexpr int kChildrenInvalidated = 2;  // StructureChangeType
constexpr int kNotificationActionCompleted = 2;
constexpr int kNotificationAll = 2;  // NotificationProcessing: every one said, in order
constexpr HRESULT kElementNotAvailable = static_cast<HRESULT>(0x80040201);
constexpr LONG kRootObjectId = -25;
constexpr int kAppendRuntimeId = 3;
}  // namespace uia

// The Invoke pattern's provider, as the reference describes it.
struct IUiaInvokeProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
constexpr IID kIidInvokeProvider = {
    0x54fcb24b, 0xe18e, 0x47a2, {0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2}};

// The functions of uiautomationcore.dll the provider calls; null where the system has none.
struct UiaApi {
  LRESULT(WINAPI* returnRawElementProvider)
  (HWND, WPARAM, LPARAM, IRawElementProviderSimple*) = nullptr;
  HRESULT(WINAPI* hostProviderFromHwnd)(HWND, IRawElementProviderSimple**) = nullptr;
  HRESULT(WINAPI* raiseAutomationEvent)(IRawElementProviderSimple*, EVENTID) = nullptr;
  HRESULT(WINAPI* raisePropertyChangedEvent)
  (IRawElementProviderSimple*, PROPERTYID, VARIANT, VARIANT) = nullptr;
  HRESULT(WINAPI* raiseStructureChangedEvent)
  (IRawElementProviderSimple*, int, int*, int) = nullptr;
  // Windows 10 1709 and later: kind, processing, text, activity id.
  HRESULT(WINAPI* raiseNotificationEvent)
  (IRawElementProviderSimple*, int, int, BSTR, BSTR) = nullptr;
  BOOL(WINAPI* clientsAreListening)() = nullptr;
  HRESULT(WINAPI* disconnectProvider)(IRawElementProviderSimple*) = nullptr;
};

// The system's functions, looked up once; the library stays loaded for the program's life.
const UiaApi& SystemUiaApi();

}  // namespace platform
