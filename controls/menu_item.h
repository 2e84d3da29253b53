#pragma once

#include <string>
#include <utility>

namespace glyphmaze {

// A menu item as a window shows it: whether it can be chosen, whether it is
// checked, and its tip
// (empty: the platform's own). The item's caption, key and command are the
// window's fixed design; only this state follows the form. Every change
// bumps Revision(), so a mirror updates only what moved.
class MenuItemModel {
 public:
  bool Enabled() const { return enabled_; }
  const std::string& ToolTip() const { return toolTip_; }
  bool Checked() const { return checked_; }  // for an item that shows a check mark
  unsigned Revision() const { return revision_; }

  void Set(bool enabled, std::string toolTip) {
    if (enabled == enabled_ && toolTip == toolTip_) return;
    enabled_ = enabled;
    toolTip_ = std::move(toolTip);
    ++revision_;
  }
  void SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    ++revision_;
  }

 private:
  bool checked_ = false;
  bool enabled_ = true;
  std::string toolTip_;
  unsigned revision_ = 0;
};

}  // namespace glyphmaze
