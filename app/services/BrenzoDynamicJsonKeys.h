/*
 * Gives compile-time names to the keys under which texts and settings arrive. Apart from the two
 * section names, each constant's text equals its own name, so one search finds both the code and
 * the data. Those full keys have three parts joined by underscores: a type, a subtype and a name.
 * Odd capitals, as in "loggedIntext", belong to the key and must stay.
 */
#pragma once

// Keys of the server-driven texts and settings.
namespace brenzo::BrenzoDynamicJsonKeys {

// Sections.
inline constexpr char Generic_Type[] = "Generic";
// A type and a subtype form the start of a full key: "Generic" and "Rating" open
// Generic_Rating_Body.
inline constexpr char Rating_Subtype[] = "Rating";

// Onboarding.
inline constexpr char Onboarding_Settings_OnboardingCollections[] = "Onboarding_Settings_OnboardingCollections";
inline constexpr char Onboarding_Purchase_KEY_ALREADY[] = "Onboarding_Purchase_KEY_ALREADY";
inline constexpr char Onboarding_Purchase_KEY_LOGIN[] = "Onboarding_Purchase_KEY_LOGIN";
inline constexpr char Onboarding_Purchase_OtpSent[] = "Onboarding_Purchase_OtpSent";

// Home and learning.
inline constexpr char Generic_Account_loggedIntext[] = "Generic_Account_loggedIntext";
inline constexpr char Learning_Ingame_KEY_MULTIQUESTION[] = "Learning_Ingame_KEY_MULTIQUESTION";
inline constexpr char Generic_Generic_ExtraCoins[] = "Generic_Generic_ExtraCoins";
inline constexpr char PreSchool_MainMenu_Intro[] = "PreSchool_MainMenu_Intro";

// The rating prompt.
inline constexpr char Generic_Rating_Body[] = "Generic_Rating_Body";
inline constexpr char Generic_Rating_Header[] = "Generic_Rating_Header";
// The two button texts have the subtype Generic, unlike the header and the body, so looking only
// at keys that start with "Generic_Rating_" misses them.
inline constexpr char Generic_Generic_KEY_RATE[] = "Generic_Generic_KEY_RATE";
inline constexpr char Generic_Generic_KEY_LATER[] = "Generic_Generic_KEY_LATER";
inline constexpr char Generic_Rating_minsession[] = "Generic_Rating_minsession";
inline constexpr char Generic_Rating_cooldown[] = "Generic_Rating_cooldown";

// Grid colours of the maths panel: HTML colours without "#".
inline constexpr char Grid_Math_DarkColor[] = "Grid_Math_DarkColor";
// BrenzoDynamicColor::GetColor reads this form. It would turn a value with "#" into transparent
// black, so the cells would vanish instead of showing a wrong colour.
inline constexpr char Grid_Math_LightColor[] = "Grid_Math_LightColor";
inline constexpr char Grid_Math_HighlightColor[] = "Grid_Math_HighlightColor";
inline constexpr char Grid_Math_AnswerCorrectColor[] = "Grid_Math_AnswerCorrectColor";
inline constexpr char Grid_Math_AnswerWrongColor[] = "Grid_Math_AnswerWrongColor";

// The version check.
inline constexpr char Generic_Generic_KEY_FORCE_UPDATE_HEADER[] = "Generic_Generic_KEY_FORCE_UPDATE_HEADER";
inline constexpr char Generic_Generic_KEY_FORCE_UPDATE_MSG[] = "Generic_Generic_KEY_FORCE_UPDATE_MSG";
inline constexpr char Generic_Generic_KEY_UPDATE_BTN[] = "Generic_Generic_KEY_UPDATE_BTN";
// The forced and the recommended update have a header and a message each, so a change of wording
// in one leaves the other as it was.
inline constexpr char Generic_Generic_KEY_WARN_UPDATE_HEADER[] = "Generic_Generic_KEY_WARN_UPDATE_HEADER";
inline constexpr char Generic_Generic_KEY_WARN_UPDATE_MSG[] = "Generic_Generic_KEY_WARN_UPDATE_MSG";
inline constexpr char Generic_Generic_KEY_CANCEL[] = "Generic_Generic_KEY_CANCEL";

// The storage permission.
inline constexpr char Generic_Generic_AndroidPermissionsHeader[] = "Generic_Generic_AndroidPermissionsHeader";
inline constexpr char Generic_Generic_AndroidPermissionsBody[] = "Generic_Generic_AndroidPermissionsBody";
// The texts for a denied permission are separate from those of the request above.
inline constexpr char Generic_Generic_AndroidPermissionsDeniedHeader[] =
    "Generic_Generic_AndroidPermissionsDeniedHeader";
inline constexpr char Generic_Generic_AndroidPermissionsDeniedBody[] = "Generic_Generic_AndroidPermissionsDeniedBody";

// Buttons.
inline constexpr char Generic_Generic_KEY_OK[] = "Generic_Generic_KEY_OK";

}  // namespace brenzo::BrenzoDynamicJsonKeys
