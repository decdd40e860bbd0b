#pragma once

// Value types of the engine.
#include "base/BlendFunc.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
