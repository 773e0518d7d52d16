// One screen of the window as data: the container it stands on, where the keys stop on it and
// start, and what it is called; a new screen is one builder and one record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/ATControl.h"
#include "scene/ATControlContainer.h"

struct ScreenRecord {
  ATControlContainer* container = nullptr;  // owned by the dialog
  // The keyboard's stops in reading order; the close button, which stands apart, is not here.
  std::vector<ATControl*> stops;
  ATControl* first = nullptr;  // where the focus starts, one of stops
  // The name the tests and the layout tool use: "menu", "levels", "game".
  const char* id = "";
  // What a screen reader hears as it shows.
  std::function<std::u16string()> name;
};
