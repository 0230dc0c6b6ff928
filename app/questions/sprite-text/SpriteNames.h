/*
 * Fixes the strings that link a question's text to the sprites drawn for it. A constant matters
 * twice: as the name inside a sprite tag, which SpriteAsset::Find compares character by character,
 * and as the token in a text, or part of it. The arrays at the end group the names by how their
 * tokens are formed, so a new constant belongs to no group until it is also entered in one.
 * Changing a string here without the asset that carries it leaves a blank in the text, since a
 * sprite that its asset lacks is laid out as one.
 */
#pragma once

// The names that question texts and the sprite assets agree on.
namespace brenzo::SpriteNames {

constexpr char SPRITE_ASSET_PATH[] = "Brenzo/";
// The name of an asset, not of a sprite, unlike the constants below. A tag that names it counts as
// markup only if an asset of this name is loaded. In that case a sprite name that the asset lacks
// gives a blank one font size wide and high; without the asset, the tag itself would be shown.
constexpr char DEFAULT_SPRITE_ASSET[] = "EMPTYsmall";

// These five are bare sprite names; the "money" in front belongs to the token alone. So "moneyTEN"
// in a text leads to a tag with the name "TEN", and with X at 3, "XmoneyTEN" stands for three of
// them.
constexpr char THOUSAND_SPRITE[] = "THOUSAND";
constexpr char HUNDRED_SPRITE[] = "HUNDRED";
constexpr char TEN_SPRITE[] = "TEN";
constexpr char ONE_SPRITE[] = "ONE";
constexpr char DECIMAL_SPRITE[] = "DECIMAL";
// From here on, the name in the asset and the token in the text are the same string, so renaming
// one of these constants changes what question texts have to say.
constexpr char EMPTY_SMALL_SPRITE[] = "BLANKsmall";
constexpr char EMPTY_MEDIUM_SPRITE[] = "BLANKmedium";
constexpr char CROSSOUT_SMALL_SPRITE[] = "CROSSOUTsmall";
constexpr char CROSSOUT_MEDIUM_SPRITE[] = "CROSSOUTmedium";
// None of the graph names is the beginning of another, so their order in the list does not matter.
// A new name that begins with an existing one has to come before it there.
constexpr char GRAPH_EMPTY[] = "graphBlank";
constexpr char GRAPH_EMPTY_MID[] = "graphMid";
constexpr char GRAPH_ONE[] = "graphOne";
constexpr char GRAPH_TWO[] = "graphTwo";
constexpr char GRAPH_THREE[] = "graphThree";
constexpr char AREA_SPRITE[] = "iconArea";
constexpr char PERIMETER_SPRITE[] = "iconPerimeter";
constexpr char EAT_SPRITE[] = "iconEat";
constexpr char NUMBER_SPRITE[] = "iconNumber";
constexpr char CORNER_SPRITE[] = "iconCorner";
constexpr char PARALLEL_SPRITE[] = "iconParallel";
constexpr char ALIKE_SPRITE[] = "iconAlike";
constexpr char PATTERN_SPRITE[] = "iconPattern";
constexpr char SYMMETRY_SPRITE[] = "iconSymmetry";
constexpr char ANIMAL_SPRITE[] = "iconAnimal";
constexpr char SHAPE_SPRITE[] = "iconShape";
constexpr char RIGHT_ANGLE_SPRITE[] = "iconRightAngle";
constexpr char ACUTE_ANGLE_SPRITE[] = "iconAcuteAngle";
constexpr char OBTUSE_ANGLE_SPRITE[] = "iconObtuseAngle";
constexpr char TAP_SPRITE[] = "iconTap";
constexpr char MOST_SPRITE[] = "iconMost";
constexpr char ROUNDING_SPRITE[] = "iconRounding";
constexpr char LEAST_SPRITE[] = "iconLeast";
constexpr char NOT_EQUAL_SPRITE[] = "iconNotEqual";
// Case counts in these names, as it does in the lookup: "CROCless" is found, "crocless" is not.
constexpr char CROC_LESS_SPRITE[] = "CROCless";
constexpr char CROC_HIGHER_SPRITE[] = "CROChigher";
constexpr char TRUE_SPRITE[] = "TRUE";
constexpr char FALSE_SPRITE[] = "FALSE";
// Both hands begin with "analogClock". If that shorter name were replaced first,
// "analogClockHandBig" would turn into a clock followed by the stray word "HandBig".
constexpr char BIG_CLOCKHAND_SPRITE[] = "analogClockHandBig";
constexpr char SMALL_CLOCKHAND_SPRITE[] = "analogClockHandSmall";
constexpr char ANALOG_CLOCK_SPRITE[] = "analogClock";

// Their token is "money" and the name, and a variable's letter in front repeats them.
constexpr const char* kMoneySprites[] = {THOUSAND_SPRITE, HUNDRED_SPRITE, TEN_SPRITE, ONE_SPRITE, DECIMAL_SPRITE};

// Their token is their name. The clock comes after its hands, whose names begin with its own.
constexpr const char* kPlainSprites[] = {EMPTY_SMALL_SPRITE,
                                         EMPTY_MEDIUM_SPRITE,
                                         CROSSOUT_SMALL_SPRITE,
                                         CROSSOUT_MEDIUM_SPRITE,
                                         GRAPH_EMPTY,
                                         GRAPH_EMPTY_MID,
                                         GRAPH_ONE,
                                         GRAPH_TWO,
                                         GRAPH_THREE,
                                         AREA_SPRITE,
                                         PERIMETER_SPRITE,
                                         EAT_SPRITE,
                                         NUMBER_SPRITE,
                                         CORNER_SPRITE,
                                         PARALLEL_SPRITE,
                                         ALIKE_SPRITE,
                                         PATTERN_SPRITE,
                                         SYMMETRY_SPRITE,
                                         ANIMAL_SPRITE,
                                         SHAPE_SPRITE,
                                         RIGHT_ANGLE_SPRITE,
                                         ACUTE_ANGLE_SPRITE,
                                         OBTUSE_ANGLE_SPRITE,
                                         TAP_SPRITE,
                                         MOST_SPRITE,
                                         ROUNDING_SPRITE,
                                         LEAST_SPRITE,
                                         NOT_EQUAL_SPRITE,
                                         CROC_LESS_SPRITE,
                                         CROC_HIGHER_SPRITE,
                                         TRUE_SPRITE,
                                         FALSE_SPRITE,
                                         BIG_CLOCKHAND_SPRITE,
                                         SMALL_CLOCKHAND_SPRITE,
                                         ANALOG_CLOCK_SPRITE};

// A category's sprites are named after it and numbered from 1. The backend spells "cicrleTwoMedium" so.
constexpr const char* kCategories[] = {"icecreamMedium",
                                       "triangleMedium",
                                       "squareMedium",
                                       "circleMedium",
                                       "hexagonMedium",
                                       "rectangleMedium",
                                       "pentagonMedium",
                                       "rhombusMedium",
                                       "heptagonMedium",
                                       "octagonMedium",
                                       "ovalMedium",
                                       "quadrilateralMedium",
                                       "fruitMedium",
                                       "cakeMedium",
                                       "candyMedium",
                                       "handLarge",
                                       "diceLarge",
                                       "bagLarge",
                                       "basketOne",
                                       "basketTwo",
                                       "basketThree",
                                       "lineSmall",
                                       "heartMedium",
                                       "triangleRightAngledMedium",
                                       "triangleIsoscelesMedium",
                                       "triangleAngularMedium",
                                       "symmetryMedium",
                                       "nonSymmetryMedium",
                                       "circleOneMedium",
                                       "cicrleTwoMedium",
                                       "circleThreeMedium",
                                       "circleFourMedium",
                                       "circleFiveMedium",
                                       "circleSixMedium",
                                       "circleSevenMedium",
                                       "circleEightMedium"};

}  // namespace brenzo::SpriteNames
