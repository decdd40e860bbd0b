/*
 * Turns image file names or sprite frames into sprites and hands them to MenuItemSprite, which
 * does the showing. The create overloads end in the four-argument one, whose initWithNormalImage
 * makes a sprite per name and passes them to initWithNormalSprite. The frame setters swap a single
 * image later on.
 */
#include "ui/MenuItemImage.h"

#include "ui/CreateMacros.h"

#include "sprites/Sprite.h"

namespace engine {
namespace {

// An empty name never reaches Sprite::create; the null result travels on as an empty slot.
Node* spriteOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create() { return create("", "", "", nullptr); }

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const MenuHandler& handler) {
    return create(normalFile, selectedFile, "", handler);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const MenuHandler& handler) {
    ENGINE_RETURN_CREATED(MenuItemImage, initWithNormalImage(normalFile, selectedFile, disabledFile, handler));
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, const MenuHandler& handler) {
    return initWithNormalSprite(spriteOf(normalFile), spriteOf(selectedFile), spriteOf(disabledFile), handler);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // A null frame keeps the current image, here and in the two setters below; to empty a slot,
    // call setNormalImage(nullptr) or its siblings.
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace engine
