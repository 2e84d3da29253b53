#pragma once

#include "controls/controls.h"
#include "controls/form.h"
#include "seams/printer.h"
#include "text/messages.h"

namespace glyphmaze {

// The print layout: the page that Print sends to the printer, the board on
// the left and the words still to find on the right. It is never shown.
class Form3 : public Form {
 public:
  Form3();

  static constexpr int kClientWidth = 10380;  // twips: the printed page
  static constexpr int kClientHeight = 7980;
  static constexpr int kPictureLeft = 120;
  static constexpr int kPictureTop = 120;

  // Holds picture, growing to its size as the picture box does.
  void ShowPicture(const GridPicture& picture);

  PictureBox Picture1;                                      // the board picture, without rings
  Label Label1{text::Message(text::Msg::WordListCaption)};  // bold
  ListBox List1{false};                                     // the words still to find, in the main window's order
};

// What the printer is handed of a form laid out as a page: its visible
// picture boxes, labels and list boxes at their places, in the order they
// were placed. Other kinds of control are not printed (the print layout has
// none).
PrintedPage PageOf(const Form& form);

}  // namespace glyphmaze
