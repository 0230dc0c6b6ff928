#pragma once

#include "sdk/network/AManager.h"
#include "sdk/network/legacy/Backend.h"

namespace brenzo {

// The builder for a teacher's courses and students.
struct GoogleClassroomManager : AManager<GoogleClassroomManager> {
  static LegacyRequest GetGoogleClassroomCourses(const QString& deviceId, const QString& userId);
  static LegacyRequest GetGoogleClassroomStudents(const QString& deviceId, const QString& courseId,
                                                  const QString& userId);
  static LegacyRequest GetGoogleClassroomStudentStats(const QString& studentId);
  static LegacyRequest MakeGoogleClassroomAnnouncement(const QString& deviceId, const QString& courseId,
                                                       const QString& title, const QString& text,
                                                       const QString& userId);
};

}  // namespace brenzo
