// The footballer's keyframes, one row a pose, and the curve that runs a frame's pose between them.
#include "art/footballer/poses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

namespace hfc {

namespace {

// A pose at a time in picture frames.
struct Key {
    double t = 0;
    Pose p;
};

// Each table holds one animation's keys, a row each: the time; his left leg and his right leg as swing, out, bend
// and point; his left arm and his right arm as swing, out and bend; then lean, tilt, twist, nod, pitch, roll, side
// and lift (see Pose).
// clang-format off
// At rest.
constexpr Key kStanding[] = {
    {0, {{3, 4, 6, 0}, {3, 4, 6, 0}, {-4, 9, 16}, {-4, 9, 16}, 3, 0, 0, 0, 0, 0, 0, 0}},
};

// Half a stride from the right foot's landing; the other half is its mirror.
constexpr Key kRunning[] = {
    {  0, {{-28, 3,  32, 20}, { 34, 3, 12,  0}, { 40, 10, 88}, {-34, 10, 72}, 12, 0, -9, -4, 0, 0, 0,   0}},
    {1.5, {{-12, 3,  78, 10}, { 14, 3, 30,  0}, { 22, 10, 88}, {-20, 10, 78}, 14, 0, -5, -4, 0, 0, 0,   0}},
    {  3, {{ 14, 3, 108,  0}, { -6, 3, 16,  0}, {  2, 10, 86}, {  0, 10, 82}, 13, 0,  0, -4, 0, 0, 0, 0.8}},
    {4.5, {{ 44, 3,  76,  0}, {-30, 3, 30, 25}, {-22, 10, 80}, { 30, 10, 88}, 12, 0,  6, -4, 0, 0, 0, 2.6}},
};

// Chest out to meet a high ball, head down over it, and back to rest.
constexpr Key kReceiving[] = {
    {0, {{ 5, 5, 12, 0}, { 5, 5, 12, 0}, { -5, 22, 22}, { -5, 22, 22},   4, 0, 0,  0, 0, 0, 0, 0}},
    {2, {{ 9, 6, 24, 0}, { 9, 6, 24, 0}, {-22, 55, 30}, {-22, 55, 30}, -15, 0, 0, 20, 0, 0, 0, 0}},
    {4, {{11, 6, 30, 0}, {11, 6, 30, 0}, {-16, 48, 34}, {-16, 48, 34},  -6, 0, 0, 24, 0, 0, 0, 0}},
    {6, {{ 6, 5, 15, 0}, { 6, 5, 15, 0}, { -6, 24, 24}, { -6, 24, 24},   2, 0, 0, 12, 0, 0, 0, 0}},
    {7, {{ 3, 4,  6, 0}, { 3, 4,  6, 0}, { -4,  9, 16}, { -4,  9, 16},   3, 0, 0,  6, 0, 0, 0, 0}},
};

// His right foot strikes on frame 4; the swing follows through and settles by the last frame.
constexpr Key kKicking[] = {
    { 0, {{12, 4, 22, 0}, {-30, 4,  70, 30}, { 25, 35, 35}, {-25, 25, 30},   8, -4,  10, 0, 0, 0, 0,   0}},
    { 2, {{ 8, 4, 26, 0}, {-50, 4, 104, 40}, { 20, 62, 30}, {-36, 36, 30},   4, -9,  16, 0, 0, 0, 0,   0}},
    { 4, {{ 4, 4, 18, 0}, { 24, 2,  30, 55}, { 10, 72, 25}, {-16, 46, 30},   6, -9,   0, 0, 0, 0, 0,   0}},
    { 6, {{-4, 4, 10, 0}, { 80, 2,   6, 55}, {-16, 56, 30}, { 26, 36, 42}, -12, -6, -14, 0, 0, 0, 0, 0.6}},
    { 8, {{-2, 4, 12, 0}, { 70, 3,  16, 40}, {-10, 46, 30}, { 20, 30, 40},  -8, -4, -10, 0, 0, 0, 0,   0}},
    {10, {{ 2, 4, 14, 0}, { 40, 4,  36, 20}, { -5, 30, 25}, {  5, 20, 30},   0,  0,  -4, 0, 0, 0, 0,   0}},
    {12, {{ 3, 4, 10, 0}, { 14, 4,  24,  0}, { -3, 15, 18}, { -3, 15, 18},   2,  0,   0, 0, 0, 0, 0,   0}},
    {15, {{ 3, 4,  6, 0}, {  3, 4,   6,  0}, { -4,  9, 16}, { -4,  9, 16},   3,  0,   0, 0, 0, 0, 0,   0}},
};

// Crouch, spring, arch back and snap the forehead through on frame 5, land.
constexpr Key kHeading[] = {
    { 0, {{ 24, 4, 52,  0}, { 24, 4, 52,  0}, {-36, 26, 40}, {-36, 26, 40},  18, 0, 0, -10, 0, 0, 0,   0}},
    { 2, {{ -2, 4, 10, 30}, { -2, 4, 10, 30}, { 60, 36, 45}, { 60, 36, 45},  -8, 0, 0, -25, 0, 0, 0,   3}},
    { 4, {{-12, 4, 48, 30}, {-12, 4, 48, 30}, { 30, 70, 50}, { 30, 70, 50}, -15, 0, 0, -22, 0, 0, 0, 8.5}},
    { 5, {{ -4, 4, 40, 30}, { -4, 4, 40, 30}, { 10, 72, 42}, { 10, 72, 42},  14, 0, 0,  26, 0, 0, 0,   9}},
    { 7, {{  5, 4, 30, 20}, {  5, 4, 30, 20}, {  0, 56, 32}, {  0, 56, 32},  10, 0, 0,  14, 0, 0, 0,   5}},
    { 9, {{ 15, 4, 34,  0}, { 15, 4, 34,  0}, { -5, 36, 26}, { -5, 36, 26},   8, 0, 0,   8, 0, 0, 0,   1}},
    {10, {{ 22, 4, 46,  0}, { 22, 4, 46,  0}, { -6, 26, 26}, { -6, 26, 26},  13, 0, 0,   4, 0, 0, 0,   0}},
    {11, {{  3, 4,  6,  0}, {  3, 4,  6,  0}, { -4,  9, 16}, { -4,  9, 16},   3, 0, 0,   0, 0, 0, 0,   0}},
};

// Down on his left hip by frame 4, the right boot stretched along the ground, up again by frame 15.
constexpr Key kSliding[] = {
    { 0, {{-20,  4, 32, 0}, {30, 4, 20,  0}, { 25, 20, 60}, {-25, 20, 60}, 10, 0, 0,  0,   0,   0, 0, 0}},
    { 2, {{  6,  8, 62, 0}, {58, 4,  8, 20}, {-20, 40, 30}, { 10, 60, 36}, -8, 0, 0, 10, -24,  -8, 0, 0}},
    { 4, {{ 30, 32, 64, 0}, {28, 4,  0, 50}, {-52, 44, 16}, {  8, 78, 30}, -4, 0, 0, 22, -56, -15, 0, 0}},
    { 8, {{ 31, 34, 62, 0}, {27, 4,  0, 55}, {-56, 46, 14}, { 10, 82, 32}, -2, 0, 0, 24, -58, -16, 0, 0}},
    {11, {{ 28, 30, 66, 0}, {28, 4,  2, 50}, {-50, 44, 18}, {  8, 76, 32}, -4, 0, 0, 20, -54, -14, 0, 0}},
    {13, {{ 14, 20, 80, 0}, {30, 4, 24,  0}, {-30, 36, 24}, { 18, 40, 40},  2, 0, 0, 12, -32,  -8, 0, 0}},
    {15, {{ -8,  4, 36, 0}, {18, 4, 22,  0}, { 10, 20, 50}, {-10, 20, 50}, 10, 0, 0,  2,  -4,   0, 0, 0}},
};

// Hands over the groin; from frame 8 a crouch, a jump that peaks on frame 13, the landing.
constexpr Key kWall[] = {
    {  0, {{  2, 2,  6,  0}, { 2, 2,  6,  0}, {10, -16, 34}, {10, -16, 34},  3, 0, 0,  4, 0, 0, 0,  0}},
    {3.5, {{  2, 2, 12,  0}, { 2, 2, 12,  0}, {10, -16, 34}, {10, -16, 34},  6, 0, 0,  4, 0, 0, 0,  0}},
    {  7, {{  2, 2,  6,  0}, { 2, 2,  6,  0}, {10, -16, 34}, {10, -16, 34},  3, 0, 0,  4, 0, 0, 0,  0}},
    {  8, {{ 22, 2, 48,  0}, {22, 2, 48,  0}, {10, -16, 34}, {10, -16, 34}, 14, 0, 0,  2, 0, 0, 0,  0}},
    { 10, {{ -2, 2,  8, 30}, {-2, 2,  8, 30}, {10, -16, 34}, {10, -16, 34},  2, 0, 0, -6, 0, 0, 0,  4}},
    { 13, {{-10, 3, 28, 30}, {-8, 3, 24, 30}, {10, -16, 34}, {10, -16, 34},  0, 0, 0, -8, 0, 0, 0, 11}},
    { 16, {{  2, 3, 14, 20}, { 2, 3, 14, 20}, {10, -16, 34}, {10, -16, 34},  2, 0, 0,  0, 0, 0, 0,  5}},
    { 18, {{ 20, 2, 42,  0}, {20, 2, 42,  0}, {10, -16, 34}, {10, -16, 34}, 10, 0, 0,  4, 0, 0, 0,  0}},
    { 19, {{  2, 2,  6,  0}, { 2, 2,  6,  0}, {10, -16, 34}, {10, -16, 34},  3, 0, 0,  4, 0, 0, 0,  0}},
};

// The keeper's stance, bobbing; every keeper's animation starts from its first row.
constexpr Key kKeeperReady[] = {
    {  0, {{24, 19, 44, 0}, {24, 19, 44, 0}, {22, 60, 34}, {22, 60, 34}, 20, 0, 0, -14, 0, 0, 0, 0}},
    {3.5, {{28, 19, 53, 0}, {28, 19, 53, 0}, {28, 60, 34}, {28, 60, 34}, 23, 0, 0, -14, 0, 0, 0, 0}},
};

// Frames 0 to 6 sway in his stance; from frame 8 he springs straight up, arms high, and lands.
constexpr Key kKeeperGuard[] = {
    {   0, {{24, 19, 44,  0}, {24, 19, 44,  0}, { 22, 60, 34}, { 22, 60, 34}, 20, 0, 0, -14, 0, 0, 0,  0}},
    {   3, {{28, 19, 53,  0}, {28, 19, 53,  0}, { 28, 60, 34}, { 28, 60, 34}, 23, 0, 0, -14, 0, 0, 0,  0}},
    {   6, {{24, 19, 44,  0}, {24, 19, 44,  0}, { 22, 60, 34}, { 22, 60, 34}, 20, 0, 0, -14, 0, 0, 0,  0}},
    { 7.5, {{34, 19, 68,  0}, {34, 19, 68,  0}, { 12, 46, 40}, { 12, 46, 40}, 26, 0, 0, -14, 0, 0, 0,  0}},
    {   9, {{-4,  8, 14, 35}, {-2,  8, 18, 35}, {120, 25, 20}, {120, 25, 20}, -4, 0, 0, -20, 0, 0, 0,  5}},
    {  11, {{-4,  8, 14, 35}, {-2,  8, 18, 35}, {168, 12,  4}, {168, 12,  4}, -4, 0, 0, -20, 0, 0, 0, 13}},
    {  13, {{-4,  8, 14, 35}, {-2,  8, 18, 35}, {168, 12,  4}, {168, 12,  4}, -4, 0, 0, -20, 0, 0, 0, 11}},
    {15.5, {{-4,  8, 14, 35}, {-2,  8, 18, 35}, {110, 30, 25}, {110, 30, 25}, -4, 0, 0, -20, 0, 0, 0,  4}},
    {17.5, {{34, 19, 68,  0}, {34, 19, 68,  0}, { 12, 46, 40}, { 12, 46, 40}, 26, 0, 0, -14, 0, 0, 0,  0}},
    {  19, {{24, 19, 44,  0}, {24, 19, 44,  0}, { 22, 60, 34}, { 22, 60, 34}, 20, 0, 0, -14, 0, 0, 0,  0}},
};

// A crouched side step to his right: the right foot reaches out, the left one closes up.
constexpr Key kKeeperWalk[] = {
    {0, {{24, 19, 44, 0}, {24, 19, 44, 0}, {22, 60, 34}, {22, 60, 34}, 20,  0, 0, -14, 0, 0, 0, 0}},
    {2, {{22,  8, 40, 0}, {30, 30, 56, 0}, {22, 60, 34}, {22, 60, 34}, 20, -3, 0, -14, 0, 0, 0, 1}},
    {4, {{22, 18, 42, 0}, {22, 24, 42, 0}, {22, 60, 34}, {22, 60, 34}, 20,  0, 0, -14, 0, 0, 0, 0}},
    {6, {{30, -2, 58, 0}, {22, 18, 42, 0}, {22, 60, 34}, {22, 60, 34}, 20,  3, 0, -14, 0, 0, 0, 1}},
};

// Down to his left along the ground, arms first; stretched out flat from frame 9 to 12.
constexpr Key kKeeperDiveLow[] = {
    {  0, {{24, 19, 44, 0}, {24, 19, 44, 0}, {22,  60, 34}, {22,  60, 34}, 20,   0, 0, -14, 0,   0,   0, 0}},
    {  2, {{34, 19, 68, 0}, {34, 19, 68, 0}, {12,  46, 40}, {12,  46, 40}, 26,   0, 0, -14, 0,   0,   0, 0}},
    {3.5, {{34, 26, 68, 0}, {34, 19, 68, 0}, {12,  46, 40}, {12,  46, 40}, 26,  -6, 0, -14, 0,   0,  -2, 0}},
    {  5, {{15, 32, 36, 0}, {22,  8, 46, 0}, {20, 112, 20}, {26,  72, 30}, 15, -10, 0,   0, 0, -18,  -6, 0}},
    {  7, {{10, 26, 30, 0}, { 8,  6, 30, 0}, {22, 160, 10}, {30, 150, 14}, 10,   0, 0, -10, 0, -52, -14, 1}},
    {  9, {{14, 16, 30, 0}, {22,  6, 36, 0}, {16, 170,  4}, {22, 164,  8},  4,   0, 0, -12, 0, -86, -31, 0}},
    { 12, {{14, 16, 30, 0}, {22,  6, 36, 0}, {16, 170,  4}, {22, 164,  8},  4,   0, 0, -12, 0, -90, -33, 0}},
    { 13, {{28, 10, 55, 0}, {38,  4, 70, 0}, {30, 150, 35}, {40, 140, 40}, 12,   0, 0, -18, 0, -90, -33, 0}},
};

// A flight to his left at waist height, stretched out over frames 8 to 11, landing on frame 13.
constexpr Key kKeeperDiveMedium[] = {
    {   0, {{24, 19, 44,  0}, { 24, 19, 44,  0}, {22,  60, 34}, {22,  60, 34}, 20,  0, 0, -14, 0,   0,   0, 0}},
    {   2, {{34, 19, 68,  0}, { 34, 19, 68,  0}, {12,  46, 40}, {12,  46, 40}, 26,  0, 0, -14, 0,   0,   0, 0}},
    {   3, {{34, 19, 68,  0}, { 34, 19, 68,  0}, {12,  46, 40}, {12,  46, 40}, 26,  0, 0, -14, 0,   0,   1, 0}},
    {   4, {{10, 26, 20, 30}, { 16, 10, 36,  0}, {30, 122, 14}, {36, 102, 20}, 12, -8, 0,   0, 0, -26,  -8, 3}},
    {   6, {{ 0, 16, 10, 30}, { -4,  6, 20, 30}, {20, 164,  4}, {26, 158,  8},  5,  0, 0, -10, 0, -62, -24, 9}},
    {   8, {{-5, 12, 10, 30}, {-10,  4, 26, 30}, {14, 168,  0}, {20, 162,  4},  4,  0, 0, -12, 0, -68, -38, 5}},
    {10.5, {{-5, 12, 10, 30}, {-10,  4, 26, 30}, {14, 168,  0}, {20, 162,  4},  4,  0, 0, -12, 0, -74, -46, 4}},
    {  12, {{-5, 12, 10, 30}, {-10,  4, 26, 30}, {14, 168,  0}, {20, 162,  4},  4,  0, 0, -12, 0, -88, -54, 2}},
    {  13, {{-5, 12, 10, 30}, {-10,  4, 26, 30}, {14, 168,  0}, {20, 162,  4},  4,  0, 0, -12, 0, -90, -57, 0}},
    {  15, {{28, 10, 55,  0}, { 38,  4, 70,  0}, {30, 150, 35}, {40, 140, 40}, 12,  0, 0, -18, 0, -90, -60, 0}},
};

// A leap up to his right, arms over the head, highest over frames 10 to 14, down by the last frame.
constexpr Key kKeeperDiveHigh[] = {
    {   0, {{ 24, 19, 44,  0}, {24, 19, 44,  0}, { 22,  60, 34}, { 22,  60, 34}, 20,  0, 0, -14, 0,  0,  0,  0}},
    {   3, {{ 34, 19, 68,  0}, {34, 19, 68,  0}, { 12,  46, 40}, { 12,  46, 40}, 26,  0, 0, -14, 0,  0,  0,  0}},
    {   5, {{ 34, 19, 68,  0}, {34, 19, 68,  0}, {-30,  30, 30}, {-30,  30, 30}, 26,  0, 0, -14, 0,  0, -2,  0}},
    {   6, {{-10, 20, 10, 40}, { 6, 10, 30,  0}, { 60, 140, 10}, { 60, 140, 10},  0, 10, 0,   0, 0, 20,  6,  6}},
    {   8, {{-14, 12, 16, 40}, {-4,  6, 30, 30}, { 24, 166,  2}, { 28, 160,  4},  0,  0, 0, -14, 0, 46, 26, 24}},
    {  10, {{-16, 10, 20, 40}, {-6,  5, 36, 30}, { 10, 172,  0}, { 16, 166,  4},  0,  0, 0, -14, 0, 60, 42, 31}},
    {  13, {{-16, 10, 20, 40}, {-6,  5, 36, 30}, { 10, 172,  0}, { 16, 166,  4},  0,  0, 0, -14, 0, 66, 54, 33}},
    {14.5, {{-16, 10, 20, 40}, {-6,  5, 36, 30}, { 10, 172,  0}, { 16, 166,  4},  0,  0, 0, -14, 0, 76, 60, 24}},
    {  16, {{-16, 10, 20, 40}, {-6,  5, 36, 30}, { 10, 172,  0}, { 16, 166,  4},  0,  0, 0, -14, 0, 86, 64,  8}},
    {  17, {{ 38,  4, 70,  0}, {28, 10, 55,  0}, { 40, 140, 40}, { 30, 150, 35}, 12,  0, 0, -18, 0, 90, 66,  0}},
};

// Straight up with both hands reaching high to his right; highest over frames 9 to 12.
constexpr Key kKeeperJump[] = {
    {  0, {{24, 19, 44,  0}, {24, 19, 44,  0}, { 22,  60, 34}, { 22,  60, 34}, 20,  0, 0, -14, 0, 0, 0,  0}},
    {  3, {{34, 19, 68,  0}, {34, 19, 68,  0}, { 12,  46, 40}, { 12,  46, 40}, 26,  0, 0, -14, 0, 0, 0,  0}},
    {4.5, {{34, 19, 68,  0}, {34, 19, 68,  0}, {-24,  30, 30}, {-24,  30, 30}, 26,  0, 0, -14, 0, 0, 0,  0}},
    {  5, {{ 0,  8, 10, 30}, { 0,  8, 10, 30}, { 40, 100, 20}, { 40, 100, 20},  5,  0, 0, -20, 0, 0, 0,  3}},
    {  7, {{-4,  8, 16, 35}, {-4,  8, 24, 35}, { 14, 150,  4}, { 18, 124,  6},  0, 12, 0, -24, 0, 0, 0, 11}},
    { 10, {{-4,  8, 16, 35}, {-4,  8, 24, 35}, { 14, 150,  4}, { 18, 124,  6},  0, 16, 0, -24, 0, 0, 0, 12}},
    { 12, {{-4,  8, 16, 35}, {-4,  8, 24, 35}, { 14, 150,  4}, { 18, 124,  6},  0, 12, 0, -24, 0, 0, 0, 10}},
    { 13, {{34, 19, 68,  0}, {34, 19, 68,  0}, { 70,  30, 30}, { 70,  30, 30}, 26,  0, 0, -14, 0, 0, 0,  0}},
};

// After a catch, the ball in his arms, breathing.
constexpr Key kKeeperHold[] = {
    {0, {{4, 7, 12, 0}, {4, 7, 12, 0}, {42, 14, 112}, {42, 14, 112},  8, 0, 0, 14, 0, 0, 0, 0}},
    {4, {{6, 7, 18, 0}, {6, 7, 18, 0}, {46, 14, 114}, {46, 14, 114}, 11, 0, 0, 18, 0, 0, 0, 0}},
};

// Launches to his right on frame 5, flies stretched out over frames 9 to 17, lands by 21 and lies there,
// lifting his head, until the last frame.
constexpr Key kKeeperCornerDive[] = {
    {  0, {{ 24, 19, 44,  0}, {24, 19, 44,  0}, {22,  60, 34}, {22,  60, 34}, 20,  0, 0, -14, 0,  0,  0,  0}},
    {  2, {{ 34, 19, 68,  0}, {34, 19, 68,  0}, {12,  46, 40}, {12,  46, 40}, 26,  0, 0, -14, 0,  0,  0,  0}},
    {3.5, {{ 34, 19, 68,  0}, {34, 19, 68,  0}, {12,  46, 40}, {12,  46, 40}, 26,  0, 0, -14, 0,  0, -2,  0}},
    {  5, {{ -8, 20, 10, 40}, { 8, 10, 30,  0}, {60, 130, 10}, {60, 130, 10},  2, 10, 0,   0, 0, 22,  6,  6}},
    {  8, {{-10, 12, 14, 40}, {-2,  6, 26, 30}, {16, 168,  0}, {20, 162,  4},  0,  0, 0, -14, 0, 56, 20, 18}},
    { 11, {{-10, 12, 14, 40}, {-2,  6, 26, 30}, {16, 168,  0}, {20, 162,  4},  0,  0, 0, -14, 0, 72, 32, 22}},
    { 15, {{-10, 12, 14, 40}, {-2,  6, 26, 30}, {16, 168,  0}, {20, 162,  4},  0,  0, 0, -14, 0, 80, 42, 17}},
    { 19, {{-10, 12, 14, 40}, {-2,  6, 26, 30}, {16, 168,  0}, {20, 162,  4},  0,  0, 0, -14, 0, 88, 50,  5}},
    { 21, {{ 38,  4, 70,  0}, {28, 10, 55,  0}, {40, 140, 40}, {30, 150, 35}, 12,  0, 0, -18, 0, 90, 54,  0}},
    { 28, {{ 38,  4, 70,  0}, {28, 10, 55,  0}, {40, 120, 70}, {50, 110, 80}, 16,  0, 0, -28, 0, 94, 57,  0}},
    { 39, {{ 38,  4, 70,  0}, {28, 10, 55,  0}, {40, 120, 70}, {50, 110, 80}, 16,  0, 0, -28, 0, 94, 57,  0}},
};
// clang-format on

struct AnimRow {
    Anim anim = Anim::standing;
    int frames = 1;
    std::span<const Key> keys;
    bool cyclic = false;
    bool keeper = false;      // see keeper_anim
    bool holds_ball = false;  // see holds_ball
    // The keys cover the first half of the frames; the second half runs the same keys with left and right swapped.
    bool mirrored_half = false;
};

constexpr AnimRow kAnims[] = {
    {.anim = Anim::standing, .frames = 1, .keys = kStanding},
    {.anim = Anim::running, .frames = 12, .keys = kRunning, .cyclic = true, .mirrored_half = true},
    {.anim = Anim::receiving, .frames = 8, .keys = kReceiving},
    {.anim = Anim::kicking, .frames = 16, .keys = kKicking},
    {.anim = Anim::heading, .frames = 12, .keys = kHeading},
    {.anim = Anim::sliding, .frames = 16, .keys = kSliding},
    {.anim = Anim::wall, .frames = 20, .keys = kWall},
    {.anim = Anim::keeper_ready, .frames = 7, .keys = kKeeperReady, .cyclic = true, .keeper = true},
    {.anim = Anim::keeper_guard, .frames = 20, .keys = kKeeperGuard, .keeper = true},
    {.anim = Anim::keeper_walk, .frames = 8, .keys = kKeeperWalk, .cyclic = true, .keeper = true},
    {.anim = Anim::keeper_dive_low, .frames = 14, .keys = kKeeperDiveLow, .keeper = true},
    {.anim = Anim::keeper_dive_medium, .frames = 16, .keys = kKeeperDiveMedium, .keeper = true},
    {.anim = Anim::keeper_dive_high, .frames = 18, .keys = kKeeperDiveHigh, .keeper = true},
    {.anim = Anim::keeper_jump, .frames = 14, .keys = kKeeperJump, .keeper = true},
    {.anim = Anim::keeper_hold, .frames = 8, .keys = kKeeperHold, .cyclic = true, .keeper = true, .holds_ball = true},
    {.anim = Anim::keeper_corner_dive, .frames = 40, .keys = kKeeperCornerDive, .keeper = true},
};
static_assert(std::size(kAnims) == kAnimCount);
static_assert(std::ranges::all_of(kAnims, [](const AnimRow& r) { return &r - kAnims == static_cast<int>(r.anim); }),
              "one row an animation, in the order of Anim");

const AnimRow& row(Anim anim) { return kAnims[static_cast<int>(anim)]; }

// The same pose with left and right swapped.
Pose mirrored(Pose p) {
    std::swap(p.left_leg, p.right_leg);
    std::swap(p.left_arm, p.right_arm);
    p.tilt = -p.tilt;
    p.twist = -p.twist;
    p.roll = -p.roll;
    p.side = -p.side;
    return p;
}

int key_count(const AnimRow& r) { return static_cast<int>(r.keys.size()) * (r.mirrored_half ? 2 : 1); }

// Key i of an animation, its mirrored half included.
Key key(const AnimRow& r, int i) {
    const int n = static_cast<int>(r.keys.size());
    if (i < n) return r.keys[i];
    const Key& first = r.keys[i - n];
    return {first.t + r.frames / 2.0, mirrored(first.p)};
}

// The pose as plain numbers, for the curve to run through each of them alike.
constexpr int kPoseValues = 24;
using PoseValues = std::array<double, kPoseValues>;

PoseValues values_of(const Pose& p) {
    PoseValues v{};
    int i = 0;
    for (const Limb* l : {&p.left_leg, &p.right_leg, &p.left_arm, &p.right_arm}) {
        v[i++] = l->swing;
        v[i++] = l->out;
        v[i++] = l->bend;
        v[i++] = l->point;
    }
    for (double x : {p.lean, p.tilt, p.twist, p.nod, p.pitch, p.roll, p.side, p.lift}) v[i++] = x;
    return v;
}

Pose pose_of(const PoseValues& v) {
    Pose p;
    int i = 0;
    for (Limb* l : {&p.left_leg, &p.right_leg, &p.left_arm, &p.right_arm}) {
        l->swing = v[i++];
        l->out = v[i++];
        l->bend = v[i++];
        l->point = v[i++];
    }
    for (double* x : {&p.lean, &p.tilt, &p.twist, &p.nod, &p.pitch, &p.roll, &p.side, &p.lift}) *x = v[i++];
    return p;
}

// In-between frames follow a cubic through the keys that never overshoots them, so a keeper's roll stops where its
// keys stop: the slope at a key is the mean of the slopes on either side, none where they differ in sign, and at
// most three times the smaller.
double tangent(double a, double b) {
    if (a * b <= 0) return 0;
    const double m = (a + b) / 2;
    const double cap = 3 * std::min(std::abs(a), std::abs(b));
    return std::clamp(m, -cap, cap);
}

Pose pose_at(const AnimRow& r, double t) {
    const int n = key_count(r);
    if (n == 1) return r.keys[0].p;
    const double period = r.frames;
    if (r.cyclic) {
        t = std::fmod(t, period);
        if (t < 0) t += period;
    } else {
        t = std::clamp(t, key(r, 0).t, key(r, n - 1).t);
    }
    int i = 0;
    while (i + 1 < n && key(r, i + 1).t <= t) ++i;
    if (!r.cyclic && i == n - 1) return key(r, n - 1).p;

    struct At {
        double t;
        PoseValues v;
    };
    auto at = [&](int j) -> At {
        if (r.cyclic) {
            const int wraps = j < 0 ? -1 : j / n;
            const Key k = key(r, ((j % n) + n) % n);
            return {k.t + wraps * period, values_of(k.p)};
        }
        const Key k = key(r, std::clamp(j, 0, n - 1));
        return {k.t, values_of(k.p)};
    };
    const At a = at(i - 1), b = at(i), c = at(i + 1), e = at(i + 2);
    const double h = c.t - b.t;
    const double u = h > 0 ? (t - b.t) / h : 0;
    const double h00 = 2 * u * u * u - 3 * u * u + 1, h10 = u * u * u - 2 * u * u + u;
    const double h01 = -2 * u * u * u + 3 * u * u, h11 = u * u * u - u * u;
    PoseValues out{};
    for (int v = 0; v < kPoseValues; ++v) {
        const double before = b.t > a.t ? (b.v[v] - a.v[v]) / (b.t - a.t) : 0;
        const double here = h > 0 ? (c.v[v] - b.v[v]) / h : 0;
        const double after = e.t > c.t ? (e.v[v] - c.v[v]) / (e.t - c.t) : 0;
        const double m0 = tangent(before, here), m1 = tangent(here, after);
        out[v] = h00 * b.v[v] + h10 * h * m0 + h01 * c.v[v] + h11 * h * m1;
    }
    Pose p = pose_of(out);
    p.lift = std::max(0.0, p.lift);
    return p;
}

}  // namespace

int frame_count(Anim anim) { return row(anim).frames; }

Pose pose_at(Anim anim, int frame) {
    const int n = frame_count(anim);
    return pose_at(row(anim), ((frame % n) + n) % n);
}

bool keeper_anim(Anim anim) { return row(anim).keeper; }

bool holds_ball(Anim anim) { return row(anim).holds_ball; }

}  // namespace hfc
