#pragma once

#include <string>

#include "local-backend/api/Services.h"

namespace brenzo::backend {

// Where a child stands in a subject: the subtopic last moved to, while that belongs to the child's grade; otherwise
// the start of the grade's course, or of the child's coding level.
const Subtopic& PlaceOf(Services& services, const Player& player, const std::string& subject);

// Throws a Refusal for a subtopic outside the child's courses.
void MoveTo(Services& services, Player player, const std::string& subtopicId);

}  // namespace brenzo::backend
