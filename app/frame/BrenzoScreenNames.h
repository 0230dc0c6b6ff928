/*
 * Gives the app's screens fixed text names for analytics, one constant per screen. Each value
 * repeats the name of its constant, but only the value is sent, so renaming a constant is harmless
 * while its text stays the same. Callers should use the constants rather than write the text
 * again, so that the compiler catches a mistyped name. The constants are `inline`, so every source
 * file that includes them shares one object for each.
 */
#pragma once

// What analytics sends as "previous_screen". Its reports rely on these spellings.
namespace brenzo::BrenzoScreenNames {

// The value that `BrenzoSetupController` sets in its constructor, so it stands for the time before
// any screen has been left.
inline constexpr char AppLaunched[] = "AppLaunched";
inline constexpr char LocalSplashScreen[] = "LocalSplashScreen";
inline constexpr char DownloadedSplashScreen[] = "DownloadedSplashScreen";
inline constexpr char GameForceUpdateScreen[] = "GameForceUpdateScreen";
inline constexpr char GetStartedScreen[] = "GetStartedScreen";
inline constexpr char SelectGradeScreen[] = "SelectGradeScreen";
inline constexpr char SelectSubjectScreen[] = "SelectSubjectScreen";
inline constexpr char SelectInterestScreen[] = "SelectInterestScreen";
inline constexpr char EnterEmailScreen[] = "EnterEmailScreen";
inline constexpr char HomeScreen[] = "HomeScreen";
inline constexpr char FaqScreen[] = "FaqScreen";
inline constexpr char MathLabScreen[] = "MathLabScreen";
inline constexpr char LoginScreen[] = "LoginScreen";
inline constexpr char ForgotPasswordScreen[] = "ForgotPasswordScreen";
inline constexpr char TermsConditionScreen[] = "TermsConditionScreen";
inline constexpr char AvatarScreen[] = "AvatarScreen";
inline constexpr char GrownUpScreen[] = "GrownUpScreen";
// The two permission pop-ups have separate values, so reports can tell them apart. Like
// `AppLaunched`, they do not contain "Screen", so a filter on that word misses them.
inline constexpr char AndroidNativePermissionPopUp[] = "AndroidNativePermissionPopUp";
inline constexpr char BrenzoAndroidPermissionPopUp[] = "BrenzoAndroidPermissionPopUp";
inline constexpr char BrenzoAndroidermissionDontAskScreen[] = "BrenzoAndroidermissionDontAskScreen";
inline constexpr char GameUpdateWarningScreen[] = "GameUpdateWarningScreen";
inline constexpr char EditPlayerScreen[] = "EditPlayerScreen";
inline constexpr char AddPlayerScreen[] = "AddPlayerScreen";
inline constexpr char ParentChangePlayerScreen[] = "ParentChangePlayerScreen";
// Begins with the whole value of `HomeScreen`, so a report that matches by prefix instead of the
// full text would count both together.
inline constexpr char HomeScreenParent[] = "HomeScreenParent";
inline constexpr char ParentalControlScreen[] = "ParentalControlScreen";
inline constexpr char In_GameScreen[] = "In_GameScreen";
inline constexpr char Compulsory_GameUnlockScreen[] = "Compulsory_GameUnlockScreen";
inline constexpr char Revive_GameUnlockScreen[] = "Revive_GameUnlockScreen";
inline constexpr char ShopGameScreen[] = "ShopGameScreen";
inline constexpr char BrenzoQuestionScreen[] = "BrenzoQuestionScreen";
inline constexpr char GiveUpReviveScreen[] = "GiveUpReviveScreen";
// The suffix is part of the value, so a filter on names that end in "Screen" passes over this one.
inline constexpr char CodingIncompleteScreen_reached[] = "CodingIncompleteScreen_reached";
inline constexpr char SignoutScreen[] = "SignoutScreen";
inline constexpr char SelectPlayerScreen[] = "SelectPlayerScreen";
inline constexpr char VideoContentScreen[] = "VideoContentScreen";
inline constexpr char RecommendationContentScreen[] = "RecommendationContentScreen";
inline constexpr char LearningScreen[] = "LearningScreen";
inline constexpr char PreschoolLetterLevelScreen[] = "PreschoolLetterLevelScreen";
inline constexpr char PreschoolNumberLevelScreen[] = "PreschoolNumberLevelScreen";
inline constexpr char PrechoolTracingScreen[] = "PrechoolTracingScreen";
inline constexpr char LoginVIAOTPScreen[] = "LoginVIAOTPScreen";
inline constexpr char EnterOTPScreen[] = "EnterOTPScreen";
inline constexpr char ChangePasswordScreen[] = "ChangePasswordScreen";

}  // namespace brenzo::BrenzoScreenNames
