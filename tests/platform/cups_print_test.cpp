// Print in the real window, through CUPS, to a cups-pdf queue: the test runs
// a CUPS server of its own (its own configuration, socket, spool and output
// folders) and checks the PDF the queue makes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <gmock/gmock.h>

#include "print_fixture.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

constexpr const char* kQueue = "glyphmaze-test";
constexpr int kWaitMs = 60000;

// On the path, or where Debian keeps the administrator's programs.
QString Program(const char* name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A cupsd in the foreground, as a child stopped by its process id. cups-pdf
// reads its settings from the system's CUPS folder only, so the server runs
// in a mount namespace of its own in which the test's folder lies over
// that folder: the backend finds the test's cups-pdf.conf there, and the
// machine's own CUPS (if any) sees nothing of it.
class PrivateCupsServer {
 public:
  ~PrivateCupsServer() {
    if (cupsd_.state() != QProcess::NotRunning) {
      cupsd_.terminate();  // SIGTERM to its process id
      if (!cupsd_.waitForFinished(10000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(10000);
      }
    }
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Empty when the server runs with the queue as its default printer;
  // otherwise why it could not.
  std::string Start() {
    if (geteuid() != 0) return "not root: cupsd and the cups-pdf backend need root";
    const QString cupsd = Program("cupsd");
    const QString unshare = Program("unshare");
    if (cupsd.isEmpty()) return "no cupsd (Debian package cups)";
    if (unshare.isEmpty()) return "no unshare (util-linux)";
    if (!fs::is_directory("/etc/cups") || Program("lpadmin").isEmpty()) return "CUPS is not installed";
    if (!fs::exists(ServerBin() / "backend" / "cups-pdf")) return "no cups-pdf backend (printer-driver-cups-pdf)";
    if (!HasProgram("pdftotext") || !HasProgram("pdfinfo")) return "no pdftotext or pdfinfo (poppler-utils)";
    WriteConfiguration();
    cupsd_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cupsd_.start(unshare,
                 {"--mount", "--propagation", "private", "sh", "-c",
                  "mount --bind \"$0\" /etc/cups && exec \"$1\" -f -c \"$0/cupsd.conf\" -s \"$0/cups-files.conf\"",
                  QString::fromStdString(root_.string()), cupsd});
    if (!cupsd_.waitForStarted(kWaitMs)) return "cupsd did not start";
    const bool listening =
        QTest::qWaitFor([this] { return fs::exists(PrivateCupsSocket()) || cupsd_.state() == QProcess::NotRunning; },
                        kWaitMs);
    if (!listening || cupsd_.state() == QProcess::NotRunning) {
      return "cupsd stopped at once (a mount namespace may not be allowed here); its log: " + Log();
    }
    const std::string model = CupsPdfModel();
    if (model.empty()) return "the server lists no cups-pdf driver; its log: " + Log();
    int added = -1;
    int made = -1;
    // The queue turns the job into PostScript for cups-pdf with poppler's
    // cairo renderer, which keeps the letters' text; Ghostscript's and
    // poppler's plain PostScript conversions keep only their shapes.
    RunProgram(Program("lpadmin").toStdString(),
               {"-h", Socket(), "-p", kQueue, "-E", "-v", "cups-pdf:/", "-m", model, "-o",
                "pdftops-renderer-default=pdftocairo"},
               &added);
    RunProgram(Program("lpadmin").toStdString(), {"-h", Socket(), "-d", kQueue}, &made);
    if (added != 0 || made != 0) return "lpadmin could not add the queue; the server's log: " + Log();
    return {};
  }

  fs::path Output() const { return root_ / "pdf"; }
  std::string Log() const {
    std::ifstream in(root_ / "log" / "error_log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  static fs::path ServerBin() { return "/usr/lib/cups"; }
  static std::string Socket() { return PrivateCupsSocket().string(); }

  std::string CupsPdfModel() const {
    std::istringstream models(RunProgram(Program("lpinfo").toStdString(), {"-h", Socket(), "-m"}));
    for (std::string line; std::getline(models, line);) {
      const std::string name = line.substr(0, line.find(' '));
      if (name.find("CUPS-PDF_opt") != std::string::npos) return name;
    }
    return {};
  }

  void WriteConfiguration() const {
    for (const char* sub : {"spool", "cache", "state", "log", "pdf", "pdf-spool", "gs-tmp"}) {
      fs::create_directories(root_ / sub);
    }
    // The filters run as lp and must reach the folders.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    const std::string r = root_.string();
    WriteFile(root_ / "cups-files.conf", "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nCacheDir " + r +
                                             "/cache\nStateDir " + r + "/state\nServerBin " + ServerBin().string() +
                                             "\nErrorLog " + r + "/log/error_log\nAccessLog " + r +
                                             "/log/access_log\nPageLog " + r + "/log/page_log\nPrintcap " + r +
                                             "/printcap\nFileDevice No\nSystemGroup root\n");
    WriteFile(root_ / "cupsd.conf",
              "Listen " + Socket() +
                  "\nBrowsing No\nLogLevel info\nWebInterface No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    WriteFile(root_ / "cups-pdf.conf", "Out " + r + "/pdf\nAnonDirName " + r + "/pdf\nSpool " + r +
                                           "/pdf-spool\nGSTmp " + r + "/gs-tmp\nLog " + r + "/log\nGrp lp\n");
  }

  fs::path root_ = PrivateCupsFolder();
  QProcess cupsd_;
};

class CupsPrint : public WindowTest {
 protected:
  void SetUp() override {
    const std::string whyNot = server.Start();
    if (!whyNot.empty()) {
      if (std::getenv("CI") != nullptr) GTEST_FAIL() << "CUPS could not be started in CI: " << whyNot;
      GTEST_SKIP() << "skipped: CUPS could not be started: " << whyNot;
    }
    PrepareGames({"ANIMALS:CAT,HORSE,DOG,ZEBRA"});
    printer = &qt;
    Start();
  }
  // The first PDF the queue writes, once it is whole.
  fs::path QueueOutput() {
    fs::path made;
    (void)QTest::qWaitFor(
        [&] {
          for (const auto& entry : fs::directory_iterator(server.Output())) {
            if (entry.path().extension() != ".pdf") continue;
            int exit = -1;
            RunProgram("pdfinfo", {entry.path().string()}, &exit);
            if (exit == 0) made = entry.path();
          }
          return !made.empty();
        },
        kWaitMs);
    return made;
  }

  PrivateCupsServer server;
  QtPrinter qt;
};

TEST_F(CupsPrint, printInTheWindowReachesTheDefaultQueueAsOnePageOfText) {
  ClickGame("ANIMALS");
  ClickWord("DOG");
  QTest::mouseClick(Widget<QPushButton>(form->Command3), Qt::LeftButton);
  EXPECT_TRUE(fakes.messages.shown.empty());  // a print that works says nothing
  const fs::path pdf = QueueOutput();
  ASSERT_FALSE(pdf.empty()) << "the queue made no PDF in " << kWaitMs / 1000 << " s; the server's log:\n"
                            << server.Log();
  EXPECT_NE(RunProgram("pdfinfo", {pdf.string()}).find("Pages:           1\n"), std::string::npos);
  const PdfReading page = ReadPdf(pdf);
  EXPECT_EQ(page.label, "Word List") << page.text;
  EXPECT_THAT(page.words, ElementsAreArray(form->List1.Items())) << page.text;
  const auto rows = glyphmaze::testing::RowsOf(form->Grid1);
  EXPECT_THAT(page.boardRows, ElementsAreArray(rows.begin(), rows.end())) << page.text;
}

}  // namespace
}  // namespace glyphmaze::platform::testing
