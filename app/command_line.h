#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/worksheet.h"

namespace glyphmaze::storage {
class FileProfileStore;
}

// The program's options. Without any, it plays the library in the data folder.
namespace glyphmaze::app {

// Exit status of a command line that was refused.
inline constexpr int kUsageStatus = 2;

struct CommandLine {
  enum class Action { Play, Import, Export, Worksheet, Help, Version, Refuse };
  Action action = Action::Play;
  std::string library;     // --library FILE, as given; empty: the data folder's library
  std::string importFile;  // --import FILE, as given
  std::string exportGame;  // --export GAME FILE
  std::string exportFile;
  std::string error;   // for Refuse: what was wrong, in one line
  std::string puzzle;  // --puzzle CODE: the board to start with
  bool all = false;    // --all: a word list of more games than kMaxListGames
  // --worksheet GAME --output FILE [--copies N] [--no-answers] [--code CODE]
  // and the sheets' options (--title, --instructions, --bank, --lowercase,
  // --tiers, --secret), their texts as given and then read into sheet.
  std::string worksheet;
  std::string output;
  std::string copiesText;
  std::string code;
  std::string titleText, instructionsText, bankText, secretText;
  int copies = 1;
  bool noAnswers = false;
  bool lowercase = false;
  bool tiers = false;
  games::SheetOptions sheet{};
};

// The most different puzzles one class set holds.
inline constexpr int kMaxCopies = 200;

// args: the arguments after the program's name. Options take their value as
// the next argument or after "=" (--library=FILE); each may come once. --help
// and --version win over the other options, but not over a refused argument
// before them.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The lines printed with a refusal, on stderr; and the whole help.
std::string UsageText(std::string_view program);
std::string HelpText(std::string_view program);

// The file the game's library lies in: a name the store takes as given, so a
// relative path is made absolute against the working folder first.
std::string LibraryFile(const CommandLine& line);

// Runs everything that needs no window: the help, the version, a refusal,
// the check of --library's file, the import, the export. Returns the exit status, or
// nothing when the program goes on to play.
std::optional<int> RunWithoutWindow(const CommandLine& line, std::string_view program, storage::FileProfileStore& store,
                                    std::ostream& out, std::ostream& err);

}  // namespace glyphmaze::app
