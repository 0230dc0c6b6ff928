/*
 * Loads movements by name from one JSON resource and samples them. Named fills a list of keys for
 * each channel, PoseAt turns progress into a full pose, and ComingFrom mixes such a pose with an
 * earlier one.
 */
#include "app/home/mascots/MascotClip.h"

#include <algorithm>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/core/PerRun.h"
#include "engine/storage/Resources.h"

namespace brenzo {
namespace {

// A missing or unreadable file gives an empty object, so Named then finds no clip at all.
struct ClipFile {
  QJsonObject clips = QJsonDocument::fromJson(Resources::ReadText("Mascots/clips").value_or("").toUtf8()).object();
};

// Eases from each key to the next.
double ValueAt(const std::vector<double>& keys, double progress) {
  if (keys.empty()) return 0;
  const size_t last = keys.size() - 1;
  const double place = progress * static_cast<double>(last);
  const auto before = static_cast<size_t>(place);
  const double share = place - static_cast<double>(before);
  // Keys are evenly spaced. With 0, 10, 4 and progress 0.125, place is 0.25 and the eased share
  // 0.15625, giving 1.5625. At progress 1 there is no next key, so the last one stands in for it.
  return std::lerp(keys[before], keys[std::min(before + 1, last)], share * share * (3 - 2 * share));
}

QString PartAt(const QStringList& parts, double progress, const QString& usual) {
  if (parts.isEmpty()) return usual;
  // Each part gets an equal stretch: of three, progress 0.5 picks index 1. Progress 1 gives index
  // 3, past the end, hence the fallback.
  return parts.value(static_cast<qsizetype>(progress * static_cast<double>(parts.size())), parts.last());
}

}  // namespace

MascotPose MascotPose::ComingFrom(const MascotPose& from, double share) const {
  MascotPose pose = *this;
  // Only the numbers are mixed; eyes and mouth are this pose's from the start.
  for (size_t i = 0; i < values.size(); ++i) pose.values[i] = std::lerp(from.values[i], values[i], share);
  return pose;
}

std::optional<MascotClip> MascotClip::Named(const QString& name) {
  const QJsonValue json = PerRun<ClipFile>().clips.value(name);
  if (!json.isObject()) return std::nullopt;
  MascotClip clip;
  clip.seconds = json["seconds"].toDouble();
  clip.eyes = json["eyes"].toVariant().toStringList();
  clip.mouth = json["mouth"].toVariant().toStringList();
  for (size_t i = 0; i < clip.keys.size(); ++i) {
    // A channel that the file leaves out gets no keys and so stays at 0.
    for (const auto key : json[MascotPose::kChannels[i]].toArray()) clip.keys[i].push_back(key.toDouble());
  }
  return clip;
}

MascotPose MascotClip::PoseAt(double progress) const {
  progress = std::clamp(progress, 0.0, 1.0);
  MascotPose pose;
  for (size_t i = 0; i < keys.size(); ++i) pose.values[i] = ValueAt(keys[i], progress);
  pose.eyes = PartAt(eyes, progress, pose.eyes);
  pose.mouth = PartAt(mouth, progress, pose.mouth);
  return pose;
}

}  // namespace brenzo
