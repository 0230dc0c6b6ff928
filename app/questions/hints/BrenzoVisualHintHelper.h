#pragma once

#include <QString>

// What a template can ask about the objects that it has built so far.
namespace brenzo::BrenzoVisualHintHelper {

// "GridCellW", "GridSpacing", "GridFirstPathX" or "GridFirstPathY" of the path grid; otherwise, and without one, 0.
float GetValueWithKeyword(const QString& input);

// Of the grid or container of that name. Throws TemplateError when there is none.
float GetCellHeight(const QString& name);

}  // namespace brenzo::BrenzoVisualHintHelper
