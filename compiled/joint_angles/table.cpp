// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/joint_angles/joint_angles.h"

const CompiledSection SecJointAngles = {"joint_angles", nullptr, 0};
