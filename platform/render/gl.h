#pragma once
// OpenGL ES 3.0: the same API on phones and on desktop Mesa.
#include <GLES3/gl3.h>
