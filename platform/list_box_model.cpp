/*
 * Serves views the rows of a private copy of the list box's items, which Reload brings up to date.
 */
#include "platform/list_box_model.h"

namespace glyphmaze::platform {

ListBoxModel::ListBoxModel(const ListBox& box, QObject* parent) : QAbstractListModel(parent), box_(box) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is itself a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
    return {};
  }
  return QString::fromStdString(shown_[static_cast<std::size_t>(index.row())]);
}

void ListBoxModel::Reload() {
  // A reset costs a view its selection and current row, so equal items must not cause one.
  if (shown_ == box_.Items()) return;
  beginResetModel();
  shown_ = box_.Items();
  endResetModel();
}

}  // namespace glyphmaze::platform
