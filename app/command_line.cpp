#include "app/command_line.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <utility>

#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "storage/library_import.h"

namespace glyphmaze::app {

namespace {

CommandLine Refused(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.error = std::move(error);
  return line;
}

// "--name" or "--name=value" against one option; the value may be the next argument.
struct ValueOption {
  std::string_view name;
  std::string* value;
  CommandLine::Action action;
};

// The path made absolute against the working folder; as given when there is
// no working folder to go by.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

std::string Games(std::size_t count) { return std::to_string(count) + (count == 1 ? " game" : " games"); }

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Why path cannot be the library to play: it is there but cannot be read, or
// it is not there and neither is its folder (the store never makes the folder
// of a path it is given).
std::optional<std::string> WhyNotALibrary(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) return storage::WhyUnreadable(path);
  if (errno != ENOENT) return std::strerror(errno);
  std::error_code error;
  if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), error)) {
    return "its folder does not exist";
  }
  return std::nullopt;
}

int RunImport(const CommandLine& line, std::string_view program, storage::FileProfileStore& store,
              std::ostream& out, std::ostream& err) {
  const std::string from = Absolute(line.importFile);
  if (const std::optional<std::string> why = storage::WhyUnreadable(from)) {
    err << program << ": cannot import " << line.importFile << ": " << *why << "\n";
    return 1;
  }
  const std::string target = LibraryFile(line);
  const storage::Library source(store, from);
  storage::Library library(store, target);
  const storage::ImportResult result = storage::ImportGames(source, library);
  if (!result.written) {
    err << program << ": could not write " << store.PathOf(target) << "; no game was added\n";
    return 1;
  }
  out << "Added " << Games(result.added.size()) << " to " << store.PathOf(target)
      << (result.added.empty() ? "." : ": " + Joined(result.added) + ".") << "\n";
  if (!result.skipped.empty()) {
    out << "Skipped " << Games(result.skipped.size()) << " already listed: " << Joined(result.skipped) << ".\n";
  }
  if (!result.refused.empty()) {
    out << "Skipped " << Games(result.refused.size())
        << " named like a section of the file itself: " << Joined(result.refused) << ".\n";
  }
  if (!result.noRoom.empty()) {
    out << "Not added, the games list is full: " << Joined(result.noRoom) << ".\n";
  }
  return 0;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  std::optional<CommandLine::Action> wins;
  const ValueOption options[] = {{"--library", &line.library, CommandLine::Action::Play},
                                 {"--import", &line.importFile, CommandLine::Action::Import}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      wins = wins.value_or(CommandLine::Action::Help);
      continue;
    }
    if (arg == "--version") {
      wins = wins.value_or(CommandLine::Action::Version);
      continue;
    }
    const ValueOption* option = nullptr;
    for (const ValueOption& o : options) {
      if (arg == o.name || (arg.size() > o.name.size() && arg.starts_with(o.name) && arg[o.name.size()] == '=')) {
        option = &o;
      }
    }
    if (option == nullptr) {
      if (arg.size() > 1 && arg[0] == '-') return Refused("unknown option '" + arg + "'");
      return Refused("unexpected argument '" + arg + "'");
    }
    const std::string name(option->name);
    if (!option->value->empty()) return Refused(name + " given twice");
    std::string value;
    if (arg.size() > option->name.size()) {
      value = arg.substr(option->name.size() + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    }
    if (value.empty()) return Refused(name + " needs a file name");
    *option->value = std::move(value);
    if (option->action == CommandLine::Action::Import) line.action = CommandLine::Action::Import;
  }
  if (wins) line.action = *wins;
  return line;
}

std::string UsageText(std::string_view program) {
  const std::string name(program);
  return "Usage: " + name + " [--library FILE] [--import FILE]\nTry '" + name + " --help' for more.\n";
}

namespace {

// The sample games as installed; a program run from its build tree, with none
// installed, names the copy in its source tree.
std::string SampleGames() {
  const std::string installed = GLYPHMAZE_EXAMPLES_DIR "/wsearch.ini";
  const std::string source = GLYPHMAZE_SOURCE_EXAMPLES_DIR "/wsearch.ini";
  std::error_code error;
  return !std::filesystem::exists(installed, error) && std::filesystem::exists(source, error) ? source : installed;
}

}  // namespace

std::string HelpText(std::string_view program) {
  return "Usage: " + std::string(program) +
         " [--library FILE] [--import FILE]\n"
         "Glyphmaze, a word-search game: find the words hidden on a board of letters.\n"
         "\n"
         "  --library FILE  play and edit the games of FILE instead of the library in\n"
         "                  the data folder ($XDG_CONFIG_HOME/glyphmaze/wsearch.ini,\n"
         "                  else ~/.config/glyphmaze/wsearch.ini)\n"
         "  --import FILE   add the games of the library FILE to the library, print\n"
         "                  how many were added and which were skipped, and exit\n"
         "  -h, --help      show this help and exit\n"
         "      --version   show the version and exit\n"
         "\n"
         "The sample games: " +
         std::string(program) + " --import " + SampleGames() + "\n";
}

std::string LibraryFile(const CommandLine& line) {
  if (line.library.empty()) return storage::kLibraryFile;
  return Absolute(line.library);
}

std::optional<int> RunWithoutWindow(const CommandLine& line, std::string_view program,
                                    storage::FileProfileStore& store, std::ostream& out, std::ostream& err) {
  switch (line.action) {
    case CommandLine::Action::Help:
      out << HelpText(program);
      return 0;
    case CommandLine::Action::Version:
      out << kVersionText << "\n";
      return 0;
    case CommandLine::Action::Refuse:
      err << program << ": " << line.error << "\n" << UsageText(program);
      return kUsageStatus;
    case CommandLine::Action::Play:
    case CommandLine::Action::Import:
      break;
  }
  if (!line.library.empty()) {
    if (const std::optional<std::string> why = WhyNotALibrary(LibraryFile(line))) {
      err << program << ": cannot use " << line.library << " as the library: " << *why << "\n";
      return 1;
    }
  }
  if (line.action == CommandLine::Action::Import) return RunImport(line, program, store, out, err);
  return std::nullopt;
}

}  // namespace glyphmaze::app
