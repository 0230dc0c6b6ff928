#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QStringList>

namespace brenzo {

// How a mascot stands at one moment. All zero is at rest.
struct MascotPose {
  static constexpr std::array kChannels{"x",       "lift",     "stretch", "body",     "head",
                                        "armLeft", "armRight", "legLeft", "legRight", "tail"};

  std::array<double, kChannels.size()> values{};
  QString eyes = "open";
  QString mouth = "smile";

  // This pose, but only `share` of the way there from another.
  MascotPose ComingFrom(const MascotPose& from, double share) const;
};

// One movement, which fits every mascot. assets/README.md describes the file that they come from.
struct MascotClip {
  static std::optional<MascotClip> Named(const QString& name);

  // `progress` runs from 0 to 1.
  MascotPose PoseAt(double progress) const;

  double seconds = 0;
  std::array<std::vector<double>, MascotPose::kChannels.size()> keys;
  QStringList eyes;
  QStringList mouth;
};

}  // namespace brenzo
