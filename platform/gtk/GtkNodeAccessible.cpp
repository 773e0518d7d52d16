// The ATK object of one scene control: a plain AtkObject with the component and action
// interfaces, whose data is the control's latest description.
#include "platform/gtk/GtkNodeAccessible.h"

#include <algorithm>
#include <new>

#include "platform/Utf8.h"

namespace platform {
namespace {

struct NodeData {
  AccessibleNode node;  // without children: those are the objects below
  std::vector<AtkObject*> children;
  const SceneLink* link = nullptr;  // null once the node has left the scene
  Rect parentRect;                  // the parent node's rectangle; the client area for the top
};

struct ZorvanNodeAccessible {
  AtkObject parent;
  NodeData* data;
};

struct ZorvanNodeAccessibleClass {
  AtkObjectClass parent_class;
};

GType NodeType();

NodeData& Data(gpointer object) { return *reinterpret_cast<ZorvanNodeAccessible*>(object)->data; }

AtkRole RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::PushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case AccessibleRole::Panel:
      return ATK_ROLE_PANEL;
    case AccessibleRole::ListItem:
      return ATK_ROLE_LIST_ITEM;
  }
  return ATK_ROLE_UNKNOWN;
}

gint NChildren(AtkObject* object) { return static_cast<gint>(Data(object).children.size()); }

AtkObject* RefChild(AtkObject* object, gint index) {
  const auto& children = Data(object).children;
  if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
  return ATK_OBJECT(g_object_ref(children[static_cast<size_t>(index)]));
}

gint IndexInParent(AtkObject* object) {
  AtkObject* parent = atk_object_get_parent(object);
  if (parent == nullptr) return -1;
  const gint count = atk_object_get_n_accessible_children(parent);
  for (gint i = 0; i < count; ++i) {
    AtkObject* child = atk_object_ref_accessible_child(parent, i);
    g_object_unref(child);
    if (child == object) return i;
  }
  return -1;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* states =
      ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->ref_state_set(object);
  const NodeData& data = Data(object);
  if (data.link == nullptr) {
    atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
    return states;
  }
  for (AtkStateType state :
       {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE, ATK_STATE_SHOWING}) {
    atk_state_set_add_state(states, state);
  }
  if (data.node.focusable) atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
  if (data.node.focused) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  return states;
}

// Only an object that has left the scene gets here, and its children left with it.
void Finalize(GObject* object) {
  delete reinterpret_cast<ZorvanNodeAccessible*>(object)->data;
  G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->finalize(object);
}

// The client area's top-left corner in the coordinates asked for.
bool ClientOrigin(const SceneLink& link, AtkCoordType coords, gint* x, gint* y) {
  if (link.client == nullptr) return false;
  const Insets frame = link.client->Layout().frame;
  *x = frame.left;
  *y = frame.top;
  if (coords != ATK_XY_SCREEN) return true;
  GdkWindow* window = gtk_widget_get_window(link.area);
  if (window == nullptr) return false;
  gint originX = 0;
  gint originY = 0;
  gdk_window_get_origin(window, &originX, &originY);
  *x += originX;
  *y += originY;
  return true;
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
  *x = *y = *width = *height = -1;
  const NodeData& data = Data(component);
  if (data.link == nullptr) return;
  gint left = 0;
  gint top = 0;
  if (coords == ATK_XY_PARENT) {
    left = -data.parentRect.left;
    top = -data.parentRect.top;
  } else if (!ClientOrigin(*data.link, coords, &left, &top)) {
    return;
  }
  const Rect& r = data.node.rect;
  *x = left + r.left;
  *y = top + r.top;
  *width = r.Width();
  *height = r.Height();
}

void InitComponent(gpointer iface, gpointer) {
  static_cast<AtkComponentIface*>(iface)->get_extents = GetExtents;
}

struct PendingAction {
  GtkWidget* area;  // a reference, so the action cannot outlive the window
  const SceneLink* link;
  int id;
};

gboolean RunAction(gpointer pending) {
  auto* action = static_cast<PendingAction*>(pending);
  // The run may have ended meanwhile; the link then names no client.
  if (action->link->client != nullptr) action->link->client->OnAccessibleAction(action->id);
  g_object_unref(action->area);
  delete action;
  return G_SOURCE_REMOVE;
}

gint NActions(AtkAction* action) { return Data(action).node.activatable ? 1 : 0; }

const gchar* ActionName(AtkAction* action, gint index) {
  return index == 0 && Data(action).node.activatable ? "click" : nullptr;
}

gboolean DoAction(AtkAction* action, gint index) {
  const NodeData& data = Data(action);
  if (index != 0 || !data.node.activatable || data.link == nullptr) return FALSE;
  // Later, from the main loop: the action may change the very tree this call came through.
  g_idle_add(RunAction,
             new PendingAction{GTK_WIDGET(g_object_ref(data.link->area)), data.link, data.node.id});
  return TRUE;
}

void InitAction(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->get_n_actions = NActions;
  action->get_name = ActionName;
  action->get_localized_name = ActionName;
  action->do_action = DoAction;
}

void ClassInit(gpointer klass, gpointer) {
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_n_children = NChildren;
  atk->ref_child = RefChild;
  atk->get_index_in_parent = IndexInParent;
  atk->ref_state_set = RefStateSet;
}

void InstanceInit(GTypeInstance* instance, gpointer) {
  reinterpret_cast<ZorvanNodeAccessible*>(instance)->data = new NodeData;
  // ATK reports no change from an unset description, so SayOn's first would go unheard.
  atk_object_set_description(ATK_OBJECT(instance), "");
}

GType NodeType() {
  static const GType type = [] {
    const GType registered = g_type_register_static_simple(
        ATK_TYPE_OBJECT, "ZorvanNodeAccessible", sizeof(ZorvanNodeAccessibleClass), ClassInit,
        sizeof(ZorvanNodeAccessible), InstanceInit, GTypeFlags{});
    const GInterfaceInfo component{InitComponent, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_COMPONENT, &component);
    const GInterfaceInfo action{InitAction, nullptr, nullptr};
    g_type_add_interface_static(registered, ATK_TYPE_ACTION, &action);
    return registered;
  }();
  return type;
}

// Brings object's data up to node, telling assistive technology what changed.
void Update(AtkObject* object, const AccessibleNode& node, const Rect& parentRect,
            const SceneLink* link) {
  NodeData& data = Data(object);
  data.link = link;
  data.parentRect = parentRect;
  const std::string name = ToUtf8(node.name);
  const bool renamed = object->name == nullptr || name != object->name;
  const bool refocused = node.focused != data.node.focused;
  data.node = node;
  data.node.children.clear();
  object->role = RoleOf(node.role);
  if (renamed) atk_object_set_name(object, name.c_str());
  if (refocused) atk_object_notify_state_change(object, ATK_STATE_FOCUSED, node.focused);
  SyncAccessibleChildren(object, data.children, node.children, link);
}

}  // namespace

void SyncAccessibleChildren(AtkObject* parent, std::vector<AtkObject*>& objects,
                            const std::vector<AccessibleNode>& nodes, const SceneLink* link) {
  const auto idOf = [](AtkObject* object) { return Data(object).node.id; };
  // Leaving, from the last so that each index is still the one the parent reported.
  for (size_t i = objects.size(); i-- > 0;) {
    const int id = idOf(objects[i]);
    const bool kept = std::any_of(nodes.begin(), nodes.end(),
                                  [id](const AccessibleNode& n) { return n.id == id; });
    if (kept) continue;
    AtkObject* gone = objects[i];
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
    g_signal_emit_by_name(parent, "children-changed::remove", static_cast<guint>(i), gone);
    std::vector<AtkObject*> one{gone};
    ReleaseAccessibleChildren(one);
  }
  Rect parentRect{0, 0, 0, 0};
  if (G_TYPE_CHECK_INSTANCE_TYPE(parent, NodeType())) parentRect = Data(parent).node.rect;
  std::vector<AtkObject*> ordered;
  std::vector<size_t> arrived;
  for (const AccessibleNode& node : nodes) {
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [&](AtkObject* o) { return idOf(o) == node.id; });
    AtkObject* object = nullptr;
    if (found != objects.end()) {
      object = *found;
    } else {
      object = ATK_OBJECT(g_object_new(NodeType(), nullptr));
      Data(object).node.id = node.id;
      atk_object_set_parent(object, parent);
      arrived.push_back(ordered.size());
    }
    ordered.push_back(object);
    Update(object, node, parentRect, link);
  }
  objects = std::move(ordered);
  for (size_t index : arrived) {
    g_signal_emit_by_name(parent, "children-changed::add", static_cast<guint>(index),
                          objects[index]);
  }
}

AtkObject* FocusedAccessible(const std::vector<AtkObject*>& objects) {
  for (AtkObject* object : objects) {
    const NodeData& data = Data(object);
    if (data.node.focused) return object;
    if (AtkObject* inside = FocusedAccessible(data.children)) return inside;
  }
  return nullptr;
}

void SayOn(AtkObject* object, const std::string& text) {
  // A reader that listens for description changes speaks those of its focus; one that queries
  // the description later finds the node's own, so nothing is said twice.
  atk_object_set_description(object, text.c_str());
  atk_object_set_description(object, "");
}

void ReleaseAccessibleChildren(std::vector<AtkObject*>& objects) {
  for (AtkObject* object : objects) {
    NodeData& data = Data(object);
    data.link = nullptr;
    // Each child holds a reference to its parent: a subtree let go whole would keep itself alive.
    ReleaseAccessibleChildren(data.children);
    data.node = AccessibleNode{};
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
    // Whoever still holds a defunct object must not keep the rest of the tree alive through it.
    atk_object_set_parent(object, nullptr);
    g_object_unref(object);
  }
  objects.clear();
}

}  // namespace platform
