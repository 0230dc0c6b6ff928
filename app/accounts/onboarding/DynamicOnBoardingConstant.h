#pragma once

// The onboarding's page names, and the preferences in which it keeps each choice the moment it is made.
namespace brenzo::DynamicOnBoardingConstant {

inline constexpr char GETSTARTED[] = "GetStarted";
inline constexpr char PICKGRADE[] = "PickGrade";
inline constexpr char INTEREST[] = "Interest";
inline constexpr char SUBJECTS[] = "Subjects";
inline constexpr char SIGNUPEMAIL[] = "SignUpEmail";
inline constexpr char ENTERNAME[] = "EnterName";
// The type of the pages' sections among the server-driven texts.
inline constexpr char ONBOARDING[] = "Onboarding";

inline constexpr char SAVEDONBOARDINGPANEL[] = "SavedOnBoardingPanel";
inline constexpr char SelectedGrade[] = "SelectedGrade";
inline constexpr char SelectedGradeNum[] = "SelectedGradeNum";
inline constexpr char SelectedInterest[] = "SelectedInterest";
inline constexpr char SelectedSubject[] = "SelectedSubject";
inline constexpr char SelectedSubjectId[] = "SelectedSubjectId";
inline constexpr char SelectedAvatar[] = "SelectedAvatar";
inline constexpr char PlayersEmail[] = "PlayersEmail";
inline constexpr char EmailTerms[] = "EmailTerms";

}  // namespace brenzo::DynamicOnBoardingConstant
