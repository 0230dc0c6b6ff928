#pragma once

#include <QAbstractListModel>

namespace brenzo {

// The faces of the program's lines, as the list's model. A change makes and drops only the lines that it adds or
// removes, so an edit costs one line and not the whole list.
class LineFaces : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void Show(const QVariantList& faces);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QVariantList _faces;
};

}  // namespace brenzo
