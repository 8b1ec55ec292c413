#pragma once
/// The GL ES 3.0 declarations, for the render folder's own sources only.

#include <GLES3/gl3.h>
