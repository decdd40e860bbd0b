#pragma once

#include <string>

#include "sprites/SpriteFrame.h"
#include "ui/MenuItemSprite.h"

namespace engine {

// A MenuItemSprite whose three images are sprites from image files or sprite frames.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    // Empty names leave that image out.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const MenuHandler& handler = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const MenuHandler& handler = nullptr);
    bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, const MenuHandler& handler);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
