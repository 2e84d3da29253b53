// The main window made larger: its whole client area scales as one, and a
// game plays at the new size as at the first.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "platform/board_painter.h"
#include "platform/board_widget.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

// The size the window opens at is the yardstick: first keeps the scale before any resize, and
// firstFonts the font sizes in the order of form->Controls(), controls without a widget left out.
class ScaledWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    PrepareGames({"ANIMALS:CAT,HORSE,DOG"});
    Start();
    first = window->Scale();
    for (const Control* control : form->Controls()) {
      if (QWidget* widget = window->WidgetOf(*control)) firstFonts.push_back(widget->font().pointSizeF());
    }
  }
  // The window resized so that its client area is zoom times its first size.
  void ZoomTo(double zoom) const {
    // Measured from the first scale, not the current one, so that zooms do not compound: 2 after
    // 1.5 gives twice the first size, not three times.
    const QSize client(first.Px(form->kClientWidth * zoom), first.Px(form->kClientHeight * zoom));
    // The menu bar's height comes on top; without it the client area would be too low for the zoom
    // asked for.
    window->resize(client + QSize(0, window->MenuBar().height()));
    QApplication::processEvents();
  }
  TwipScale first{1};
  std::vector<double> firstFonts;
};

TEST_F(ScaledWindowTest, everyControlAndItsFontScaleWithTheWindow) {
  // Going back to 1.0 last shows that shrinking restores the first fonts and places.
  for (const double zoom : {1.5, 2.0, 1.0}) {
    SCOPED_TRACE(zoom);
    ZoomTo(zoom);
    EXPECT_NEAR(window->Zoom(), zoom, 0.01);
    const TwipScale scale = window->Scale();
    EXPECT_EQ(window->Client().size(), QSize(scale.Px(11880), scale.Px(8475)));
    EXPECT_EQ(window->MenuBar().width(), window->width());
    std::size_t index = 0;
    for (const Control* control : form->Controls()) {
      QWidget* widget = window->WidgetOf(*control);
      if (widget == nullptr) continue;
      // The index must advance before the picture box is skipped, since SetUp stored that font
      // too.
      EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), firstFonts[index++] * window->Zoom()) << control->Name();
      if (control->Kind() == ControlKind::PictureBox) continue;
      EXPECT_EQ(widget->geometry(), scale.Rect(control->Left(), control->Top(), control->Width(), control->Height()))
          << control->Name();
    }
    EXPECT_EQ(window->Board().geometry(),
              QRect(QPoint(scale.Px(200), scale.Px(200)), BoardPixelSize(scale.PixelsPerTwip())));
  }
}

TEST_F(ScaledWindowTest, theWindowKeepsItsProportionsAndNoLessThanItsFirstSize) {
  const QSize firstSize = window->size();
  EXPECT_EQ(window->minimumSize(), firstSize);
  // Twice the width at the same height: the smaller ratio, 1, sets the zoom.
  window->resize(firstSize.width() * 2, firstSize.height());
  QApplication::processEvents();
  EXPECT_EQ(window->Zoom(), 1.0) << "the height holds it back";
  EXPECT_EQ(window->Client().size(), QSize(first.Px(11880), first.Px(8475)));
}

TEST_F(ScaledWindowTest, aGameIsPlayedByDragAtTwiceTheSize) {
  ClickGame("ANIMALS");
  window->Board().setFocus();
  // Resized with the game under way; DragCells reads the scale anew and so aims at the larger
  // cells.
  ZoomTo(2);
  for (const char* word : {"CAT", "DOG", "HORSE"}) {
    const std::vector<Cell> cells = FindWord(word);
    DragCells(cells.front(), cells.back());
  }
  EXPECT_TRUE(Shown(form->List1).empty());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace
}  // namespace glyphmaze::platform::testing
