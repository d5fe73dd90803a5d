// The dispatch entries of the words of this section: (verb code, arity).
#include "compiled/face_normals/face_normals.h"

const CompiledSection SecFaceNormals = {"face_normals", nullptr, 0};
