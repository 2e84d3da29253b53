#include <QApplication>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/language.h"
#include "games/game_files.h"
#include "games/worksheet.h"
#include "app/worksheet_command.h"
#include "designer/form2.h"
#include "platform/designer_window.h"
#include "platform/main_window.h"
#include "platform/qt_language.h"
#include "platform/qt_seams.h"
#include "play/form1.h"
#include "storage/file_profile_store.h"

namespace {

glyphmaze::platform::GameFileResult Told(const glyphmaze::games::Outcome& outcome) {
  glyphmaze::platform::GameFileResult result{outcome.status == 0, {}};
  for (const std::string& line : outcome.lines) result.text.append(result.text.empty() ? "" : "\n").append(line);
  return result;
}

// The menu's commands on game files, on the library the window plays.
glyphmaze::platform::GameFileCommands GameFiles(glyphmaze::storage::Library& library, const std::string& path) {
  namespace games = glyphmaze::games;
  return {
      .importFile =
          [&library, path](const std::string& file, const games::ImportProgress& progress,
                           const games::ConfirmManyGames& confirm) {
            return Told(games::ImportFile(file, file, library, path, progress, confirm));
          },
      .exportGame = [&library,
                     path](const std::string& game,
                           const std::string& file) { return Told(games::ExportGame(library, game, file, path)); },
      .addSamples = [&library, path] { return Told(games::AddSampleGames(library, path)); },
      .exportFileName = &games::ExportFileName,
  };
}

}  // namespace

// The composition root: the Qt adapters, the main form and its window.
// Closing the window ends the program.
int main(int argc, char* argv[]) {
  // Past a file-size limit (ulimit -f) a write fails with EFBIG, which the
  // program tells, instead of the signal ending it with no word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Every text, the command line's included, is in the desktop's language.
  const std::string language =
      glyphmaze::app::UseDesktopLanguage(glyphmaze::app::ProcessEnvironment(), glyphmaze::app::CatalogueFolders());
  const auto line = glyphmaze::app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  glyphmaze::storage::FileProfileStore store;
  if (const auto status = glyphmaze::app::RunWithoutWindow(line, "glyphmaze", store, std::cout, std::cerr)) {
    return *status;
  }
  // Every argument is the game's own: Qt sees none of them.
  int qtArgc = 1;
  if (line.action == glyphmaze::app::CommandLine::Action::Worksheet) {
    // Fonts and a PDF, but no window: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(qtArgc, argv);
    return glyphmaze::app::RunWorksheet(line, "glyphmaze", store, std::cout, std::cerr);
  }
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName("Glyphmaze");
  const auto qtLanguage = glyphmaze::platform::UseQtLanguage(language);
  glyphmaze::platform::QtServices services(store, glyphmaze::app::LibraryFile(line));
  glyphmaze::Form1 form(services.services(), services.clock.Ticks());
  {
    // Start-up is one action: its reads share one reading of the library.
    const glyphmaze::storage::Library::Action startUp(services.library);
    form.Form_Load();
  }
  glyphmaze::platform::MainWindow window(form);
  window.ShowMessagesOver(services.messages);
  window.GameFiles().commands = GameFiles(services.library, store.PathOf(glyphmaze::app::LibraryFile(line)));
  services.printer.parent = &window;  // its file dialog opens over the window
  services.printer.keepOff = store.PathOf(glyphmaze::app::LibraryFile(line));
  form.OwnBlockedFile = glyphmaze::games::OwnBlockedPath(store.PathOf(glyphmaze::app::LibraryFile(line)));
  // What the designer keeps between its openings lives as long as the
  // program, so it is owned here and handed to each designer window.
  glyphmaze::DesignerRun designerRun;
  form.ShowDesigner = [&] {
    glyphmaze::platform::DesignerWindow designer(services.services(), designerRun, &window);
    designer.ShowModal();
  };
  window.show();
  if (!line.puzzle.empty()) window.PlayCode(QString::fromStdString(line.puzzle));
  return QApplication::exec();
}
