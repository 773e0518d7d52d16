// Records every event a control raises as "<name>:<event>" lines, for trace comparisons.
#pragma once

#include <string>
#include <vector>

#include "scene/ATControl.h"

// Turns the events of watched controls into one trace in the order they are raised. Watch stores a
// name and hands each event list a small handler object, which the list then owns. When invoked,
// the handler appends a line to Trace and the raising control to Senders. The handlers keep a
// plain pointer to the recorder, so it must stay at the same address and outlive the last event.
class EventRecorder {
 public:
  // Attaches one recording handler to each of the control's mouse lists and to Painted.
  void Watch(ATControl* control, const std::string& name) {
    // Stored first, because the handlers take the index of the last name, size() - 1.
    names_.push_back(name);
    Attach(control->MouseDown, "MouseDown");
    Attach(control->MouseMove, "MouseMove");
    Attach(control->MouseUp, "MouseUp");
    Attach(control->MouseEnter, "MouseEnter");
    Attach(control->MouseLeave, "MouseLeave");
    Attach(control->Click, "Click");
    control->Painted.push_back(std::make_unique<PaintRecorder>(this, names_.size() - 1));
  }

  std::vector<std::string> Trace;
  // Entry i belongs to line i of Trace, until a test clears only one of the two.
  std::vector<ATObject*> Senders;

 private:
  class MouseRecorder : public ATBaseEventHandler<ATMouseEventArgs> {
   public:
    MouseRecorder(EventRecorder* owner, size_t name, const char* event)
        : owner_(owner), name_(name), event_(event) {}
    void Invoke(ATObject* sender, ATMouseEventArgs*) override {
      owner_->Trace.push_back(owner_->names_[name_] + ":" + event_);
      owner_->Senders.push_back(sender);
    }

   private:
    EventRecorder* owner_;
    // An index stays valid when a further Watch makes the vector of names move its strings.
    size_t name_;
    // Not copied, so the text must outlive the handler, as the literals passed by Watch do.
    const char* event_;
  };

  class PaintRecorder : public ATBaseEventHandler<ATPaintEventArgs> {
   public:
    PaintRecorder(EventRecorder* owner, size_t name) : owner_(owner), name_(name) {}
    void Invoke(ATObject* sender, ATPaintEventArgs*) override {
      owner_->Trace.push_back(owner_->names_[name_] + ":Painted");
      owner_->Senders.push_back(sender);
    }

   private:
    EventRecorder* owner_;
    size_t name_;
  };

  void Attach(ATEventList<ATMouseEventArgs>& list, const char* event) {
    list.push_back(std::make_unique<MouseRecorder>(this, names_.size() - 1, event));
  }

  std::vector<std::string> names_;
};
