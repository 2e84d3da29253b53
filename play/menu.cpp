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

std::string ToolTip(const MenuItem& item, bool enabled) {
  if (item.enabled != EnabledWhen::WorksheetCanBeMade) return {};
  if (!enabled) return text::Message(text::Msg::MenuNoGameTip);
  std::string tip;
  for (const char c : text::Message(item.caption)) {
    if (c != '&') tip += c;
  }
  if (tip.ends_with("...")) tip.resize(tip.size() - 3);
  return tip;
}

const MenuItemModel& MenuBarModel::Item(MenuCommand command) {
  const std::pair<unsigned, unsigned> revisions{form_.Revision(), form_.List2.Revision()};
  if (revisions != seen_) {
    seen_ = revisions;
    Follow();
  }
  return items_.at(static_cast<std::size_t>(command));
}

void MenuBarModel::Follow() {
  for (const Menu& menu : kMenuBar) {
    for (const MenuEntry& entry : menu.entries) {
      if (!entry) continue;
      const bool enabled = RuleHolds(entry->enabled, form_);
      items_.at(static_cast<std::size_t>(entry->command)).Set(enabled, ToolTip(*entry, enabled));
    }
  }
}

}  // namespace glyphmaze
