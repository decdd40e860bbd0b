/*
 * Generates the two source files of a window class from a layout. generatClass() creates a
 * description, whose resolver reads the layout, and then writes the header and the implementation.
 * The content methods only join text from the resolver's lists of members, menu handlers and
 * control handlers. What the header declares and what the implementation defines must depend on
 * the same conditions on those lists, or the generated class does not build. The content methods
 * that use the lists need the resolver set by init().
 */
#include "framework/app/CcbWindowClass.h"

#include <ctime>
#include <fstream>
#include <set>

#include "framework/app/BuildSettings.h"
#include "framework/app/CcbAssignedMember.h"
#include "framework/app/CcbControlSelector.h"
#include "framework/app/CcbMenuSelector.h"
#include "framework/app/CcbWindowResolver.h"
#include "platform/FileUtils.h"

namespace
{
const std::string kIndent = "    ";

// An existing file is replaced, hand-made changes included. Binary mode keeps every line end a
// single newline on any platform.
bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << text;
    return static_cast<bool>(out);
}

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    // A date such as 2015-03-07 takes 10 characters and the closing zero, 11 of the 16 bytes.
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
} // namespace

bool CcbWindowClass::generatClass(const std::string& className, const std::string& layoutFile)
{
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath() + BuildSettings::kCodeGeneratorDir;
    // Opening a file for writing does not create its folder, so the folder has to come first.
    engine::FileUtils::getInstance()->createDirectory(folder);
    return generatClass(className, layoutFile, folder);
}

bool CcbWindowClass::generatClass(const std::string& className, const std::string& layoutFile, const std::string& folder)
{
    engine::RefPtr<CcbWindowClass> description = create(className, layoutFile);
    // The chain stops at the first failure: without a description nothing is written, and without
    // the header no implementation. A header already written stays when the second file fails.
    return description && description->generalHeader(folder + className + ".h") &&
           description->generalCpp(folder + className + ".cpp");
}

CcbWindowClass* CcbWindowClass::create(const std::string& className, const std::string& layoutFile)
{
    CcbWindowClass* description = createNamed<CcbWindowClass>(className.c_str());
    // The description must not be deleted here: createNamed() has already autoreleased it, so the
    // pool frees it.
    if (description && !description->init(layoutFile))
        return nullptr;
    return description;
}

bool CcbWindowClass::init(const std::string& layoutFile)
{
    // A second call replaces the resolver and with it everything read from the earlier layout.
    m_pResolver = CcbWindowResolver::create();
    return m_pResolver->init(layoutFile);
}

bool CcbWindowClass::generalHeader(const std::string& path) const
{
    // The resolver is tested first, so without init() no file is opened or emptied.
    return m_pResolver && writeFile(path, getHeaderContent());
}

bool CcbWindowClass::generalCpp(const std::string& path) const
{
    return m_pResolver && writeFile(path, getCppContent());
}

std::string CcbWindowClass::getNoteContent(bool isDeclaration) const
{
    return "//\n//  " + getName() + (isDeclaration ? ".h" : ".cpp") + "\n//  " + kProjectName +
           "\n//\n//  Created by the layout class generator on " + today() + ".\n//\n\n";
}

std::string CcbWindowClass::getInheritHeader() const
{
    // For a class named ShopWnd the guard is ProjectZRN_ShopWnd_H.
    const std::string guard = std::string(kProjectName) + "_" + getName() + "_H";
    std::string text = "#ifndef " + guard + "\n#define " + guard + "\n\n";
    text += "#include \"framework/windows/ZRN_ResWindow.h\"\n";
    // The set drops repeats and sorts: ten labels give one include, and the order of the nodes in
    // the layout does not change the order of the includes.
    std::set<std::string> headers;
    for (const CcbAssignedMember* member : m_pResolver->getMembers())
        headers.insert(CcbAssignedMember::getNodeHeader(member->getType()));
    // The control handlers take an engine::ControlEvent by value, and no member's header is relied
    // on to declare it.
    if (!m_pResolver->getControlSelectors().empty())
        headers.insert("ui/ControlEvent.h");
    for (const std::string& header : headers)
        text += "#include \"" + header + "\"\n";
    return text + "\n";
}

std::string CcbWindowClass::getOverrideDeclare() const
{
    std::string text;
    if (!m_pResolver->getMembers().empty())
        text += kIndent +
                "bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;\n";
    // One handler of either kind is enough to declare both overrides. getCppContent() tests the
    // same condition, because an override declared but not defined would fail to link.
    if (!m_pResolver->getMenuSelectors().empty() || !m_pResolver->getControlSelectors().empty())
    {
        text += kIndent +
                "engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;\n";
        text += kIndent +
                "engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;\n";
    }
    return text;
}

std::string CcbWindowClass::getSelectorString() const
{
    std::string text;
    // Menu handlers come before control handlers, each group in the resolver's order.
    for (const CcbMenuSelector* selector : m_pResolver->getMenuSelectors())
        text += selector->generalCode(kIndent);
    for (const CcbControlSelector* selector : m_pResolver->getControlSelectors())
        text += selector->generalCode(kIndent);
    return text;
}

std::string CcbWindowClass::getMemberString() const
{
    std::string text;
    for (const CcbAssignedMember* member : m_pResolver->getMembers())
        text += member->generalCode(kIndent);
    return text;
}

std::string CcbWindowClass::getHeaderContent() const
{
    const std::string& name = getName();
    std::string text = getNoteContent(true) + getInheritHeader();
    text += "class " + name + " : public ZRN_ResWindow\n{\npublic:\n";
    text += kIndent + name + "();\n";
    text += kIndent + "~" + name + "() override;\n\n";
    text += kIndent + "void onResetWnd() override;\n";
    text += kIndent + "void onFinishedInitialize() override;\n";
    text += getOverrideDeclare();
    // Without handlers or members the access labels stay with nothing below them, which is valid
    // C++.
    text += "\nprotected:\n" + getSelectorString();
    text += "\nprivate:\n" + getMemberString();
    text += "};\n\n#endif\n";
    return text;
}

std::string CcbWindowClass::getCppContent() const
{
    const std::string& name = getName();
    std::string text = getNoteContent(false) + "#include \"" + name + ".h\"\n\n";
    // The members start null and release themselves (RefPtr).
    text += name + "::" + name + "()\n{\n" + kIndent + "m_szResPath = \"" + m_pResolver->getLayoutFile() + "\";\n}\n\n";
    text += name + "::~" + name + "() = default;\n\n";
    text += "void " + name + "::onFinishedInitialize()\n{\n}\n\n";
    text += "void " + name + "::onResetWnd()\n{\n}\n";
    // The same test as in getOverrideDeclare(): the definition appears exactly when the
    // declaration does.
    if (!m_pResolver->getMembers().empty())
    {
        text += "\nbool " + name + "::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)\n{\n";
        // The generated method first turns away targets other than the window itself, then has one
        // binding line per member and ends with false for a name that none of them takes.
        text += kIndent + "if (target != this)\n" + kIndent + kIndent + "return false;\n";
        for (const CcbAssignedMember* member : m_pResolver->getMembers())
            text += kIndent + "ZRN_ASSIGN_MEMBER(memberName, node, " + member->getName() + ");\n";
        text += kIndent + "return false;\n}\n";
    }
    if (!m_pResolver->getMenuSelectors().empty() || !m_pResolver->getControlSelectors().empty())
    {
        // An empty list leaves the name parameter out of its resolver's signature, since no line
        // of that body would use it. With menu handlers only, the menu resolver has a parameter
        // called name and the control resolver an unnamed one.
        const bool menus = !m_pResolver->getMenuSelectors().empty();
        const bool controls = !m_pResolver->getControlSelectors().empty();
        text += "\nengine::MenuHandler " + name + "::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char*" +
                (menus ? " name" : "") + ")\n{\n";
        text += kIndent + "if (target != this)\n" + kIndent + kIndent + "return nullptr;\n";
        for (const CcbMenuSelector* selector : m_pResolver->getMenuSelectors())
            text += kIndent + "ZRN_RESOLVE_MENU(name, " + name + ", " + selector->getName() + ");\n";
        text += kIndent + "return nullptr;\n}\n";
        // The parameter type has to match the declaration written by
        // CcbMenuSelector::generalCode(), or the body would belong to no declared method.
        for (const CcbMenuSelector* selector : m_pResolver->getMenuSelectors())
            text += "\nvoid " + name + "::" + selector->getName() + "(engine::Ref*)\n{\n}\n";
        text += "\nengine::ControlHandler " + name + "::onResolveCCBCCControlSelector(engine::Ref* target, const char*" +
                (controls ? " name" : "") + ")\n{\n";
        text += kIndent + "if (target != this)\n" + kIndent + kIndent + "return nullptr;\n";
        for (const CcbControlSelector* selector : m_pResolver->getControlSelectors())
            text += kIndent + "ZRN_RESOLVE_CONTROL(name, " + name + ", " + selector->getName() + ");\n";
        text += kIndent + "return nullptr;\n}\n";
        // These bodies likewise repeat the two parameter types of
        // CcbControlSelector::generalCode(); a change to one needs the same change to the other.
        // The parameters stay unnamed because the empty bodies do not use them.
        for (const CcbControlSelector* selector : m_pResolver->getControlSelectors())
            text += "\nvoid " + name + "::" + selector->getName() + "(engine::Ref*, engine::ControlEvent)\n{\n}\n";
    }
    return text;
}
