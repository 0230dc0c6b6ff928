#pragma once

// The current child's place in the course of 20 levels, kept in the preferences for the parents' area.
namespace brenzo::CourseProgress {

// 0 for a level that the course does not have.
int TotalquestionCountForProgrammingLevel(int level);

// Notes how much of the level the child has seen. True when that completes the course.
bool RecordResult();
void UpdateLevelsOnCancel();
// Stores the next level once no question of this one is left.
void ShowLevelProgression(int questionsForNextLevel, int level);

}  // namespace brenzo::CourseProgress
