/*
 * Defines the virtual destructor of a small class that holds a position and a scale.
 */
#include "battle/ZRN_AvataPoint.h"

ZRN_AvataPoint::~ZRN_AvataPoint() = default;
