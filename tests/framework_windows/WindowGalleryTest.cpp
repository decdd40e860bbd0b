// Draws every registered window over the shipped tables with the desktop renderer. No window
// may show a placeholder box (a picture its layout names that no sheet holds), draw beyond the
// screen or draw nothing but one colour. With
// ZRN_GALLERY_DIR set, each drawing is saved there as window-<class>.png (scripts/gallery.sh).

#include "WindowFixture.h"
#include "WindowRegistry.h"

#include "account/ZRN_SdkManager.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/windows/ZRN_IconItemSource.h"
#include "framework/windows/ZRN_IconOwnedPartnerSource.h"
#include "framework/windows/ZRN_IconPartnerSource.h"
#include "framework/windows/ZRN_LayerUnTouchable.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "items/ZRN_ItemIconSource.h"
#include "partners/ZRN_PartnerIconSource.h"
#include "partners/ZRN_PartnerOwnedIconSource.h"

#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "sdl/SdlImage.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/ClippingNode.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "sdl/SdlLibraries.h"
#include "sdl/SdlRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

class WindowGallery : public WindowFixture {
protected:
    static void SetUpTestSuite() { s_libraries = std::make_unique<SdlLibraries>(); }
    static void TearDownTestSuite() { s_libraries.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_libraries && s_libraries->ok()) << (s_libraries ? s_libraries->error() : "");
        WindowFixture::SetUp();
        auto renderer = std::make_unique<SdlRenderer>();
        m_renderer = renderer.get();
        // Frames only run the windows; the test draws each window once, settled.
        m_renderer->setDrawingEnabled(false);
        Director::getInstance()->setRenderer(std::move(renderer));
        // Where the game finds its single pictures, as at start-up.
        FileUtils::getInstance()->addSearchPath("texture/");
        ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
        // The icons' sources, as the application installs them at start.
        ZRN_PartnerIconSource::installShared();
        ZRN_PartnerOwnedIconSource::installShared();
        ZRN_ItemIconSource::installShared();
    }
    void destroyExtraSingletons() override
    {
        ZRN_IconPartnerSource::install(nullptr);
        ZRN_IconOwnedPartnerSource::install(nullptr);
        ZRN_IconItemSource::install(nullptr);
        ZRN_Singleton<ZRN_DataCenter>::getInstance()->destroyAllNativateData();
        ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
        ZRN_SdkManager::destroyInstance();
        WindowFixture::destroyExtraSingletons();
    }
    bool useTestLayouts() const override { return false; }

    // What draws: pictures, texts and coloured boxes, not the window's touch blocker (which
    // covers the screen wherever the window stands).
    static bool draws(const Node* node)
    {
        if (dynamic_cast<const ZRN_LayerUnTouchable*>(node))
            return false;
        if (dynamic_cast<const LayerColor*>(node))
            return node->getOpacity() > 0;
        return dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSliceSprite*>(node) ||
               dynamic_cast<const Label*>(node);
    }

    static void addBox(const Node* node, float box[4])
    {
        const Size& size = node->getContentSize();
        const Vec2 a = node->convertToWorldSpace(Vec2::ZERO);
        const Vec2 b = node->convertToWorldSpace(Vec2(size.width, size.height));
        box[0] = std::min({box[0], a.x, b.x});
        box[1] = std::min({box[1], a.y, b.y});
        box[2] = std::max({box[2], a.x, b.x});
        box[3] = std::max({box[3], a.y, b.y});
    }

    // The world box of what the node's visible descendants draw; a clipped view counts as its
    // own box, whatever its content holds beyond it.
    static void addDrawnBox(const Node* node, float box[4])
    {
        for (const Node* child : node->getChildren()) {
            if (!child->isVisible())
                continue;
            const Size& size = child->getContentSize();
            const bool clips = dynamic_cast<const ClippingNode*>(child) || dynamic_cast<const ScrollView*>(child);
            if (size.width > 0.f && size.height > 0.f && (clips || draws(child)))
                addBox(child, box);
            if (!clips)
                addDrawnBox(child, box);
        }
    }

    static std::vector<float> drawnBox(const Node* window)
    {
        std::vector<float> box{1e9f, 1e9f, -1e9f, -1e9f};
        addDrawnBox(window, box.data());
        return box;
    }

    // A window that covers less than the screen (an icon, a row, a pop-up shown where it was
    // tapped) is moved to the screen's middle.
    static void centre(Node* window)
    {
        const Size screen = Director::getInstance()->getWinSize();
        const std::vector<float> box = drawnBox(window);
        if (box[0] > box[2] || (box[2] - box[0] >= screen.width && box[3] - box[1] >= screen.height))
            return;
        const Vec2 middle((box[0] + box[2]) / 2, (box[1] + box[3]) / 2);
        window->setPosition(window->getPosition() + Vec2(screen.width / 2, screen.height / 2) - middle);
    }

    // How far the node's texts reach beyond the screen, in points, and the name of the one
    // reaching furthest (backgrounds may overscan the screen; a text cut off is a fault).
    static void beyondScreen(const Node* node, float& furthest, std::string& name)
    {
        const Size screen = Director::getInstance()->getWinSize();
        for (const Node* child : node->getChildren()) {
            if (!child->isVisible())
                continue;
            const bool clips = dynamic_cast<const ClippingNode*>(child) || dynamic_cast<const ScrollView*>(child);
            const Size& size = child->getContentSize();
            if (size.width > 0.f && size.height > 0.f && dynamic_cast<const Label*>(child) &&
                !static_cast<const Label*>(child)->getString().empty()) {
                float box[4] = {1e9f, 1e9f, -1e9f, -1e9f};
                addBox(child, box);
                const float beyond =
                    std::max({-box[0], -box[1], box[2] - screen.width, box[3] - screen.height});
                if (beyond > furthest) {
                    furthest = beyond;
                    name = child->getName();
                }
            }
            if (!clips)
                beyondScreen(child, furthest, name);
        }
    }

    static std::size_t colours(const SdlImage& image)
    {
        std::set<uint32_t> seen;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                seen.insert(image.row(y)[x]);
        return seen.size();
    }

    // Floating messages and pop-ups a window left on the scene go before the next one.
    void clearScene()
    {
        std::vector<Node*> leftOver;
        for (Node* child : scene()->getChildren())
            if (child != counter())
                leftOver.push_back(child);
        for (Node* child : leftOver)
            child->removeFromParent();
    }

    SdlRenderer* m_renderer = nullptr;
    static std::unique_ptr<SdlLibraries> s_libraries;
};

std::unique_ptr<SdlLibraries> WindowGallery::s_libraries;

} // namespace

TEST_F(WindowGallery, EveryRegisteredWindowDrawsWithoutPlaceholders)
{
    const char* folder = std::getenv("ZRN_GALLERY_DIR");
    for (const WindowRegistryEntry& entry : windowRegistry()) {
        SCOPED_TRACE(entry.className);
        ZRN_ResWindow* window = entry.create();
        ASSERT_NE(window, nullptr);
        RefPtr<ZRN_ResWindow> keep(window);
        scene()->addChild(window);
        // Opening timelines (a fade, a slide) end within the first half second.
        runFrames(36);
        centre(window);
        float beyond = 0.f;
        std::string furthest;
        beyondScreen(window, beyond, furthest);
        EXPECT_LE(beyond, 2.f) << "the text \"" << furthest << "\" is drawn beyond the screen";
        m_renderer->drawTree(scene());
        EXPECT_EQ(m_renderer->getPlaceholdersInLastFrame(), 0u) << "placeholder boxes: see the log's missing frames";
        if (m_renderer->getCanvas() && !entry.blankUntil) {
            EXPECT_GT(colours(*m_renderer->getCanvas()), 2u) << "an empty scene";
        }
        if (folder && *folder && m_renderer->getCanvas()) {
            std::string error;
            const std::string path = std::string(folder) + "/window-" + entry.className + ".png";
            EXPECT_TRUE(m_renderer->getCanvas()->savePng(path, error)) << path << ": " << error;
        }
        window->popWindow();
        keep = nullptr;
        runFrames(1);
        clearScene();
        if (entry.cleanup)
            entry.cleanup();
    }
}
