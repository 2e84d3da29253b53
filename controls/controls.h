#pragma once

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "controls/palette.h"
#include "engine/picture.h"

// The controls of a window as plain models. A window of the platform makes a
// widget for each, mirrors the model onto it and hands the player's actions
// on to the model (Click, KeyDown, Edit, ...), whose events run the form's
// handlers. Every change bumps Revision(), so a mirror updates only what moved.
namespace glyphmaze {

enum class ControlKind { Label, CommandButton, CheckBox, ListBox, ComboBox, TextBox, Timer, PictureBox };

// A window's places and sizes are in twips.
inline constexpr int kTwipsPerInch = 1440;

// A rectangle of a window's client area in twips, origin top left.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds&) const = default;
};

class Control {
 public:
  virtual ~Control() = default;
  virtual ControlKind Kind() const = 0;

  // The name the form gives it ("Command1"), and the index of an element
  // of a control array (-1 for a control of its own).
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  // What a screen reader calls it.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(std::string name);

  const Bounds& Geometry() const { return bounds_; }
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  void SetGeometry(Bounds bounds);
  void Move(int left, int top) { SetGeometry({left, top, bounds_.width, bounds_.height}); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Asks for the keyboard focus; the window gives it at its next mirroring.
  void SetFocus();
  unsigned FocusRequests() const { return focusRequests_; }

  unsigned Revision() const { return revision_; }

 protected:
  Control() = default;
  Control(const Control&) = default;
  Control& operator=(const Control&) = default;
  void Touch() { ++revision_; }
  // Sets field to value and marks the change; false when it held it already.
  template <class T>
  bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    Touch();
    return true;
  }

 private:
  friend class Form;
  std::string name_;
  int index_ = -1;
  std::string accessibleName_;
  Bounds bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  unsigned focusRequests_ = 0;
  unsigned revision_ = 0;
};

class Label : public Control {
 public:
  explicit Label(std::string caption = {}) : caption_(std::move(caption)) {}
  ControlKind Kind() const override { return ControlKind::Label; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Bold() const { return bold_; }
  void SetBold(bool bold);

 private:
  std::string caption_;
  bool bold_ = false;
};

// A caption and a click.
class CommandButton : public Label {
 public:
  using Label::Label;
  ControlKind Kind() const override { return ControlKind::CommandButton; }
  void Click() const {
    if (OnClick) OnClick();
  }
  std::function<void()> OnClick;
};

// State 0 (unchecked) or 1 (checked). Any change of the state, by the player
// or by the program, runs OnClick, as a click would.
class CheckBox : public Control {
 public:
  explicit CheckBox(std::string caption) : caption_(std::move(caption)) {}
  ControlKind Kind() const override { return ControlKind::CheckBox; }
  const std::string& Caption() const { return caption_; }
  int Value() const { return value_; }
  void SetValue(int value);                        // runs OnClick when the state changes
  void Click() { SetValue(value_ == 0 ? 1 : 0); }  // the player's click
  std::function<void()> OnClick;

 private:
  std::string caption_;
  int value_ = 0;
};

class ListBox : public Control {
 public:
  explicit ListBox(bool sorted = false) : sorted_(sorted) {}
  ControlKind Kind() const override { return ControlKind::ListBox; }
  bool Sorted() const { return sorted_; }
  // A sorted list puts the item in alphabetical order (letter case ignored,
  // equal items in the order they came); an unsorted one at the end.
  void AddItem(std::string item);
  void RemoveItem(int index);  // an index outside the list changes nothing
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const;  // the empty text outside the list
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return index_; }                  // -1: no selection
  void SetListIndex(int index);                             // outside the list: no selection
  const std::string& Text() const { return List(index_); }  // the selected item, or ""

  // The player chose an item (index -1: took the selection away): the
  // selection moves there and OnClick runs.
  void Choose(int index) {
    SetListIndex(index);
    if (OnClick) OnClick();
  }
  std::function<void()> OnClick;

 private:
  bool sorted_;
  std::vector<std::string> items_;
  int index_ = -1;
};

// A drop-down list: the chosen item shows, the others when the player opens
// it. Choosing one runs OnClick, as in a list box.
class ComboBox : public ListBox {
 public:
  ComboBox() : ListBox(false) {}
  ControlKind Kind() const override { return ControlKind::ComboBox; }
};

// A one-line text box. The player's typing arrives as KeyDown, then (for a
// key that makes a character) KeyPress, then Edit with the box's new text;
// a paste with the mouse arrives as Edit alone.
class TextBox : public Control {
 public:
  explicit TextBox(int maxLength = 0) : maxLength_(maxLength) {}
  ControlKind Kind() const override { return ControlKind::TextBox; }
  const std::string& Text() const { return text_; }
  // The program's change; cut to MaxLength characters. Runs OnChange when the
  // text changes.
  void SetText(std::string text);
  int MaxLength() const { return maxLength_; }  // characters; 0: no limit
  void SetMaxLength(int maxLength);

  // keyCode: the key (the platform's Qt key code); shift: 1 Shift, 2 Ctrl, 4 Alt.
  void KeyDown(int keyCode, int shift) const {
    if (OnKeyDown) OnKeyDown(keyCode, shift);
  }
  // keyAscii: the character's code point.
  void KeyPress(int keyAscii) const {
    if (OnKeyPress) OnKeyPress(keyAscii);
  }
  // The text after the player's edit, as SetText takes it.
  void Edit(std::string text) { SetText(std::move(text)); }

  std::function<void(int keyCode, int shift)> OnKeyDown;
  std::function<void(int keyAscii)> OnKeyPress;
  std::function<void()> OnChange;

 private:
  std::string text_;
  int maxLength_;
};

// Runs while enabled, every Interval milliseconds; the platform delivers ticks.
class Timer : public Control {
 public:
  explicit Timer(int intervalMs) : interval_(intervalMs) { SetEnabled(false); }
  ControlKind Kind() const override { return ControlKind::Timer; }
  int Interval() const { return interval_; }
  // A tick; one due while the timer was off is dropped.
  void Tick() const {
    if (Enabled() && OnTimer) OnTimer();
  }
  std::function<void()> OnTimer;

 private:
  int interval_;
};

// Holds a snapshot of the board with rings drawn over it. A new picture
// replaces every ring drawn before.
class PictureBox : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::PictureBox; }
  const GridPicture& Picture() const { return picture_; }
  void SetPicture(const GridPicture& picture);
  const std::vector<Ring>& Rings() const { return rings_; }
  void Circle(float x, float y, float radius, int colour);
  void ZOrderFront();  // brought in front of the other controls
  bool InFront() const { return inFront_; }
  void Refresh();  // redraw

  // A press at (x, y) twips from the picture's top-left corner; button 1
  // left, 2 right, 4 middle; shift as for a key.
  void MouseDown(int button, int shift, float x, float y) const {
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
  }
  // The pointer moved to (x, y) with button held since its press; then the
  // button's release there.
  void MouseMove(int button, int shift, float x, float y) const {
    if (OnMouseMove) OnMouseMove(button, shift, x, y);
  }
  void MouseUp(int button, int shift, float x, float y) const {
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
  }
  // A key pressed on the picture: keyCode one of PictureKey; (row, column)
  // the cell under the keyboard's cursor, from 0.
  void KeyDown(int keyCode, int shift, int row, int column) const {
    if (OnKeyDown) OnKeyDown(keyCode, shift, row, column);
  }
  std::function<void(int button, int shift, float x, float y)> OnMouseDown;
  std::function<void(int button, int shift, float x, float y)> OnMouseMove;
  std::function<void(int button, int shift, float x, float y)> OnMouseUp;
  std::function<void(int keyCode, int shift, int row, int column)> OnKeyDown;

  // Rings shown over the picture for a while (a drag's line, a hint): set
  // as a whole, and gone with the next set; a new picture keeps them.
  const std::vector<Ring>& Marks() const { return marks_; }
  void SetMarks(std::vector<Ring> marks) { Change(marks_, std::move(marks)); }
  // While hidden the picture shows its cells empty, without letters or rings.
  bool LettersHidden() const { return hidden_; }
  void SetLettersHidden(bool hidden) { Change(hidden_, hidden); }
  // What a screen reader is told of the picture: the latest text, and how
  // many have been told, so the same text told twice is heard twice.
  const std::string& Spoken() const { return spoken_; }
  unsigned SpokenCount() const { return spokenCount_; }
  void Speak(std::string words);
  // The word found through cell (row, column), empty for none; the latest
  // word wins. A new picture forgets them.
  const std::string& FoundIn(int row, int column) const;
  void MarkFound(int row, int column, std::string word);

 private:
  GridPicture picture_;
  std::vector<Ring> rings_;
  std::vector<Ring> marks_;
  bool inFront_ = false;
  bool hidden_ = false;
  std::string spoken_;
  unsigned spokenCount_ = 0;
  std::vector<std::string> foundIn_;  // row by row; empty until a word is found
};

// The keys a picture box hands on, by their codes: the letters by their
// capitals' codes, whatever the shift keys.
enum PictureKey : int { kKeyBackspace = 8, kKeyEscape = 27, kKeyA = 'A', kKeyZ = 'Z' };

}  // namespace glyphmaze
