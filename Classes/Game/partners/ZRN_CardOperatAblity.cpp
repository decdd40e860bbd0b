/*
 * Defines the defaulted constructor and virtual destructor out of line.
 */
#include "partners/ZRN_CardOperatAblity.h"

ZRN_CardOperatAblity::ZRN_CardOperatAblity() = default;

ZRN_CardOperatAblity::~ZRN_CardOperatAblity() = default;
