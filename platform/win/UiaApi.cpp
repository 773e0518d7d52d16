// The UI Automation functions, found in uiautomationcore.dll as the program runs.
#include "platform/win/UiaApi.h"

namespace platform {
namespace {

template <typename Function>
void Find(HMODULE library, const char* name, Function& function) {
  // The function pointer types above are the reference's signatures of these exports.
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

UiaApi Load() {
  UiaApi api;
  HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
  if (library == nullptr) return api;
  Find(library, "UiaReturnRawElementProvider", api.returnRawElementProvider);
  Find(library, "UiaHostProviderFromHwnd", api.hostProviderFromHwnd);
  Find(library, "UiaRaiseAutomationEvent", api.raiseAutomationEvent);
  Find(library, "UiaRaiseAutomationPropertyChangedEvent", api.raisePropertyChangedEvent);
  Find(library, "UiaRaiseStructureChangedEvent", api.raiseStructureChangedEvent);
  Find(library, "UiaRaiseNotificationEvent", api.raiseNotificationEvent);
  Find(library, "UiaClientsAreListening", api.clientsAreListening);
  Find(library, "UiaDisconnectProvider", api.disconnectProvider);
  return api;
}

}  // namespace

const UiaApi& SystemUiaApi() {
  static const UiaApi api = Load();
  return api;
}

}  // namespace platform
