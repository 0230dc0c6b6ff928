#include "app/coding/board/CommandPanel.h"

#include <QQuickItem>

#include "app/coding/board/LineFaces.h"
#include "app/services/localisation/LocalisationHandler.h"

namespace brenzo {
namespace {

// What a CommandFace.qml shows. In the text style `argument` follows the command's name.
QVariantMap FaceOf(Command command, CommandStyle style, const QString& argument) {
  const QString name = Localise(LabelKeyOf(command));
  return {{"name", NameOf(command)},
          {"label", name + (style == CommandStyle::Text ? argument : "();")},
          {"showsLabel", style != CommandStyle::Picture},
          {"showsPicture", style != CommandStyle::Text}};
}

QString ArgumentOf(int count) { return QString("(%1);").arg(count); }

}  // namespace

void CommandPanel::SetupCommandUI(CommandStyle style, CommandSet set) const {
  QVariantList faces;
  for (const Command command : CommandsOf(set))
    faces.append(FaceOf(command, style, set == CommandSet::Repeat ? "" : ArgumentOf(1)));
  Set("commands", faces);
  // As good as new, even for the same commands.
  for (const Command command : CommandsOf(set)) CommandButton(command).Set("lastCount", QString());
}

void CommandPanel::ShowProgram(const ProgramLines& lines, CommandStyle style, CommandSet set) const {
  auto* list = qobject_cast<LineFaces*>(Get("lines").value<QObject*>());
  if (!list) {
    // It goes with the panel.
    list = new LineFaces(Item());
    Set("lines", QVariant::fromValue<QObject*>(list));
  }
  // Only the text style can show a count.
  if (set == CommandSet::Repeat) style = CommandStyle::Text;
  QVariantList faces;
  for (const ProgramLine& line : lines) faces.append(FaceOf(line.command, style, ArgumentOf(line.count)));
  list->Show(faces);
}

void CommandPanel::ScrollToEnd() const {
  UpdateLayout();
  Find<ScrollArea>("ConsoleView/Scroll").SetNormalisedPosition({0, 0});
}

void CommandPanel::OpenIndexPanel(Command command) const { Set("asked", Localise(LabelKeyOf(command)) + "( ? );"); }

}  // namespace brenzo
