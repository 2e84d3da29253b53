#pragma once

#include <string>
#include <vector>

#include <QAbstractListModel>

#include "controls/controls.h"

namespace glyphmaze::platform {

// A list box's items as a view's model. A view asks only for the rows it
// shows, so a list of thousands of games costs no more to show than a short
// one. The rows are those of the last Reload, whatever the list box holds
// meanwhile.
class ListBoxModel final : public QAbstractListModel {
 public:
  ListBoxModel(const ListBox& box, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Takes the list box's items; resets the views only when they differ.
  void Reload();

 private:
  const ListBox& box_;
  std::vector<std::string> shown_;
};

}  // namespace glyphmaze::platform
