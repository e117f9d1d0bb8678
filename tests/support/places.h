// Where the buttons stand, as centres in the 1000 x 562 view: the fixed places every screen keeps, then the few
// buttons of single screens that tests and tools press. Players' habits rely on these, so a test that clicks here
// fails when a button moves.
#pragma once

#include <array>

#include "runtime/vec2.h"

namespace hfc::test::places {

// Every screen that has one: the return button; on the title the same place holds the sound switch.
inline constexpr Vec2 kBack{950, 42};
inline constexpr Vec2 kSound = kBack;

// Title.
inline constexpr Vec2 kStart{500, 320};
inline constexpr Vec2 kTutorial{500, 395};
inline constexpr Vec2 kPortuguese{500, 492};

// Save slots: slots 1 to 3 and their reset buttons; the reset's question.
inline constexpr std::array<Vec2, 3> kSlot{{{500, 170}, {500, 280}, {500, 390}}};
inline constexpr std::array<Vec2, 3> kSlotReset{{{760, 170}, {760, 280}, {760, 390}}};
inline constexpr Vec2 kResetYes{380, 361};
inline constexpr Vec2 kResetNo{620, 361};

// New game: the difficulty and country screens' first choices, the club-name screen's START.
inline constexpr Vec2 kEasy{330, 340};
inline constexpr Vec2 kBrazil{215, 360};
inline constexpr Vec2 kNameStart{505, 482};
// The club-name screen's keys that draw no letter: caps and space.
inline constexpr Vec2 kCaps{84, 139};
inline constexpr Vec2 kSpace{482, 195};

// Intro: the arrow that leads on to the hub.
inline constexpr Vec2 kIntroArrow{935, 510};

// Hub: the shops down the left, the club's own screens down the right, by row 0 to 4.
inline constexpr std::array<double, 5> kHubRow{148, 219, 290, 361, 432};
inline constexpr Vec2 kGoalkeeperShop{125, kHubRow[0]};
inline constexpr Vec2 kDefenderShop{125, kHubRow[1]};
inline constexpr Vec2 kMidfielderShop{125, kHubRow[2]};
inline constexpr Vec2 kForwardShop{125, kHubRow[3]};
inline constexpr Vec2 kCoachShop{125, kHubRow[4]};
inline constexpr Vec2 kSquad{875, kHubRow[0]};
inline constexpr Vec2 kStadium{875, kHubRow[1]};
inline constexpr Vec2 kUniform{875, kHubRow[2]};
inline constexpr Vec2 kCalendar{875, kHubRow[3]};
inline constexpr Vec2 kTrophies{875, kHubRow[4]};
// The hub's button of each shop, by the order of `Familia`: the five down the left, then the stadium.
inline constexpr std::array<Vec2, 6> kShop{
    {kGoalkeeperShop, kDefenderShop, kMidfielderShop, kForwardShop, kCoachShop, kStadium}};
inline constexpr Vec2 kHubPlay{500, 462};
inline constexpr Vec2 kDivisionBadge{342, 48};
inline constexpr Vec2 kCupBadge{658, 46};
inline constexpr Vec2 kSettings{50, 42};
inline constexpr Vec2 kManualSave{130, 42};

// Settings: the normal game speed.
inline constexpr Vec2 kSpeed1x{380, 400};

// Shops: the pages.
inline constexpr Vec2 kPreviousPage{96, 468};
inline constexpr Vec2 kNextPage{459, 468};

// Events.
inline constexpr Vec2 kNextMatch{500, 380};
inline constexpr Vec2 kBank{250, 200};
inline constexpr Vec2 kWheel{500, 200};
inline constexpr Vec2 kLetters{750, 200};

// Wheel: the spin button.
inline constexpr Vec2 kSpin{830, 318};

// Pre-match screens: PLAY.
inline constexpr Vec2 kLeaguePlay{240, 460};
inline constexpr Vec2 kCupPlay{500, 510};

// The match screen: the stance buttons.
inline constexpr Vec2 kDefendStance{280, 496};
inline constexpr Vec2 kNeutralStance{500, 496};
inline constexpr Vec2 kAttackStance{720, 496};

// Action scenes: the height-and-curve picker's centre; the defender's tackle button.
inline constexpr Vec2 kPicker{500, 250};
inline constexpr Vec2 kTackle{850, 420};

// Letters: the select button of letter n.
[[nodiscard]] constexpr Vec2 letter(int n) { return {210, 40 + 58.0 * n}; }

}  // namespace hfc::test::places
