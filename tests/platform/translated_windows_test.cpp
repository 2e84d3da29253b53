// The fixed windows in every shipped language: each caption shown whole, in
// a font of 7 points or more.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/language.h"
#include "platform/designer_window.h"
#include "tests/support/languages.h"
#include "platform/worksheet_dialog.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

std::vector<std::string> Languages() {
  std::vector<std::string> languages{"en"};
  for (const std::string& language : glyphmaze::testing::ShippedLanguages()) languages.push_back(language);
  return languages;
}

// What of a caption does not show: "" when it shows whole.
std::string Cut(const QWidget& widget, const QString& text) {
  std::ostringstream why;
  if (widget.font().pointSizeF() < 7) why << "font " << widget.font().pointSizeF() << " pt; ";
  // A label that wraps its lines needs their height; any other caption its width.
  const auto* label = qobject_cast<const QLabel*>(&widget);
  if (label != nullptr && label->wordWrap()) {
    if (label->heightForWidth(label->width()) > label->height()) {
      why << "needs " << label->heightForWidth(label->width()) << " px of height, has " << label->height() << "; ";
    }
  } else if (widget.sizeHint().width() > widget.width()) {
    why << "needs " << widget.sizeHint().width() << " px, has " << widget.width() << "; ";
  }
  if (why.str().empty()) return {};
  return '"' + text.toStdString() + "\": " + why.str();
}

// Each label and button of window whose caption does not show whole.
std::vector<std::string> CutCaptions(const QWidget& window) {
  std::vector<std::string> cut;
  const auto add = [&cut](const QWidget& widget, const QString& text) {
    if (std::string why = Cut(widget, text); !why.empty()) cut.push_back(std::move(why));
  };
  for (const auto* label : window.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) add(*label, label->text());
  }
  for (const auto* button : window.findChildren<QAbstractButton*>()) add(*button, button->text());
  return cut;
}

class TranslatedWindows : public WindowTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    const std::string language = GetParam();
    const std::string locale = language == "en" ? "C" : language;
    ASSERT_EQ(app::UseDesktopLanguage(glyphmaze::testing::EnvironmentOf({{"LANG", locale}}), app::CatalogueFolders()),
              language);
    PrepareGames({"ANIMALS:CAT,DOG", "FRUIT:PEAR"});
  }
  void TearDown() override { text::UseCatalogue({}); }
};

TEST_P(TranslatedWindows, showEveryCaptionOfTheMainWindowWhole) {
  Start();
  EXPECT_EQ(CutCaptions(*window), std::vector<std::string>{});
  // The clock's caption, which the window shows only once a game runs.
  auto* clock = Widget<QLabel>(form->Label1);
  const QString running = QString::fromStdString(text::Message(text::Msg::TimeTaken, {"00:00:00"}));
  EXPECT_LE(clock->fontMetrics().horizontalAdvance(running), clock->contentsRect().width()) << running.toStdString();
}

TEST_P(TranslatedWindows, showEveryCaptionOfTheDesignerWhole) {
  glyphmaze::testing::FakeMessageBox box;
  DesignerRun run;
  DesignerWindow designer(fakes.services(), box, run, nullptr);
  designer.show();
  EXPECT_EQ(CutCaptions(designer), std::vector<std::string>{});
}

// The worksheet dialog sizes itself to its texts, the hints of its fields
// included.
TEST_P(TranslatedWindows, showEveryTextOfTheWorksheetDialogWhole) {
  WorksheetDialog dialog(QString::fromStdString(text::Message(text::Msg::SaveWorksheetTitle)), {}, nullptr);
  dialog.show();
  EXPECT_EQ(CutCaptions(dialog), std::vector<std::string>{});
  for (const auto* field : dialog.findChildren<QLineEdit*>()) {
    if (field->placeholderText().isEmpty()) continue;
    const int room = field->width() - field->textMargins().left() - field->textMargins().right() - 8;
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()), room)
        << field->placeholderText().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslatedWindows, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace glyphmaze::platform::testing
