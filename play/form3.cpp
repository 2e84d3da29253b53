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

}  // namespace glyphmaze
