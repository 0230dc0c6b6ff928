#pragma once

#include <vector>

#include <QQuickItem>

#include "tests/support/driver/Driver.h"

// What a person would see of a scene, and what their finger would meet.
namespace brenzo::SceneProbe {

std::vector<ControlInfo> VisibleControls(QQuickItem* root);
// The controls that a path fits. Those that it fits with no name left out hide the others.
std::vector<ControlInfo> Matching(const std::vector<ControlInfo>& controls, const QString& path);
// The texts of the visible labels and fields in an item, front last.
QStringList VisibleTexts(const QQuickItem* item);
// Those labels and fields, each with its text and where it lies in the window.
std::vector<ControlInfo> VisibleLabels(QQuickItem* item);
// The topmost item at a point of the window that is `target` or would take a press.
QQuickItem* ItemUnderPointer(QQuickItem* root, QPointF windowPoint, const QQuickItem* target);
QString PathOf(const QQuickItem* item);

}  // namespace brenzo::SceneProbe
