/*
 * Holds the faces that the list shows and brings them up to date with the smallest change it can
 * find. Show trims the equal lines at both ends of the common part, reports the rest as changed,
 * then adds or removes rows at the end. Qt needs each of these signals to match what happens to
 * _faces.
 */
#include "app/coding/board/LineFaces.h"

#include <algorithm>

namespace brenzo {
namespace {

constexpr int kFaceRole = Qt::UserRole;

}  // namespace

void LineFaces::Show(const QVariantList& faces) {
  // From A B C to A X C, first and last both end at 1 and one row changes. From A B C to B C, rows
  // 0 and 1 change and row 2 is removed.
  const qsizetype kept = std::min(_faces.size(), faces.size());
  qsizetype first = 0;
  while (first < kept && _faces[first] == faces[first]) ++first;
  qsizetype last = kept - 1;
  while (last >= first && _faces[last] == faces[last]) --last;
  // If the common part is equal, last ends below first and no change is reported.
  if (first <= last) {
    std::copy(faces.begin() + first, faces.begin() + last + 1, _faces.begin() + first);
    Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)), {kFaceRole});
  }
  if (faces.size() < _faces.size()) {
    beginRemoveRows({}, static_cast<int>(faces.size()), static_cast<int>(_faces.size() - 1));
    _faces.resize(faces.size());
    endRemoveRows();
  } else if (faces.size() > _faces.size()) {
    beginInsertRows({}, static_cast<int>(_faces.size()), static_cast<int>(faces.size() - 1));
    _faces.append(faces.mid(_faces.size()));
    endInsertRows();
  }
}

int LineFaces::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(_faces.size());
}

QVariant LineFaces::data(const QModelIndex& index, int role) const {
  if (role != kFaceRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  return _faces[index.row()];
}

QHash<int, QByteArray> LineFaces::roleNames() const { return {{kFaceRole, "face"}}; }

}  // namespace brenzo
