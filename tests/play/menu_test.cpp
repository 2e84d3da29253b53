// The menu bar's table (each item's caption, key, name and rule, in order)
// and the state of its items as the form changes under them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fakes.h"
#include "tests/support/memory_profile_store.h"
#include "play/form1.h"
#include "play/menu.h"

namespace glyphmaze {
namespace {

// One row a menu entry, separators included, in the order the bar shows them.
struct Row {
  // The menu's own name, repeated in each of its rows, so an item that moved to another menu shows
  // as a difference.
  const char* menu;
  std::string caption;  // "" for a separator
  // A separator fills in only the menu and the empty caption. The defaults from here on also serve
  // the expected items that have no key and no rule, which lets the table below leave them out.
  const char* name = "";
  StandardKey standardKey = StandardKey::None;
  const char* keys = "";
  EnabledWhen enabled = EnabledWhen::Always;
};

// Flattens the bar into one list, so that the order of menus, items and separators can be compared
// by position.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Menu& menu : kMenuBar) {
    for (const MenuEntry& entry : menu.entries) {
      // An entry that holds no item is a separator and must not be dereferenced.
      if (!entry) {
        rows.push_back({menu.name, ""});
        continue;
      }
      // The entry holds a message, not its text, so the caption is looked up here and compared as
      // the words a player reads, with the & before its access key.
      rows.push_back(
          {menu.name, text::Message(entry->caption), entry->name, entry->standardKey, entry->keys, entry->enabled});
    }
  }
  return rows;
}

// Works as a second copy of the table: a changed caption, key or rule in kMenuBar fails here until
// the expected row is changed as well.
TEST(MenuTable, listsEveryItemWithItsCaptionKeyAndRuleInOrder) {
  using enum StandardKey;
  using enum EnabledWhen;
  const std::vector<Row> expected{
      {"gameMenu", "Play Puzzle &Code...", "playPuzzleCode"},
      {"gameMenu", "Cop&y Puzzle Code", "copyPuzzleCode", None, "", BoardHasCode},
      {"gameMenu", ""},
      {"gameMenu", "Print &Worksheet...", "printWorksheet", None, "Ctrl+Shift+P", WorksheetCanBeMade},
      {"gameMenu", "&Save Worksheet as PDF...", "saveWorksheet", Save, "Ctrl+S", WorksheetCanBeMade},
      {"gameMenu", ""},
      {"gameMenu", "&Hint", "hint", None, "H"},
      {"gameMenu", "P&ause", "pause", None, "P"},
      {"gameMenu", ""},
      {"gameMenu", "&Import Games...", "importGames"},
      {"gameMenu", "&Export Game...", "exportGame"},
      {"gameMenu", "Add Sa&mple Games", "addSampleGames"},
      {"gameMenu", ""},
      {"gameMenu", "&Designer", "designer"},
      {"gameMenu", "&Print", "print", Print, "Ctrl+P"},
      {"gameMenu", "S&tatistics", "statistics"},
      {"gameMenu", ""},
      {"gameMenu", "&Quit", "quit", Quit, "Ctrl+Q"},
      {"settingsMenu", "Words in &straight lines only", "straightLinesOnly"},
      {"helpMenu", "&How to Play", "howToPlay", HelpContents, "F1"},
      {"helpMenu", "&About Glyphmaze", "about"},
  };
  const std::vector<Row> rows = Rows();
  // Stops the test when the lengths differ, since the loop indexes both lists with the same i.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Names the row in a failure by its expected caption; for a separator that is empty.
    SCOPED_TRACE(expected[i].caption);
    EXPECT_STREQ(rows[i].menu, expected[i].menu);
    EXPECT_EQ(rows[i].caption, expected[i].caption);
    EXPECT_STREQ(rows[i].name, expected[i].name);
    EXPECT_EQ(rows[i].standardKey, expected[i].standardKey);
    EXPECT_STREQ(rows[i].keys, expected[i].keys);
    EXPECT_EQ(rows[i].enabled, expected[i].enabled);
  }
}

TEST(MenuTable, namesEachMenuAndRunsEachCommandFromOneItem) {
  EXPECT_EQ(text::Message(kMenuBar[0].caption), "&Game");
  EXPECT_EQ(text::Message(kMenuBar[0].accessibleName), "Game");
  EXPECT_TRUE(kMenuBar[0].showsTips);
  EXPECT_EQ(text::Message(kMenuBar[1].caption), "&Settings");
  EXPECT_EQ(text::Message(kMenuBar[1].accessibleName), "Settings");
  EXPECT_EQ(text::Message(kMenuBar[2].caption), "&Help");
  EXPECT_EQ(text::Message(kMenuBar[2].accessibleName), "Help");
  std::set<MenuCommand> commands;
  for (const Menu& menu : kMenuBar) {
    for (const MenuEntry& entry : menu.entries) {
      if (!entry) continue;
      // insert() reports false in second for a command already in the set, so an item that repeats
      // a command is named here.
      EXPECT_TRUE(commands.insert(entry->command).second) << entry->name;
    }
  }
  // With repeats ruled out above, an equal count shows that no command is left without an item.
  EXPECT_EQ(commands.size(), kMenuCommands);
}

// Starts with one game in the library, FRUIT with two words, and none chosen. The game has to be
// written before Form_Load(), which reads the list that the tests choose from.
class MenuState : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes.library.Write("games", "1", "FRUIT");
    fakes.library.Write("FRUIT", "1", "PEAR");
    fakes.library.Write("FRUIT", "2", "FIG");
    form.Form_Load();
  }
  const MenuItemModel& Item(MenuCommand command) { return form.MenuBar.Item(command); }

  // Members are built in this order and destroyed in reverse: the store comes first because fakes
  // is built on it, and form last because it takes its services from fakes.
  storage::MemoryProfileStore store;
  testing::FakeServices fakes{store};
  Form1 form{fakes.services()};
};

// Copy Puzzle Code waits for a board, the worksheets for a game to make them
// of, and their tips say what to do; the other items are always there.
TEST_F(MenuState, theCodeAndWorksheetItemsFollowTheGame) {
  const struct {
    const char* when;
    std::function<void(Form1&)> change;
    bool code;
    bool worksheet;
  } cases[] = {
      {"beforeAnyGame", [](Form1&) {}, false, false},
      {"gameChosenNotStarted", [](Form1& f) { f.List2.SetListIndex(0); }, false, true},
      {"choiceTakenAway", [](Form1& f) { f.List2.SetListIndex(-1); }, false, false},
      {"gameStarted", [](Form1& f) { f.List2.Choose(0); }, true, true},
      // The list is read anew with no choice; the board stays on show.
      {"gamesListRefilled", [](Form1& f) { f.GamesAdded(); }, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    c.change(form);
    EXPECT_EQ(Item(MenuCommand::CopyPuzzleCode).Enabled(), c.code);
    // This item has no tip even while it is disabled, unlike the worksheet items, whose tip
    // changes with their state.
    EXPECT_TRUE(Item(MenuCommand::CopyPuzzleCode).ToolTip().empty());
    EXPECT_EQ(Item(MenuCommand::PrintWorksheet).Enabled(), c.worksheet);
    EXPECT_EQ(Item(MenuCommand::SaveWorksheet).Enabled(), c.worksheet);
    EXPECT_EQ(Item(MenuCommand::SaveWorksheet).ToolTip(),
              c.worksheet ? "Save Worksheet as PDF" : "Choose a game in the list of available games first.");
    EXPECT_EQ(Item(MenuCommand::PrintWorksheet).ToolTip(),
              c.worksheet ? "Print Worksheet" : "Choose a game in the list of available games first.");
    // Checked after every step, so that a change meant for the worksheet items cannot spill over
    // to these.
    for (const MenuCommand always : {MenuCommand::PlayPuzzleCode, MenuCommand::Print, MenuCommand::Quit}) {
      EXPECT_TRUE(Item(always).Enabled());
      EXPECT_TRUE(Item(always).ToolTip().empty());
    }
  }
}

// A mirror that asks after every tick of the clock finds nothing to set.
TEST_F(MenuState, anItemsRevisionMovesOnlyWhenItsStateChanges) {
  const unsigned before = Item(MenuCommand::SaveWorksheet).Revision();
  form.List2.Choose(0);
  const unsigned started = Item(MenuCommand::SaveWorksheet).Revision();
  EXPECT_NE(started, before);
  // Taken once the game has started, so it covers the ticks and the second start, neither of which
  // changes Quit.
  const unsigned quit = Item(MenuCommand::Quit).Revision();
  for (int tick = 0; tick < 3; ++tick) form.Timer1.Tick();
  // A new start must not switch the items off and on again on the way, as that would move the
  // revision although the end state is the same.
  form.List2.Choose(0);  // the same game again: a new board, the items as they were
  EXPECT_EQ(Item(MenuCommand::SaveWorksheet).Revision(), started);
  EXPECT_EQ(Item(MenuCommand::Quit).Revision(), quit);
}

}  // namespace
}  // namespace glyphmaze
