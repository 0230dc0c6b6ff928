/*
 * Sends the classroom requests as posts through Backend, even those that only fetch, with the
 * parameters in a JSON table. The paths are appended directly to GetBaseUrl(), which must
 * therefore end with its own separator. Each request is already running when its Future is
 * returned.
 */
#include "sdk/network/legacy/GoogleClassroomManager.h"

#include "sdk/core/JsonHelper.h"
#include "sdk/network/SetupManager.h"

namespace brenzo {

using JsonHelper::Table;

LegacyRequest GoogleClassroomManager::GetGoogleClassroomCourses(const QString& deviceId, const QString& userId) {
  return Backend::Post(SetupManager::GetBaseUrl() + "google/getcourses",
                       Table({{"deviceId", deviceId}, {"userId", userId}}));
}

LegacyRequest GoogleClassroomManager::GetGoogleClassroomStudents(const QString& deviceId, const QString& courseId,
                                                                 const QString& userId) {
  // Needs a course id besides the device and user ids that are enough for listing courses.
  return Backend::Post(SetupManager::GetBaseUrl() + "google/getstudents",
                       Table({{"deviceId", deviceId}, {"userId", userId}, {"courseId", courseId}}));
}

LegacyRequest GoogleClassroomManager::GetGoogleClassroomStudentStats(const QString& studentId) {
  // The student's id goes out under the key "playerId", and no device or user id is sent.
  return Backend::Post(SetupManager::GetBaseUrl() + "google/getstat", Table({{"playerId", studentId}}));
}

LegacyRequest GoogleClassroomManager::MakeGoogleClassroomAnnouncement(const QString& deviceId, const QString& courseId,
                                                                      const QString& title, const QString& text,
                                                                      const QString& userId) {
  // "Title" and "Text" begin with a capital, unlike the other keys; JSON keys are case-sensitive,
  // so the spelling matters.
  return Backend::Post(
      SetupManager::GetBaseUrl() + "google/makeannouncement",
      Table({{"deviceId", deviceId}, {"userId", userId}, {"courseId", courseId}, {"Title", title}, {"Text", text}}));
}

}  // namespace brenzo
