/*
 * Turns the menu table's rules into item states read from the main window. Item() compares three
 * change counters with those last seen and runs Follow() over the whole table only when they
 * differ. A new rule must read state that moves one of them, or its item goes stale.
 */
#include "play/menu.h"

#include "play/form1.h"

namespace glyphmaze {

bool RuleHolds(EnabledWhen rule, const Form1& form) {
  switch (rule) {
    case EnabledWhen::Always: return true;
    case EnabledWhen::BoardHasCode: return !form.PuzzleCode().empty();
    case EnabledWhen::WorksheetCanBeMade: return form.CanMakeWorksheet();
  }
  return true;
}

bool RuleHolds(CheckedWhen rule, const Form1& form) {
  switch (rule) {
    case CheckedWhen::NotCheckable: return false;
    case CheckedWhen::Paused: return form.Paused();
    case CheckedWhen::StraightLinesOnly: return form.StraightLinesOnly();
  }
  return false;
}

std::string ToolTip(const MenuItem& item, bool enabled) {
  if (item.enabled != EnabledWhen::WorksheetCanBeMade) return {};
  if (!enabled) return text::Message(text::Msg::MenuNoGameTip);
  std::string tip;
  for (const char c : text::Message(item.caption)) {
    if (c != '&') tip += c;
  }
  // After the loop above, a caption such as "Save &As..." ends up as "Save As".
  if (tip.ends_with("...")) tip.resize(tip.size() - 3);
  return tip;
}

const MenuItemModel& MenuBarModel::Item(MenuCommand command) {
  const std::tuple<unsigned, unsigned, unsigned> revisions{form_.Revision(), form_.List2.Revision(), form_.Choices()};
  // seen_ starts empty, which equals no tuple, so the first call always fills the items.
  if (revisions != seen_) {
    seen_ = revisions;
    Follow();
  }
  // The command's value is the index, so kMenuCommands must grow with the enum; at() throws past
  // the end.
  return items_.at(static_cast<std::size_t>(command));
}

void MenuBarModel::Follow() {
  for (const Menu& menu : kMenuBar) {
    for (const MenuEntry& entry : menu.entries) {
      if (!entry) continue;
      const bool enabled = RuleHolds(entry->enabled, form_);
      MenuItemModel& item = items_.at(static_cast<std::size_t>(entry->command));
      item.Set(enabled, ToolTip(*entry, enabled));
      item.SetChecked(RuleHolds(entry->checked, form_));
    }
  }
}

}  // namespace glyphmaze
