// Handler objects that bind a member function of a target to an event list.
#pragma once

#include <memory>
#include <vector>

#include "scene/ATObject.h"

template <typename TArgs>
class ATBaseEventHandler {
 public:
  virtual ~ATBaseEventHandler() = default;
  virtual void Invoke(ATObject* sender, TArgs* args) = 0;
};

template <typename TTarget, typename TArgs>
class ATEventHandlerObject : public ATBaseEventHandler<TArgs> {
 public:
  using MethodType = void (TTarget::*)(ATObject* sender, TArgs* args);

  ATEventHandlerObject(TTarget* target, MethodType method) : Target(target), Method(method) {}

  void Invoke(ATObject* sender, TArgs* args) override { (Target->*Method)(sender, args); }

  TTarget* Target;  // not owned; outlives the handler
  MethodType Method;
};

// An event list owns its handler objects; they run in the order they were appended.
template <typename TArgs>
using ATEventList = std::vector<std::unique_ptr<ATBaseEventHandler<TArgs>>>;

template <typename TTarget, typename TArgs>
void AttachHandler(ATEventList<TArgs>& list, TTarget* target,
                   typename ATEventHandlerObject<TTarget, TArgs>::MethodType method) {
  list.push_back(std::make_unique<ATEventHandlerObject<TTarget, TArgs>>(target, method));
}
