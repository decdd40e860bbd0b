/*
 * Gives feature windows an empty turn hook and role-header call.
 */
#include "framework/functions/ZRN_FunctionAblity.h"

ZRN_FunctionAblity::ZRN_FunctionAblity() = default;

ZRN_FunctionAblity::~ZRN_FunctionAblity() = default;

void ZRN_FunctionAblity::onTurn() {}

void ZRN_FunctionAblity::dealWithRoleHeader(bool) {}
