/*
 * Keeps the state behind a window's controls and counts its changes. Plain setters go through
 * Change, which compares first, so setting a value already held neither raises the revision nor
 * runs an event. Lists, rings and found words are edited in place and call Touch themselves.
 * CheckBox and TextBox run their events after the new value is stored, so a handler reads the new
 * state.
 */
#include "controls/controls.h"

#include <algorithm>

#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze {

namespace {

// The length in bytes of the first maxLength characters of UTF-8 text (all
// of it when maxLength is 0); a character is a lead byte with the
// continuation bytes after it.
std::size_t CutToCharacters(const std::string& text, int maxLength) {
  if (maxLength <= 0) return text.size();
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    // With maxLength 2, "aéb" is cut at byte 3: both bytes of é stay, and b is the third lead
    // byte.
    if (!continuation && characters++ == maxLength) return i;
  }
  return text.size();
}

}  // namespace

void Control::SetAccessibleName(std::string name) { Change(accessibleName_, std::move(name)); }

void Control::SetGeometry(Bounds bounds) { Change(bounds_, bounds); }

void Control::SetFocus() {
  // A count, not a flag, so a repeated request still shows as a change.
  ++focusRequests_;
  Touch();
}

void Control::SetVisible(bool visible) { Change(visible_, visible); }

void Control::SetEnabled(bool enabled) { Change(enabled_, enabled); }

void Label::SetCaption(std::string caption) { Change(caption_, std::move(caption)); }

void Label::SetBold(bool bold) { Change(bold_, bold); }

void CheckBox::SetValue(int value) {
  // Any non-zero value becomes 1, so SetValue(5) on a checked box runs nothing.
  if (Change(value_, value != 0 ? 1 : 0) && OnClick) OnClick();
}

void ListBox::AddItem(std::string item) {
  auto at = items_.end();
  if (sorted_) {
    at = std::upper_bound(items_.begin(), items_.end(), item, text::AlphabeticallyBefore);
  }
  // Taken before the insert, which invalidates the iterator.
  const int position = static_cast<int>(at - items_.begin());
  items_.insert(at, std::move(item));
  // Keeps the same item selected: with index 2, an insert at 2 moves it to 3.
  if (index_ >= position) ++index_;
  Touch();
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  if (index_ == index) {
    index_ = -1;
  } else if (index_ > index) {
    --index_;
  }
  Touch();
}

void ListBox::Clear() {
  if (items_.empty() && index_ == -1) return;
  items_.clear();
  index_ = -1;
  Touch();
}

const std::string& ListBox::List(int index) const {
  // Static, so the returned reference outlives the call.
  static const std::string kEmpty;
  return (index < 0 || index >= ListCount()) ? kEmpty : items_[static_cast<std::size_t>(index)];
}

// Doesn't run OnClick; Choose does that.
void ListBox::SetListIndex(int index) { Change(index_, (index < 0 || index >= ListCount()) ? -1 : index); }

void TextBox::SetText(std::string text) {
  // Cut before comparing: at limit 3 with "ABC" held, "ABCD" changes nothing and OnChange stays
  // quiet.
  text.resize(CutToCharacters(text, maxLength_));
  if (Change(text_, std::move(text)) && OnChange) OnChange();
}

void TextBox::SetMaxLength(int maxLength) {
  // Cuts the held text again, so a lower limit can run OnChange.
  if (Change(maxLength_, maxLength)) SetText(text_);
}

void PictureBox::SetPicture(const GridPicture& picture) {
  picture_ = picture;
  rings_.clear();
  foundIn_.clear();
  Touch();
}

void PictureBox::Circle(float x, float y, float radius, int colour) {
  rings_.push_back(Ring{x, y, radius, colour});
  Touch();
}

void PictureBox::ZOrderFront() {
  if (inFront_) return;
  inFront_ = true;
  Touch();
}

void PictureBox::Refresh() { Touch(); }

const std::string& PictureBox::FoundIn(int row, int column) const {
  static const std::string kNone;
  // The vector has no cells before the first MarkFound, so emptiness is tested before indexing.
  if (foundIn_.empty() || row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) return kNone;
  return foundIn_[static_cast<std::size_t>(row * kBoardSize + column)];
}

void PictureBox::MarkFound(int row, int column, std::string word) {
  if (row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) return;
  if (foundIn_.empty()) foundIn_.resize(static_cast<std::size_t>(kBoardSize * kBoardSize));
  foundIn_[static_cast<std::size_t>(row * kBoardSize + column)] = std::move(word);
  Touch();
}

void PictureBox::Speak(std::string words) {
  spoken_ = std::move(words);
  ++spokenCount_;
  Touch();
}

}  // namespace glyphmaze
