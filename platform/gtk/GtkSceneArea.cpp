// A drawing area subclass whose accessible, a widget accessible of GTK's own, has one child per
// described control, kept in step with the client.
#include "platform/gtk/GtkSceneArea.h"

#include <gtk/gtk-a11y.h>

#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "platform/gtk/GtkNodeAccessible.h"

namespace platform {
namespace {

struct SceneAccessible;

struct ZorvanSceneArea {
  GtkDrawingArea parent;
  SceneLink* link;              // owned
  SceneAccessible* accessible;  // borrowed; null until something asks for the accessible
};

struct ZorvanSceneAreaClass {
  GtkDrawingAreaClass parent_class;
};

struct SceneAccessible {
  GtkWidgetAccessible parent;
  std::vector<AtkObject*>* children;  // owned; one reference each
  bool synced;                        // the children have been described at least once
};

struct SceneAccessibleClass {
  GtkWidgetAccessibleClass parent_class;
};

GType AreaType();

ZorvanSceneArea* AreaOf(GtkWidget* widget) {
  return G_TYPE_CHECK_INSTANCE_TYPE(widget, AreaType()) ? reinterpret_cast<ZorvanSceneArea*>(widget)
                                                        : nullptr;
}

SceneAccessible& Scene(gpointer object) { return *reinterpret_cast<SceneAccessible*>(object); }

void Sync(SceneAccessible& scene, const SceneLink& link) {
  std::vector<AccessibleNode> nodes;
  std::string name;
  if (link.client != nullptr) {
    nodes = link.client->DescribeAccessible();
    name = ToUtf8(link.client->AccessibleScreenName());
  }
  scene.synced = true;
  // Named after the screen it shows.
  AtkObject* area = ATK_OBJECT(&scene);
  const gchar* before = atk_object_get_name(area);
  if (before == nullptr || name != before) atk_object_set_name(area, name.c_str());
  SyncAccessibleChildren(area, *scene.children, nodes, &link);
}

gboolean RefocusLater(gpointer widget) {
  ZorvanSceneArea* area = AreaOf(GTK_WIDGET(widget));
  if (area != nullptr && area->accessible != nullptr && gtk_widget_has_focus(GTK_WIDGET(widget))) {
    // At the window's first activation nothing may have asked for the controls yet.
    if (!area->accessible->synced) Sync(*area->accessible, *area->link);
    if (AtkObject* focused = FocusedAccessible(*area->accessible->children)) {
      atk_object_notify_state_change(focused, ATK_STATE_FOCUSED, TRUE);
    }
  }
  g_object_unref(widget);
  return G_SOURCE_REMOVE;
}

// The window's focus has come back to the area (the window was activated, a box closed): a
// reader should hear the control that has the focus inside it. GTK reports the area focused
// from an idle callback, and a reader heeds the latest focus only, so the control's report waits
// until after that.
gboolean RefocusControl(GtkWidget* widget, GdkEvent*, gpointer) {
  g_idle_add_full(G_PRIORITY_LOW, RefocusLater, g_object_ref(widget), nullptr);
  return FALSE;
}

// The link of the area this accessible stands for; null once the area is gone.
SceneLink* LinkOf(AtkObject* object) {
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
  ZorvanSceneArea* area = widget == nullptr ? nullptr : AreaOf(widget);
  return area == nullptr ? nullptr : area->link;
}

void SyncIfFirst(AtkObject* object) {
  SceneAccessible& scene = Scene(object);
  const SceneLink* link = LinkOf(object);
  if (!scene.synced && link != nullptr) Sync(scene, *link);
}

gint SceneNChildren(AtkObject* object) {
  SyncIfFirst(object);
  return static_cast<gint>(Scene(object).children->size());
}

AtkObject* SceneRefChild(AtkObject* object, gint index) {
  SyncIfFirst(object);
  const auto& children = *Scene(object).children;
  if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
  return ATK_OBJECT(g_object_ref(children[static_cast<size_t>(index)]));
}

void SceneInitialize(AtkObject* object, gpointer widget) {
  ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))
      ->initialize(object, widget);
  object->role = ATK_ROLE_PANEL;
  if (ZorvanSceneArea* area = AreaOf(GTK_WIDGET(widget)); area != nullptr) {
    area->accessible = &Scene(object);
  }
}

// Each child holds a reference to the scene, so they are gone already: the area let them go.
void SceneFinalize(GObject* object) {
  delete Scene(object).children;
  G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->finalize(object);
}

// GTK reports the area focused while it has the keyboard; a reader should find one object
// focused, the control inside it that has the focus.
AtkStateSet* SceneRefStateSet(AtkObject* object) {
  AtkStateSet* states =
      ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->ref_state_set(object);
  if (FocusedAccessible(*Scene(object).children) != nullptr) {
    atk_state_set_remove_state(states, ATK_STATE_FOCUSED);
  }
  return states;
}

void SceneClassInit(gpointer klass, gpointer) {
  G_OBJECT_CLASS(klass)->finalize = SceneFinalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->initialize = SceneInitialize;
  atk->ref_state_set = SceneRefStateSet;
  atk->get_n_children = SceneNChildren;
  atk->ref_child = SceneRefChild;
}

void SceneInstanceInit(GTypeInstance* instance, gpointer) {
  SceneAccessible& scene = *reinterpret_cast<SceneAccessible*>(instance);
  scene.children = new std::vector<AtkObject*>;
  scene.synced = false;
}

GType SceneAccessibleType() {
  static const GType type = g_type_register_static_simple(
      GTK_TYPE_WIDGET_ACCESSIBLE, "ZorvanSceneAccessible", sizeof(SceneAccessibleClass),
      SceneClassInit, sizeof(SceneAccessible), SceneInstanceInit, GTypeFlags{});
  return type;
}

void AreaDispose(GObject* object) {
  ZorvanSceneArea& area = *reinterpret_cast<ZorvanSceneArea*>(object);
  if (area.accessible != nullptr) {
    ReleaseAccessibleChildren(*area.accessible->children);
    area.accessible = nullptr;
  }
  G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->dispose(object);
}

void AreaFinalize(GObject* object) {
  delete reinterpret_cast<ZorvanSceneArea*>(object)->link;
  G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(object)))->finalize(object);
}

void AreaClassInit(gpointer klass, gpointer) {
  G_OBJECT_CLASS(klass)->dispose = AreaDispose;
  G_OBJECT_CLASS(klass)->finalize = AreaFinalize;
  gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), SceneAccessibleType());
}

void AreaInstanceInit(GTypeInstance* instance, gpointer) {
  ZorvanSceneArea& area = *reinterpret_cast<ZorvanSceneArea*>(instance);
  area.link = new SceneLink{GTK_WIDGET(instance), nullptr};
  area.accessible = nullptr;
  gtk_widget_set_can_focus(GTK_WIDGET(instance), TRUE);
  // After GTK's own handler, which reports the area focused.
  g_signal_connect_after(instance, "focus-in-event", G_CALLBACK(RefocusControl), nullptr);
}

GType AreaType() {
  static const GType type = g_type_register_static_simple(
      GTK_TYPE_DRAWING_AREA, "ZorvanSceneArea", sizeof(ZorvanSceneAreaClass), AreaClassInit,
      sizeof(ZorvanSceneArea), AreaInstanceInit, GTypeFlags{});
  return type;
}

}  // namespace

GtkWidget* NewSceneArea() { return GTK_WIDGET(g_object_new(AreaType(), nullptr)); }

void SetSceneClient(GtkWidget* widget, WindowClient* client) {
  ZorvanSceneArea* area = AreaOf(widget);
  if (area == nullptr) return;
  area->link->client = client;
  if (client != nullptr) gtk_widget_grab_focus(widget);
  SceneChanged(widget);
}

void SceneChanged(GtkWidget* widget) {
  ZorvanSceneArea* area = AreaOf(widget);
  if (area == nullptr || area->accessible == nullptr) return;
  Sync(*area->accessible, *area->link);
}

void AnnounceInScene(GtkWidget* widget, std::u16string_view text) {
  ZorvanSceneArea* area = AreaOf(widget);
  if (area == nullptr || area->accessible == nullptr) return;
  const std::string utf8 = ToUtf8(text);
  // Readers that know no announcements (Orca 43 among them) speak a description change on the
  // focus.
  if (AtkObject* focused = FocusedAccessible(*area->accessible->children)) SayOn(focused, utf8);
  // The announcement signal is as new as ATK 2.46; an older ATK announces nothing.
  static const guint announcement = g_signal_lookup("announcement", ATK_TYPE_OBJECT);
  if (announcement != 0) g_signal_emit(area->accessible, announcement, 0, utf8.c_str());
}

}  // namespace platform
