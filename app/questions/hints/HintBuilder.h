#pragma once

#include "app/questions/hints/BrenzoVisualHintCreator.h"
#include "app/questions/hints/HintObjects.h"

namespace brenzo {

class TemplateEntry;

// Makes the scene objects of a template's entries, for one build. A fault throws TemplateError.
class HintBuilder {
 public:
  // Where and for whom the picture is drawn.
  struct Setting {
    Node panel;
    bool portrait = true;
    bool math = true;
  };

  HintBuilder(Setting setting, const Question& question, BuiltGrids& grids)
      : _setting(std::move(setting)), _question(question), _grids(grids) {}

  void Build(const TemplateEntry& entry);

 private:
  void BuildPie(const TemplateEntry& entry);
  void BuildText(const TemplateEntry& entry);
  void BuildImage(const TemplateEntry& entry);
  void BuildRepeatedImages(const TemplateEntry& entry);
  void BuildContainer(const TemplateEntry& entry);
  void BuildGrid(const TemplateEntry& entry);

  // Loads one of the templates in objects/ into the middle of `parent`.
  static Node Instantiate(const QString& objectTemplate, const Node& parent);
  static Node AddItem(const Node& container, const TemplateEntry& item, const QString& sprite);
  // Applies the keys that all kinds but repeated images share.
  void Place(const Node& object, const TemplateEntry& entry) const;

  Setting _setting;
  const Question& _question;
  BuiltGrids& _grids;
};

}  // namespace brenzo
