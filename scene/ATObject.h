// The static type in which a control reaches its event handlers as the sender.
#pragma once

// Deliberately not polymorphic: a handler converts the sender back with a static downcast to
// the control class it was attached to.
class ATObject {};
