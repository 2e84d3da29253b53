#include "play/form3.h"

namespace glyphmaze {

// The picture box starts at its design size; the first picture makes it as
// large as the board picture, which ends left of the word list and above the
// page's bottom edge.
Form3::Form3() : Form("Form3", kClientWidth, kClientHeight) {
  Place(Picture1, "Picture1", {kPictureLeft, kPictureTop, 5655, 4335});
  Place(Label1, "Label1", {7800, 120, 1815, 255}, -1, Label1.Caption());
  Place(List1, "List1", {7800, 480, 1815, 4155}, -1, Label1.Caption());
  Label1.SetBold(true);
}

void Form3::ShowPicture(const GridPicture& picture) {
  Picture1.SetPicture(picture);
  Picture1.SetGeometry({kPictureLeft, kPictureTop, kBoardSize * kCellTwips, kBoardSize * kCellTwips});
}

namespace {

PagePlace PlaceOf(const Control& control) { return {control.Left(), control.Top(), control.Width(), control.Height()}; }

}  // namespace

PrintedPage PageOf(const Form& form) {
  PrintedPage page{.width = form.ClientWidth(), .height = form.ClientHeight()};
  for (const Control* control : form.Controls()) {
    if (!control->Visible()) continue;
    switch (control->Kind()) {
      case ControlKind::PictureBox: {
        const auto& picture = static_cast<const PictureBox&>(*control);
        page.boards.push_back({PlaceOf(picture), picture.Picture(), picture.Rings()});
        break;
      }
      case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(*control);
        page.texts.push_back({PlaceOf(label), label.Caption(), label.Bold()});
        break;
      }
      case ControlKind::ListBox:
        page.lists.push_back({PlaceOf(*control), static_cast<const ListBox&>(*control).Items()});
        break;
      default: break;
    }
  }
  return page;
}

}  // namespace glyphmaze
