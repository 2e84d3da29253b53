#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "controls/menu_item.h"
#include "text/messages.h"

// The main window's menu bar as one table: its menus and their items in
// order, each item's caption, key, command, name and the rule that says
// when it can be chosen. The platform builds the whole bar from it and maps
// each command to what it runs; Form1's MenuBarModel keeps each item's
// state as the rules give it.
namespace glyphmaze {

class Form1;

// What an item does; the window maps each to what it runs.
enum class MenuCommand {
  PlayPuzzleCode,
  CopyPuzzleCode,
  PrintWorksheet,
  SaveWorksheet,
  ImportGames,
  ExportGame,
  AddSampleGames,
  Designer,
  Print,
  Statistics,
  Quit,
  HowToPlay,
  About,
  Hint,
  Pause,
  StraightLinesOnly,
};
inline constexpr std::size_t kMenuCommands = 16;

// A key the desktop names for a command of its own; the platform looks up
// which keys those are.
enum class StandardKey { None, Print, Save, Quit, HelpContents };

// When an item can be chosen.
enum class EnabledWhen {
  Always,
  BoardHasCode,        // a board is on show: it has a puzzle code
  WorksheetCanBeMade,  // Form1::CanMakeWorksheet(); the tip says what to do while not
};

// Whether an item shows a check mark, and when it is checked.
enum class CheckedWhen {
  NotCheckable,
  Paused,             // Form1::Paused()
  StraightLinesOnly,  // Form1::StraightLinesOnly()
};

struct MenuItem {
  text::Msg caption;  // with the & before the letter that reaches it
  MenuCommand command;
  const char* name;  // the item's object name
  StandardKey standardKey = StandardKey::None;
  // The key where the desktop has no standard key for the command: key text
  // such as "Ctrl+Shift+P"; empty for none.
  const char* keys = "";
  EnabledWhen enabled = EnabledWhen::Always;
  CheckedWhen checked = CheckedWhen::NotCheckable;
};

// An entry of a menu: an item, or a separator line.
using MenuEntry = std::optional<MenuItem>;
inline constexpr MenuEntry kSeparator = std::nullopt;

struct Menu {
  text::Msg caption;
  text::Msg accessibleName;
  const char* name;
  bool showsTips;  // the items' tips show: why an item cannot be chosen
  std::span<const MenuEntry> entries;
};

inline constexpr std::array<MenuEntry, 18> kGameMenu{{
    MenuItem{text::Msg::MenuPlayPuzzleCode, MenuCommand::PlayPuzzleCode, "playPuzzleCode"},
    MenuItem{text::Msg::MenuCopyPuzzleCode, MenuCommand::CopyPuzzleCode, "copyPuzzleCode", StandardKey::None, "",
             EnabledWhen::BoardHasCode},
    kSeparator,
    MenuItem{text::Msg::MenuPrintWorksheet, MenuCommand::PrintWorksheet, "printWorksheet", StandardKey::None,
             "Ctrl+Shift+P", EnabledWhen::WorksheetCanBeMade},
    MenuItem{text::Msg::MenuSaveWorksheet, MenuCommand::SaveWorksheet, "saveWorksheet", StandardKey::Save, "Ctrl+S",
             EnabledWhen::WorksheetCanBeMade},
    kSeparator,
    MenuItem{text::Msg::MenuHint, MenuCommand::Hint, "hint", StandardKey::None, "H"},
    MenuItem{text::Msg::MenuPause, MenuCommand::Pause, "pause", StandardKey::None, "P", EnabledWhen::Always,
             CheckedWhen::Paused},
    kSeparator,
    MenuItem{text::Msg::MenuImportGames, MenuCommand::ImportGames, "importGames"},
    MenuItem{text::Msg::MenuExportGame, MenuCommand::ExportGame, "exportGame"},
    MenuItem{text::Msg::MenuAddSampleGames, MenuCommand::AddSampleGames, "addSampleGames"},
    kSeparator,
    MenuItem{text::Msg::MenuDesigner, MenuCommand::Designer, "designer"},
    MenuItem{text::Msg::MenuPrint, MenuCommand::Print, "print", StandardKey::Print, "Ctrl+P"},
    MenuItem{text::Msg::MenuStatistics, MenuCommand::Statistics, "statistics"},
    kSeparator,
    MenuItem{text::Msg::MenuQuit, MenuCommand::Quit, "quit", StandardKey::Quit, "Ctrl+Q"},
}};

inline constexpr std::array<MenuEntry, 2> kHelpMenu{{
    MenuItem{text::Msg::MenuHowToPlay, MenuCommand::HowToPlay, "howToPlay", StandardKey::HelpContents, "F1"},
    MenuItem{text::Msg::MenuAbout, MenuCommand::About, "about"},
}};

inline constexpr std::array<MenuEntry, 1> kSettingsMenu{{
    MenuItem{text::Msg::MenuStraightLinesOnly, MenuCommand::StraightLinesOnly, "straightLinesOnly", StandardKey::None,
             "", EnabledWhen::Always, CheckedWhen::StraightLinesOnly},
}};

// The menus from left to right.
inline constexpr std::array<Menu, 3> kMenuBar{{
    {text::Msg::MenuGame, text::Msg::MenuGameName, "gameMenu", true, kGameMenu},
    {text::Msg::MenuSettings, text::Msg::MenuSettingsName, "settingsMenu", false, kSettingsMenu},
    {text::Msg::MenuHelp, text::Msg::MenuHelpName, "helpMenu", false, kHelpMenu},
}};

// Whether rule lets an item be chosen now.
bool RuleHolds(EnabledWhen rule, const Form1& form);
// Whether an item of rule shows checked now.
bool RuleHolds(CheckedWhen rule, const Form1& form);

// The tip of item while it can be chosen or not: for a worksheet item, its
// caption without the & and the dots, else what to do first; empty for the
// others, which keep the platform's own.
std::string ToolTip(const MenuItem& item, bool enabled);

// Every item's state as its rule gives it. The rules read the board on show
// and the games list's choice, and are evaluated again only where the form
// has marked a change since: the board on show changes only as a new board
// starts, whose code the window's title then names (the form's revision
// moves), and the choice moves the games list's revision; a checked item's
// state moves Form1::Choices(). So a mirror that asks after every timer tick
// finds the state as it was and sets nothing.
class MenuBarModel {
 public:
  explicit MenuBarModel(const Form1& form) : form_(form) {}
  const MenuItemModel& Item(MenuCommand command);

 private:
  void Follow();

  const Form1& form_;
  std::array<MenuItemModel, kMenuCommands> items_;
  // The form's and the games list's revisions, and the form's choices.
  std::optional<std::tuple<unsigned, unsigned, unsigned>> seen_;
};

}  // namespace glyphmaze
