// The footballer's poses: the joint angles of a pose, and the frame of an animation as a pose.
#pragma once

#include "art/footballer/figure.h"

namespace hfc {

// Joint angles in degrees, distances in units.
struct Limb {
    double swing = 0;  // forward from hanging down
    double out = 0;    // away from the body's middle
    double bend = 0;   // knee back, elbow forward
    double point = 0;  // toes stretched in line with the shin
};

struct Pose {
    Limb left_leg, right_leg, left_arm, right_arm;
    double lean = 0;   // trunk forward
    double tilt = 0;   // trunk to his right
    double twist = 0;  // shoulders counter-clockwise seen from above
    double nod = 0;    // chin down
    double pitch = 0;  // whole body forward about the hips; negative falls back
    double roll = 0;   // whole body about his forward axis, toward his right
    double side = 0;   // the body carried to his right
    double lift = 0;   // clear of the ground

    // 0 is his left, 1 his right.
    [[nodiscard]] const Limb& leg(int i) const { return i == 0 ? left_leg : right_leg; }
    [[nodiscard]] const Limb& arm(int i) const { return i == 0 ? left_arm : right_arm; }
};

// The pose of a frame; a frame outside 0 .. frame_count(anim) - 1 wraps around.
[[nodiscard]] Pose pose_at(Anim anim, int frame);

// A keeper's animation: he gloves the ball, and the ground in front of his boots is his.
[[nodiscard]] bool keeper_anim(Anim anim);

// The caught ball is in his arms.
[[nodiscard]] bool holds_ball(Anim anim);

}  // namespace hfc
