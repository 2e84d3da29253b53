/*
 * Turns the program's arguments into a CommandLine and carries out the actions that need no
 * window. ParseCommandLine fills the struct through two tables of member pointers, then checks
 * which options may stand together; a failure becomes a line whose action is Refuse, so parsing
 * itself prints nothing. RunWithoutWindow takes that line, answers help, version and refusals
 * first, then checks a given library, and runs an import or an export. It returns nothing for play
 * and for a worksheet, which the caller carries on with.
 */
#include "app/command_line.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <ostream>
#include <utility>
#include <variant>

#include "games/game_files.h"
#include "games/library_import.h"
#include "engine/puzzle_code.h"
#include "glyphmaze_version.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze::app {

namespace {

using Action = CommandLine::Action;
using text::Message;
using text::Msg;

// Starts from a fresh CommandLine, so whatever was read before the refusal is dropped and the
// caller sees only the action and the error.
CommandLine Refused(std::string error) {
  CommandLine line;
  line.action = Action::Refuse;
  line.error = std::move(error);
  return line;
}

// One option: "--name", or "--name FILE" / "--name=FILE" when it takes a file.
struct Option {
  std::string_view name;
  std::string_view shortName;       // empty when it has none
  // A pointer to member, so that one table serves the whole parse: line.*(option->value) is the
  // string to fill.
  std::string CommandLine::*value;  // where its value goes; nullptr: it takes none
  // What it makes the program do. An option without a value wins over the
  // options with one, and the first such option over later ones.
  Action action;
  Msg what = Msg::ValueFileName;  // its value, for "needs ..."
};

// Action::Play here means that the option leaves the action alone: ParseCommandLine copies only
// the other actions into the line. A new option with a value therefore needs its string in
// CommandLine and, if it has to go with others, a check in WhyNotAWorksheetLine.
constexpr Option kOptions[] = {
    {"--library", "", &CommandLine::library, Action::Play},
    {"--import", "", &CommandLine::importFile, Action::Import},
    {"--export", "", &CommandLine::exportGame, Action::Export, Msg::ValueGameAndFileName},
    {"--puzzle", "", &CommandLine::puzzle, Action::Play, Msg::ValuePuzzleCode},
    {"--worksheet", "", &CommandLine::worksheet, Action::Worksheet, Msg::ValueGameName},
    {"--output", "", &CommandLine::output, Action::Play},
    {"--copies", "", &CommandLine::copiesText, Action::Play, Msg::ValueNumber},
    {"--code", "", &CommandLine::code, Action::Play, Msg::ValuePuzzleCode},
    {"--title", "", &CommandLine::titleText, Action::Play, Msg::ValueText},
    {"--instructions", "", &CommandLine::instructionsText, Action::Play, Msg::ValueText},
    {"--bank", "", &CommandLine::bankText, Action::Play, Msg::ValueBankOrder},
    {"--secret", "", &CommandLine::secretText, Action::Play, Msg::ValueNumber},
    {"--help", "-h", nullptr, Action::Help},
    {"--version", "", nullptr, Action::Version},
};

// The options that take no value and only say yes.
constexpr std::pair<std::string_view, bool CommandLine::*> kSwitches[] = {
    {"--no-answers", &CommandLine::noAnswers},
    {"--lowercase", &CommandLine::lowercase},
    {"--tiers", &CommandLine::tiers},
    {"--all", &CommandLine::all},
};

// The pointer returned points into kOptions and stays valid for the whole run; nullptr means that
// no option matches. The short name matches only as a whole argument.
const Option* OptionOf(std::string_view arg) {
  for (const Option& o : kOptions) {
    if (arg == o.name || (!o.shortName.empty() && arg == o.shortName)) return &o;
    // The size test comes first so that the index lies inside arg. "--library=a" matches because
    // the character at index 9 is "=", while "--libraryx" does not. An option without a value
    // skips this test, so "--help=x" is unknown.
    if (o.value != nullptr && arg.size() > o.name.size() && arg.starts_with(o.name) && arg[o.name.size()] == '=') {
      return &o;
    }
  }
  return nullptr;
}

// The path made absolute against the working folder, its folder resolved
// through the file system as the system opens it (a link followed before a
// ".." after it), its last name as given. A folder that cannot be resolved
// stays as given, so that the system tells why it cannot be opened.
std::string Resolved(const std::string& path) {
  // With link pointing to /data/x and the working folder /work, "link/../a.ini" becomes
  // "/work/link/../a.ini"; its folder "/work/link/.." resolves to /data, and the result is
  // "/data/a.ini". Removing the ".." as text would give "/work/a.ini", another file.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path;
  // Given nullptr, realpath allocates its result with malloc, so the pointer has to be released
  // with free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> folder(realpath(absolute.parent_path().c_str(), nullptr),
                                                           &std::free);
  if (!folder) return absolute.string();
  // The last name is not looked up, so a file that does not exist yet, such as an export's, can be
  // resolved too.
  return (std::filesystem::path(folder.get()) / absolute.filename()).string();
}

// Why path cannot be the library to play: it is there but cannot be read, or
// it is not there and neither is its folder (the store never makes the folder
// of a path it is given).
std::optional<std::string> WhyNotALibrary(const std::string& path) {
  // Expects the path LibraryFile returns for a given --library. A file that is missing from an
  // existing folder is no obstacle and gives nullopt.
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) return games::WhyUnreadable(path);
  // errno has to be read before another call can change it. ENOENT alone goes on, since it stands
  // both for a missing file and for a missing folder, which the next test tells apart.
  if (errno != ENOENT) return std::strerror(errno);
  std::error_code error;
  if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), error)) {
    return Message(Msg::FolderMissing);
  }
  return std::nullopt;
}

// A success on stdout; a failure on stderr, its first line after the program's name.
void Print(const games::Outcome& outcome, std::string_view program, std::ostream& out, std::ostream& err) {
  for (std::size_t i = 0; i < outcome.lines.size(); ++i) {
    if (outcome.status == 0) {
      out << outcome.lines[i] << "\n";
    } else {
      err << (i == 0 ? Message(Msg::ProgramFailed, {program, outcome.lines[i]}) : outcome.lines[i]) << "\n";
    }
  }
}

// Gives ImportFile both the resolved path and the path as typed. There is nobody to ask at a
// terminal, so the callback that confirms a large list answers with --all.
int RunImport(const CommandLine& line, std::string_view program, storage::FileProfileStore& store, std::ostream& out,
              std::ostream& err) {
  const std::string target = LibraryFile(line);
  storage::Library library(store, target);
  // A named local, so that it lasts until the function returns; the reads of the library in
  // between share one reading.
  const storage::Library::Action oneReading(library);
  bool unconfirmed = false;
  games::Outcome outcome = games::ImportFile(Resolved(line.importFile), line.importFile, library, store.PathOf(target),
                                             {}, [&](std::size_t) {
                                               unconfirmed = !line.all;
                                               return line.all;
                                             });
  // unconfirmed is set only if ImportFile asked and --all was missing, so the hint does not follow
  // other failures. It has to be added before Print, which sends all lines to one stream.
  if (unconfirmed) outcome.lines.push_back(Message(Msg::AddAllToImport));
  Print(outcome, program, out, err);
  return outcome.status;
}

int RunExport(const CommandLine& line, std::string_view program, storage::FileProfileStore& store, std::ostream& out,
              std::ostream& err) {
  const std::string target = LibraryFile(line);
  const storage::Library library(store, target);
  const storage::Library::Action oneReading(library);
  const games::Outcome outcome =
      games::ExportGame(library, line.exportGame, Resolved(line.exportFile), store.PathOf(target));
  Print(outcome, program, out, err);
  return outcome.status;
}

// The number of text from 1 to most, or nothing when it is none.
std::optional<int> NumberUpTo(const std::string& text, int most) {
  // Four digits at most keep std::stoi from overflowing: "0200" is 200, while "00005", "+5" and
  // "2x" become 0 and are refused below. The text must not be empty, as std::stoi throws on that;
  // both callers test for it first.
  const bool digits = text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
  const int number = digits ? std::stoi(text) : 0;
  if (number < 1 || number > most) return std::nullopt;
  return number;
}

// The sheets' options read into line.sheet, or why one is refused.
std::optional<std::string> WhyNotSheetOptions(CommandLine& line) {
  // A reference into line, so a refusal further down leaves the sheet partly filled. That does no
  // harm, because ParseCommandLine then returns a fresh line from Refused.
  games::SheetOptions& sheet = line.sheet;
  sheet.title = line.titleText;
  sheet.instructions = line.instructionsText;
  sheet.lowercase = line.lowercase;
  sheet.tiers = line.tiers;
  if (!line.bankText.empty()) {
    const std::optional<games::BankOrder> order = games::BankOrderNamed(line.bankText);
    if (!order) return Message(Msg::OptionNeedsOneOf, {"--bank", "listed", "sorted", "hidden"});
    sheet.bank = *order;
  }
  if (!line.secretText.empty()) {
    const std::optional<int> secret = NumberUpTo(line.secretText, storage::kMaxWords);
    if (!secret) return Message(Msg::OptionNeedsNumberUpTo, {"--secret", std::to_string(storage::kMaxWords)});
    sheet.secret = *secret;
  }
  if (line.tiers && !line.code.empty()) return Message(Msg::OptionsApart, {"--tiers", "--code"});
  return std::nullopt;
}

// The worksheet's options go together, and only with it; --all only with --import.
std::optional<std::string> WhyNotAWorksheetLine(CommandLine& line) {
  // Looks at the texts as well as the action, because the action holds just the last of --import,
  // --export and --worksheet. Once the first two checks have passed, at most one of the three was
  // given and the action can be relied on.
  const bool worksheet = line.action == Action::Worksheet;
  if (!line.worksheet.empty() && !line.importFile.empty()) {
    return Message(Msg::OptionsApart, {"--worksheet", "--import"});
  }
  if (!line.exportGame.empty() && (!line.importFile.empty() || !line.worksheet.empty() || !line.puzzle.empty())) {
    return Message(Msg::OptionWithNoneOf, {"--export", "--import", "--worksheet", "--puzzle"});
  }
  if (!line.puzzle.empty() && (!line.importFile.empty() || worksheet)) {
    return Message(Msg::OptionWithNeither, {"--puzzle", "--import", "--worksheet"});
  }
  if (line.all && line.action != Action::Import) return Message(Msg::OptionOnlyWith, {"--all", "--import"});
  if (!worksheet) {
    // The first pair is written out so that the compiler can deduce the list's element type. With
    // several stray options the refusal names the first in this list, not the first typed.
    for (const auto& [given, name] : {std::pair{!line.output.empty(), "--output"},
                                      {!line.copiesText.empty(), "--copies"},
                                      {line.noAnswers, "--no-answers"},
                                      {!line.code.empty(), "--code"},
                                      {!line.titleText.empty(), "--title"},
                                      {!line.instructionsText.empty(), "--instructions"},
                                      {!line.bankText.empty(), "--bank"},
                                      {line.lowercase, "--lowercase"},
                                      {line.tiers, "--tiers"},
                                      {!line.secretText.empty(), "--secret"}}) {
      if (given) return Message(Msg::OptionOnlyWith, {name, "--worksheet"});
    }
    return std::nullopt;
  }
  if (line.output.empty()) return Message(Msg::OptionNeedsFile, {"--worksheet", "--output"});
  if (!line.copiesText.empty()) {
    const std::optional<int> copies = NumberUpTo(line.copiesText, kMaxCopies);
    if (!copies) return Message(Msg::OptionNeedsNumberUpTo, {"--copies", std::to_string(kMaxCopies)});
    line.copies = *copies;
  }
  // Has to come after the copies are read. "--copies 1" beside --code is accepted, since it still
  // asks for one puzzle.
  if (!line.code.empty() && line.copies != 1) return Message(Msg::OptionMakesOnePuzzle, {"--code", "--copies"});
  return WhyNotSheetOptions(line);
}

}  // namespace

// Reads left to right and stops at the first refused argument: "--help --nope" is refused even
// though --help came first.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  std::optional<Action> wins;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Switches match only as whole arguments and may be repeated. "--all=1" falls through to
    // OptionOf, which does not know it.
    const auto* flag =
        std::find_if(std::begin(kSwitches), std::end(kSwitches), [&](const auto& known) { return known.first == arg; });
    if (flag != std::end(kSwitches)) {
      line.*(flag->second) = true;
      continue;
    }
    const Option* option = OptionOf(arg);
    if (option == nullptr) {
      // A lone "-" and an empty argument count as unexpected arguments, not as unknown options.
      return Refused(
          Message(arg.size() > 1 && arg[0] == '-' ? Msg::UnknownOption : Msg::UnexpectedArgument, {text::Echoed(arg)}));
    }
    if (option->value == nullptr) {
      // value_or keeps what is already there, so "--help --version" shows the help.
      wins = wins.value_or(option->action);
      continue;
    }
    const std::string name(option->name);
    std::string& value = line.*(option->value);
    // Empty values are refused below, so a field with text in it proves that the option was given
    // before.
    if (!value.empty()) return Refused(Message(Msg::OptionGivenTwice, {name}));
    // A longer argument can only be the "=" form here: for "--library=a" the value starts at index
    // 10. Otherwise the next argument is taken whatever it looks like, even with a leading dash,
    // and ++i keeps the loop from reading it again.
    if (arg.size() > option->name.size()) {
      value = arg.substr(option->name.size() + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    }
    const std::string needs = Message(Msg::OptionNeedsValue, {name, Message(option->what)});
    if (value.empty()) return Refused(needs);
    // --export is the one option with two values. The file is always the next argument, so
    // "--export=ANIMALS a.ini" works as well as the form with spaces.
    if (option->value == &CommandLine::exportGame) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return Refused(needs);
      line.exportFile = args[++i];
    }
    if (option->action != Action::Play) line.action = option->action;
  }
  if (wins) line.action = *wins;
  // Help and version skip the checks on combinations, so "--tiers --help" still shows the help.
  if (line.action == Action::Refuse || wins) return line;
  if (std::optional<std::string> why = WhyNotAWorksheetLine(line)) return Refused(std::move(*why));
  return line;
}

std::string UsageText(std::string_view program) {
  return text::Message(text::Msg::UsageLines, {program}) + text::Message(text::Msg::TryHelp, {program});
}

std::string HelpText(std::string_view program) {
  // Names the sample file that was found, or else the place where an installed one would lie, so
  // the help text always has a path to show.
  const std::string found = games::SampleGamesFile();
  const std::string samples = found.empty() ? games::InstalledSampleGamesFile() : found;
  return text::Message(text::Msg::UsageLines, {program}) + text::Message(text::Msg::HelpText, {program, samples});
}

// Without --library the store's own name is returned unresolved, and PathOf turns it into a path.
// A relative --library depends on the working folder at each call, so that folder must not change
// during a run.
std::string LibraryFile(const CommandLine& line) {
  if (line.library.empty()) return storage::kLibraryFile;
  return Resolved(line.library);
}

std::optional<int> RunWithoutWindow(const CommandLine& line, std::string_view program, storage::FileProfileStore& store,
                                    std::ostream& out, std::ostream& err) {
  // These three answer before the library is looked at, so the help works even beside a --library
  // that cannot be used.
  switch (line.action) {
    case Action::Help: out << HelpText(program); return 0;
    case Action::Version: out << kVersionText << "\n"; return 0;
    case Action::Refuse:
      err << Message(Msg::ProgramFailed, {program, line.error}) << "\n" << UsageText(program);
      return kUsageStatus;
    case Action::Play:
    case Action::Import:
    case Action::Export:
    case Action::Worksheet: break;
  }
  // Covers the worksheet and play too, which return nullopt below and open the library later.
  if (!line.library.empty()) {
    if (const std::optional<std::string> why = WhyNotALibrary(LibraryFile(line))) {
      err << Message(Msg::ProgramFailed,
                     {program, Message(Msg::CannotUseLibrary, {text::Printable(line.library), *why})})
          << "\n";
      return 1;
    }
  }
  if (line.action == Action::Import) return RunImport(line, program, store, out, err);
  if (line.action == Action::Export) return RunExport(line, program, store, out, err);
  if (!line.puzzle.empty()) {
    // Decodes only to refuse a bad code before a window opens; the board is dropped, and the
    // caller passes on the code's text. Parsing has already refused --puzzle beside the other
    // actions.
    const auto decoded = engine::DecodeCode(line.puzzle);
    if (const auto* error = std::get_if<engine::CodeError>(&decoded)) {
      const std::string refused = Message(Msg::CodeRefused, {text::Echoed(line.puzzle), engine::CodeErrorText(*error)});
      err << Message(Msg::ProgramFailed, {program, refused}) << "\n";
      return 1;
    }
  }
  return std::nullopt;
}

}  // namespace glyphmaze::app
