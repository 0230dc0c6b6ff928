/*
 * Turns the entries of a template into scene objects on the panel, one kind of object per entry.
 * Most kinds create their object first and then hand it to Place, which applies the shared keys in
 * a fixed order. Repeated images do without Place, because each copy has measures of its own. A
 * container arranges its items only after Place, when its own size is final. Objects go onto the
 * panel as soon as they are made, so a fault thrown later leaves them there.
 */
#include "app/questions/hints/HintBuilder.h"

#include <nlohmann/json.hpp>

#include "app/questions/hints/rules/HintGeometry.h"
#include "app/questions/hints/rules/TemplateEntry.h"
#include "engine/scene/PictureRaster.h"

namespace brenzo {
namespace {

using namespace TemplateValue;
using Creator = BrenzoVisualHintCreator;

constexpr QPointF kBottomMiddle{0.5, 0};
constexpr QPointF kLeftMiddle{0, 0.5};

// Changes only the sides that the entry names. An imposed size replaces the entry's measures,
// which are then not even evaluated: with a panel 300 wide, a "width" of 50 still gives 300.
void Resize(const Node& object, const TemplateEntry& entry, std::optional<QSizeF> imposed = {}) {
  QSizeF size = object.Size();
  if (entry.Has("width")) size.setWidth(imposed ? imposed->width() : entry.Measure("width"));
  if (entry.Has("height")) size.setHeight(imposed ? imposed->height() : entry.Measure("height"));
  object.SetSize(size);
}

void Mirror(const Node& object, const TemplateEntry& entry) {
  object.SetScale(entry.Flag("flip") ? -1 : 1, entry.Flag("flipv") ? -1 : 1);
}

void Turn(const Node& object, const TemplateEntry& entry) {
  if (!entry.Has("rotate")) return;
  // The pivot moves so that the object turns about its foot; text keeps the pivot it has.
  if (!entry.Has("text")) object.SetPivot(kBottomMiddle);
  object.SetRotation(entry.Measure("rotate"));
}

// Makes the object a window on its picture, which keeps its size and stays at one edge.
void Mask(const Node& object, QPointF edge, QSizeF fraction) {
  // Read before the object shrinks: the picture needs the full size, or the window would show all
  // of it squeezed instead of a part.
  const QSizeF size = object.Size();
  const Node picture = object.Child(0);
  if (picture.Name() == "Image") {
    object.Set("masked", true);
    picture.SetSize(size);
    // The same point as anchor and pivot, with a zero position, keeps the picture flush with that
    // edge while the window around it gets smaller.
    picture.SetAnchor(edge);
    picture.SetPivot(edge);
    picture.SetPosition({});
  }
  object.SetClipping(true);
  // One unit is added to both sides, also to the one that is not cut: 200 by 100 with a fraction
  // of 0.25 by 1 becomes 51 by 101.
  object.SetSize({size.width() * fraction.width() + 1, size.height() * fraction.height() + 1});
}

HintImage NewImage(const Node& panel, const TemplateEntry& entry) {
  const auto image = HintImage::CreateIn(panel);
  if (entry.Has("image")) Creator::SetImageSprite(entry.Word("image"), image.Image());
  // An image that is given no size, such as a mirror line, is as large as fits the panel in its own proportions.
  if (entry.Has("width") || entry.Has("height")) image.Image().SetFill(Picture::Fill::Stretch);
  return image;
}

}  // namespace

void HintBuilder::Build(const TemplateEntry& entry) {
  switch (entry.Kind()) {
    case HintKind::Pie:
      return BuildPie(entry);
    case HintKind::Container:
      return BuildContainer(entry);
    case HintKind::Text:
      return BuildText(entry);
    case HintKind::RepeatedImages:
      return BuildRepeatedImages(entry);
    case HintKind::Grid:
      return BuildGrid(entry);
    case HintKind::Image:
      return BuildImage(entry);
  }
}

Node HintBuilder::Instantiate(const QString& objectTemplate, const Node& parent) {
  const Node object = Node::Load("app/questions/hints/objects/" + objectTemplate + ".qml", parent);
  object.SetPosition({});
  return object;
}

void HintBuilder::Place(const Node& object, const TemplateEntry& entry) const {
  object.SetName(entry.Word("name"));
  Resize(object, entry, _setting.math ? std::optional(_setting.panel.Size()) : std::nullopt);
  if (const auto position = entry.Position()) object.SetPosition(*position);
  Mirror(object, entry);
  // Masks take their share of the size that Resize has just set, so they must follow it. "mask"
  // cuts the width and keeps the left edge, "maskv" cuts the height and keeps the bottom.
  if (entry.Has("mask")) Mask(object, kLeftMiddle, {entry.Measure("mask"), 1});
  if (entry.Has("maskv")) Mask(object, kBottomMiddle, {1, entry.Measure("maskv")});
  Turn(object, entry);
}

void HintBuilder::BuildPie(const TemplateEntry& entry) {
  constexpr float kFullCircle = 360;
  // Read before the pie is loaded, so that a faulty angle leaves no pie behind. An angle of 90
  // gives slices of 90 and 270.
  const float angle = entry.FilledAngle();
  const Node pie = Instantiate("PieChart", _setting.panel);
  pie.Set("slices", QVariantList{angle, kFullCircle - angle});
  Place(pie, entry);
}

void HintBuilder::BuildText(const TemplateEntry& entry) {
  const QString text = entry.Caption("text");
  const auto label = Instantiate("HintText", _setting.panel).As<Label>();
  label.SetText(text);
  // A size below 1 counts as none, and the label then keeps the font settings of its template.
  if (const int size = entry.Has("size") ? ToInteger(entry.Value("size")) : 0; size >= 1) {
    label.SetFontSize(size);
    label.SetBestFit(false);
  }
  const QString alignment = entry.Word("txalign");
  if (alignment == "left") label.SetAlignment(Qt::AlignLeft);
  if (alignment == "right") label.SetAlignment(Qt::AlignRight);
  Place(label, entry);
}

void HintBuilder::BuildImage(const TemplateEntry& entry) {
  const HintImage image = NewImage(_setting.panel, entry);
  // Replaces the fill that NewImage chose, whether or not the entry has a size.
  if (entry.Has("image") && entry.Flag("sliced")) image.Image().SetFill(Picture::Fill::Sliced);
  Place(image, entry);
}

void HintBuilder::BuildRepeatedImages(const TemplateEntry& entry) {
  for (int index = 0, count = entry.Count(); index < count; ++index) {
    // This copy of the entry knows its index, so measures that refer to "index" differ from image
    // to image: an x of 10 plus 40 times the index gives 10, 50, 90. The name, picture and flips
    // come from the shared entry.
    const TemplateEntry one = entry.WithIndex(index);
    const HintImage image = NewImage(_setting.panel, entry);
    image.SetName(entry.Word("name"));
    Resize(image, one);
    // With only one of the two keys the image stays in the middle of the panel, where CreateIn put
    // it.
    if (entry.Has("x") && entry.Has("y")) image.SetPosition({one.Measure("x"), one.Measure("y")});
    Mirror(image, entry);
    Turn(image, one);
  }
}

void HintBuilder::BuildContainer(const TemplateEntry& entry) {
  const TemplateEntry contents = entry.Nested(entry.Raw("contents"));
  const Qt::Orientation axis = Creator::GetContainerAxis(contents.Word("alignment"));
  const bool downward = axis == Qt::Vertical;
  const auto container = CellLayout::CreateIn(_setting.panel);

  int slots = 0;
  QSizeF cell;
  for (const JsonValue& table : AsList(contents.Raw("objects"))) {
    const TemplateEntry item = entry.Nested(table);
    const QString sprite = Creator::GetSprite(item.Word("image"));
    if (item.Has("image") && sprite.isEmpty()) throw TemplateError("There is no sprite \"" + item.Word("image") + '"');
    const int count = item.Count();
    for (int i = 0; i < count; ++i) AddItem(container, item, sprite).SetName(item.Word("name"));
    // "max" reserves room: three items with a "max" of 5 count as five slots for the cell size,
    // though only three are made.
    slots += std::max(count, item.Has("max") ? ToCount(item.Value("max")) : 0);

    // An item without a picture, such as a text, counts as square.
    const QSizeF picture = sprite.isEmpty() ? QSizeF(1, 1) : NaturalSizeOf({.source = sprite});
    // The extent across the axis for each unit along it: a picture of 100 by 50 gives 2 in a
    // downward container and 0.5 in a sideways one.
    const double aspect = downward ? picture.width() / picture.height() : picture.height() / picture.width();
    std::optional<float> breadth;
    if (!entry.Flag("square")) breadth = entry.Measure(downward ? "width" : "height");
    // Computed anew for each table, and the last result holds for all items: it knows the sum of
    // all slots, and takes its proportions from the last table's picture.
    cell = HintGeometry::ContainerCell(axis, entry.Measure(downward ? "height" : "width"), slots,
                                       static_cast<float>(aspect), breadth);
  }
  // GetCellHeight reads this back by name, so later entries can size themselves by this container.
  container.SetCellSize(cell);
  Place(container, entry);

  const Qt::Alignment alignment = Creator::GetContainerAlignment(contents.Word("alignment"));
  const std::vector<Node> items = container.Children();
  for (int i = 0, count = static_cast<int>(items.size()); i < count; ++i) {
    items[i].SetSize(cell);
    // HintImage::CreateIn anchors a picture at the bottom edge, but the positions set here are
    // meant from the container's centre.
    items[i].SetAnchor(Node::kCentre);
    items[i].SetPosition(HintGeometry::ContainerItemCentre(container.Size(), cell, axis, alignment, i, count));
  }
}

Node HintBuilder::AddItem(const Node& container, const TemplateEntry& item, const QString& sprite) {
  if (item.Has("text")) {
    const auto label = Instantiate("HintText", container).As<Label>();
    label.SetText(item.Caption("text"));
    return label;
  }
  const auto image = HintImage::CreateIn(container);
  image.Image().SetSource(sprite);
  // A hidden picture's item stays a child of the container and so still takes up its place in the
  // row.
  image.Image().SetVisible(!item.Flag("hide"));
  return image;
}

}  // namespace brenzo
