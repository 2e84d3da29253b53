/*
 * Keeps two lists of pointers to controls: one in the order of placing, one in the order the Tab
 * key visits. Place sorts tab stops by declared position, while SetTabIndex moves a control to an
 * actual position and leaves the declared one alone.
 */
#include "controls/form.h"

#include <algorithm>

namespace glyphmaze {

int Form::TabIndex(const Control& control) const {
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), &control);
  return at == tabOrder_.end() ? -1 : static_cast<int>(at - tabOrder_.begin());
}

void Form::SetTabIndex(Control& control, int index) {
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), &control);
  if (at != tabOrder_.end()) tabOrder_.erase(at);
  if (index < 0) return;
  // Counted without the control itself, which was taken out above; an index past the end puts it
  // last.
  const auto position = std::min(static_cast<std::size_t>(index), tabOrder_.size());
  tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(position), &control);
}

void Form::Place(Control& control, std::string name, Bounds bounds, int tabIndex, std::string accessibleName) {
  control.name_ = std::move(name);
  control.bounds_ = bounds;
  if (!accessibleName.empty()) control.accessibleName_ = std::move(accessibleName);
  control.Touch();
  controls_.push_back(&control);
  if (tabIndex < 0) return;
  // Declared in any order, the tab stops go by their declared positions.
  declaredTab_[&control] = tabIndex;
  // Stops at the first greater position, so equal ones keep their placing order: among 0, 2, 5 a
  // new 2 goes before the 5.
  const auto after = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                  [&](const Control* other) { return declaredTab_[other] > tabIndex; });
  tabOrder_.insert(after, &control);
}

void Form::PlaceElement(Control& control, std::string name, int index) {
  control.name_ = std::move(name);
  control.index_ = index;
  control.Touch();
  controls_.push_back(&control);
}

}  // namespace glyphmaze
