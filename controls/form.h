#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/controls.h"

namespace glyphmaze {

template <class T>
class ControlArray;

// A window as the core sees it: a caption, a client area in twips and its
// controls, each with its name, place and tab position. A form declares its
// layout once, when it is made; the platform's window builds its widgets from
// it. Controls come in the order they were placed, a later one in front of
// an earlier one where they overlap.
class Form {
 public:
  Form(std::string caption, int clientWidth, int clientHeight)
      : caption_(std::move(caption)), clientWidth_(clientWidth), clientHeight_(clientHeight) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Caption() const { return caption_; }
  // The window's title follows at its next mirroring.
  void SetCaption(std::string caption) {
    caption_ = std::move(caption);
    ++revision_;
  }
  int ClientWidth() const { return clientWidth_; }  // twips
  int ClientHeight() const { return clientHeight_; }
  const std::vector<Control*>& Controls() const { return controls_; }
  // The controls the Tab key visits, in order.
  const std::vector<Control*>& TabOrder() const { return tabOrder_; }
  int TabIndex(const Control& control) const;  // -1: not a tab stop
  // Moves control to position index of the tab order; the controls from
  // there on move one place back.
  void SetTabIndex(Control& control, int index);

  // The form closes its window: the window closes at its next mirroring.
  void Unload() {
    unloaded_ = true;
    ++revision_;
  }
  bool Unloaded() const { return unloaded_; }
  unsigned Revision() const { return revision_; }

  // The window became the active one.
  std::function<void()> OnActivate;
  // The player pressed the window's close control. Unset, the window closes;
  // set, it closes only if the handler unloaded the form.
  std::function<void()> OnCloseRequest;

 protected:
  // Declares a control of the form. An empty accessible name stays as the
  // control has it. tabIndex -1: not a tab stop; the tab stops are visited
  // in the order of their tabIndex, whatever order they are placed in.
  void Place(Control& control, std::string name, Bounds bounds, int tabIndex = -1, std::string accessibleName = {});
  // A control made at run time, placed like the others.
  void PlaceElement(Control& control, std::string name, int index);
  // The design element of a control array, placed like a control of its own.
  template <class T>
  T& PlaceDesign(ControlArray<T>& array, T element, const std::string& name, Bounds bounds, int tabIndex = -1,
                 const std::string& accessibleName = {}) {
    T& placed = array.Design(std::move(element));
    Place(placed, name, bounds, tabIndex, accessibleName);
    placed.index_ = array.LBound();
    return placed;
  }

 private:
  std::string caption_;
  int clientWidth_;
  int clientHeight_;
  std::vector<Control*> controls_;
  std::vector<Control*> tabOrder_;
  std::map<const Control*, int> declaredTab_;
  bool unloaded_ = false;
  unsigned revision_ = 0;
};

// A control array: elements share a name and are told apart by their index.
// The lowest element is part of the window's design; Load makes another as
// a copy of it (its place, size and settings, but not its event handlers),
// which the window shows once it is made visible.
template <class T>
class ControlArray {
 public:
  explicit ControlArray(int firstIndex = 1) : first_(firstIndex) {}
  T& operator[](int index) { return *elements_.at(index); }
  const T& operator[](int index) const { return *elements_.at(index); }
  int LBound() const { return first_; }
  int UBound() const { return elements_.empty() ? first_ - 1 : elements_.rbegin()->first; }
  int Count() const { return static_cast<int>(elements_.size()); }

  // The design element; made once, by the form's layout.
  T& Design(T element) { return Put(first_, std::move(element)); }
  // A new element at index (above every element so far), a copy of the
  // lowest one, not visible.
  T& Load(int index) {
    T copy = CopyOfDesign(*elements_.at(first_));
    copy.SetVisible(false);
    return Put(index, std::move(copy));
  }

 private:
  // The copy's handlers would run the design element's; the form sets the
  // new element's own.
  static T CopyOfDesign(T copy) {
    if constexpr (requires { copy.OnKeyDown; }) copy.OnKeyDown = nullptr;
    if constexpr (requires { copy.OnKeyPress; }) copy.OnKeyPress = nullptr;
    if constexpr (requires { copy.OnChange; }) copy.OnChange = nullptr;
    if constexpr (requires { copy.OnClick; }) copy.OnClick = nullptr;
    return copy;
  }
  T& Put(int index, T element) {
    auto [at, added] = elements_.emplace(index, std::make_unique<T>(std::move(element)));
    return *at->second;
  }
  int first_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace glyphmaze
