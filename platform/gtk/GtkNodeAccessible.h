// One control of the scene as an ATK object: role, name, states, screen extents and the
// activate action, mirrored from the client's description.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/AccessibleTree.h"
#include "platform/WindowHost.h"

namespace platform {

// Where the mirror finds the window and the client; owned by the scene's area.
struct SceneLink {
  GtkWidget* area = nullptr;       // the drawing area over the whole window
  WindowClient* client = nullptr;  // null outside a run
};

// Makes objects equal to nodes, in order, as children of parent: objects whose id is still
// described are updated, the others leave (and report it) and new ones arrive (and report it).
// objects holds one reference to each.
void SyncAccessibleChildren(AtkObject* parent, std::vector<AtkObject*>& objects,
                            const std::vector<AccessibleNode>& nodes, const SceneLink* link);

// The object among objects and their descendants whose node is focused; null when none is.
AtkObject* FocusedAccessible(const std::vector<AtkObject*>& objects);

// Has a screen reader speak text now, as it would any change on the focus: object's description
// becomes text for a moment and returns to its own.
void SayOn(AtkObject* object, const std::string& text);

// Lets every object in objects go, with all its descendants: each is marked defunct, loses its
// parent and its children, and is finalized once nothing else holds it.
void ReleaseAccessibleChildren(std::vector<AtkObject*>& objects);

}  // namespace platform
