// The scene's ATK objects are finalized when they leave, subtrees included, even after focus moved.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gtk/GtkNodeAccessible.h"

namespace {

using platform::AccessibleNode;
using platform::AccessibleRole;

AccessibleNode Node(int id, AccessibleRole role, bool focused = false) {
  AccessibleNode node;
  node.id = id;
  node.role = role;
  node.name = u"node";
  node.rect = Rect{0, 0, 10, 10};
  node.focusable = true;
  node.focused = focused;
  return node;
}

// A button and a board panel of three pegs; focusedPeg names the peg with the focus, if any.
std::vector<AccessibleNode> Scene(int focusedPeg) {
  AccessibleNode panel = Node(2, AccessibleRole::Panel);
  for (int peg = 0; peg < 3; ++peg) {
    panel.children.push_back(Node(10 + peg, AccessibleRole::ListItem, peg == focusedPeg));
  }
  return {Node(1, AccessibleRole::PushButton), panel};
}

// Weak pointers to every object below parent, which GObject clears as each is finalized.
class Watched {
 public:
  explicit Watched(AtkObject* parent) {
    Add(parent);
    // Only now, with the vector at its final size, are the weak pointers' addresses stable.
    for (gpointer& object : objects_) g_object_add_weak_pointer(G_OBJECT(object), &object);
  }
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;
  ~Watched() {
    for (gpointer& object : objects_) {
      if (object != nullptr) g_object_remove_weak_pointer(G_OBJECT(object), &object);
    }
  }
  size_t Alive() const {
    size_t alive = 0;
    for (gpointer object : objects_) alive += object != nullptr ? 1 : 0;
    return alive;
  }
  size_t Count() const { return objects_.size(); }

 private:
  void Add(AtkObject* parent) {
    for (gint i = 0; i < atk_object_get_n_accessible_children(parent); ++i) {
      AtkObject* child = atk_object_ref_accessible_child(parent, i);
      g_object_unref(child);
      objects_.push_back(child);
      Add(child);
    }
  }

  std::vector<gpointer> objects_;
};

class GtkNodeAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = ATK_OBJECT(g_object_new(ATK_TYPE_OBJECT, nullptr));
    g_object_add_weak_pointer(G_OBJECT(root_), &rootAlive_);
  }
  void TearDown() override {
    platform::ReleaseAccessibleChildren(top_);
    // Nothing of ours may still hold the root.
    EXPECT_EQ(G_OBJECT(root_)->ref_count, 1u);
    g_object_unref(root_);
    EXPECT_EQ(rootAlive_, nullptr);
  }
  void Sync(const std::vector<AccessibleNode>& nodes) {
    platform::SyncAccessibleChildren(root_, top_, nodes, &link_);
  }

  AtkObject* root_ = nullptr;
  gpointer rootAlive_ = nullptr;
  std::vector<AtkObject*> top_;
  platform::SceneLink link_;
};

TEST_F(GtkNodeAccessibleTest, PanelThatLeavesIsFinalizedWithItsChildren) {
  Sync(Scene(-1));
  Sync(Scene(1));  // focus on a peg: a state change on it
  ASSERT_EQ(top_.size(), 2u);
  AtkObject* panel = top_[1];
  ASSERT_EQ(atk_object_get_n_accessible_children(panel), 3);
  gpointer button = top_[0];
  g_object_add_weak_pointer(G_OBJECT(button), &button);
  {
    Watched board(panel);
    gpointer panelAlive = panel;
    g_object_add_weak_pointer(G_OBJECT(panel), &panelAlive);

    Sync({Node(1, AccessibleRole::PushButton)});
    EXPECT_EQ(panelAlive, nullptr) << "the panel left but was not finalized";
    EXPECT_EQ(board.Alive(), 0u) << "of " << board.Count() << " pegs";
    if (panelAlive != nullptr) g_object_remove_weak_pointer(G_OBJECT(panel), &panelAlive);
  }
  platform::ReleaseAccessibleChildren(top_);
  EXPECT_EQ(button, nullptr) << "the button was let go but not finalized";
}

TEST_F(GtkNodeAccessibleTest, HeldObjectIsDefunctAndKeepsNothingElseAlive) {
  Sync(Scene(0));
  AtkObject* panel = top_[1];
  AtkObject* peg = atk_object_ref_accessible_child(panel, 0);  // as an outside holder would
  gpointer panelAlive = panel;
  g_object_add_weak_pointer(G_OBJECT(panel), &panelAlive);

  Sync({Node(1, AccessibleRole::PushButton)});
  EXPECT_EQ(panelAlive, nullptr) << "a held peg kept its panel alive";
  if (panelAlive != nullptr) g_object_remove_weak_pointer(G_OBJECT(panel), &panelAlive);
  EXPECT_EQ(atk_object_get_parent(peg), nullptr);
  AtkStateSet* states = atk_object_ref_state_set(peg);
  EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_DEFUNCT));
  g_object_unref(states);

  gpointer pegAlive = peg;
  g_object_add_weak_pointer(G_OBJECT(peg), &pegAlive);
  g_object_unref(peg);
  EXPECT_EQ(pegAlive, nullptr);
}

}  // namespace
