#pragma once

#include <cstdint>

namespace engine
{
class Sprite;
}

// The player's head picture on a sprite: head 0 is the default head ("role_head_default.png"), any other head the face of that partner template.
namespace ZRN_RoleHeadIcon
{
// False when the head names no partner template.
bool draw(engine::Sprite* sprite, bool male, uint32_t head);
// The record's own head.
bool drawSelf(engine::Sprite* sprite);
} // namespace ZRN_RoleHeadIcon
