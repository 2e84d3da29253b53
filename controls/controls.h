#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/picture.h"

// The controls of a window as plain models. A window of the platform mirrors
// them and forwards its widgets' events to the window's handlers. Every
// change bumps Revision(), so a mirror updates only what moved.
namespace glyphmaze {

class Control {
 public:
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Revision() const { return revision_; }

 protected:
  void Touch() { ++revision_; }

 private:
  bool visible_ = true;
  bool enabled_ = true;
  unsigned revision_ = 0;
};

class Label : public Control {
 public:
  explicit Label(std::string caption = {}) : caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

using CommandButton = Label;  // a caption and a click, which the window's handler takes

// State 0 (unchecked) or 1 (checked). Any change of the state, by the player
// or by the program, runs OnClick, as a click would.
class CheckBox : public Control {
 public:
  explicit CheckBox(std::string caption) : caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  int Value() const { return value_; }
  void SetValue(int value);       // runs OnClick when the state changes
  void Click() { SetValue(value_ == 0 ? 1 : 0); }  // the player's click
  std::function<void()> OnClick;

 private:
  std::string caption_;
  int value_ = 0;
};

class ListBox : public Control {
 public:
  explicit ListBox(bool sorted = false) : sorted_(sorted) {}
  bool Sorted() const { return sorted_; }
  // A sorted list puts the item in alphabetical order (letter case ignored,
  // equal items in the order they came); an unsorted one at the end.
  void AddItem(std::string item);
  void RemoveItem(int index);  // an index outside the list changes nothing
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const;  // the empty text outside the list
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return index_; }   // -1: no selection
  void SetListIndex(int index);               // outside the list: no selection
  const std::string& Text() const { return List(index_); }  // the selected item, or ""

 private:
  bool sorted_;
  std::vector<std::string> items_;
  int index_ = -1;
};

class TextBox : public Control {
 public:
  explicit TextBox(int maxLength = 0) : maxLength_(maxLength) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // the program's change; cut to MaxLength when set
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);

 private:
  std::string text_;
  int maxLength_;
};

// Runs while enabled, every Interval milliseconds; the platform delivers ticks.
class Timer : public Control {
 public:
  explicit Timer(int intervalMs) : interval_(intervalMs) { SetEnabled(false); }
  int Interval() const { return interval_; }

 private:
  int interval_;
};

// Holds a snapshot of the board with rings drawn over it. A new picture
// replaces every ring drawn before.
class PictureBox : public Control {
 public:
  int Left() const { return left_; }
  int Top() const { return top_; }
  void Move(int left, int top);
  const GridPicture& Picture() const { return picture_; }
  void SetPicture(const GridPicture& picture);
  const std::vector<Ring>& Rings() const { return rings_; }
  void Circle(float x, float y, float radius, int colour);
  void ZOrderFront();  // brought in front of the other controls
  bool InFront() const { return inFront_; }
  void Refresh();      // redraw

 private:
  int left_ = 0;
  int top_ = 0;
  GridPicture picture_;
  std::vector<Ring> rings_;
  bool inFront_ = false;
};

}  // namespace glyphmaze
