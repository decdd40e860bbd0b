#pragma once

#include <string>

#include "base/RefPtr.h"
#include "framework/app/CcbProperty.h"

class CcbWindowResolver;

// The layout class generator, a developer tool: from a class name and a layout it writes the
// declaration and the implementation of a window class derived from ZRN_ResWindow, in which
// every named member of the layout is declared and bound and every handler has an empty body.
// The name of this description is the class name.
class CcbWindowClass : public CcbProperty
{
public:
    static constexpr const char* kProjectName = "ProjectZRN";

    // Writes "<className>.h" and then "<className>.cpp" into the generator's folder (a build
    // setting, under the writable path); false when the layout cannot be read or a file
    // cannot be written.
    static bool generatClass(const std::string& className, const std::string& layoutFile);
    // The same into the given folder (ending with '/').
    static bool generatClass(const std::string& className, const std::string& layoutFile, const std::string& folder);

    // Null when the name is empty or the layout cannot be read.
    static CcbWindowClass* create(const std::string& className, const std::string& layoutFile);
    // A new resolver reads the layout.
    bool init(const std::string& layoutFile);

    bool generalHeader(const std::string& path) const;
    bool generalCpp(const std::string& path) const;

    // The comment at the top of a file: its name, the project and the day it was made.
    std::string getNoteContent(bool isDeclaration) const;
    // The private member lines.
    std::string getMemberString() const;
    // The protected handler lines.
    std::string getSelectorString() const;
    // The public overrides the class needs for its members and handlers.
    std::string getOverrideDeclare() const;
    // The include guard's opening and the window framework's include.
    std::string getInheritHeader() const;
    std::string getHeaderContent() const;
    std::string getCppContent() const;

    CcbWindowResolver* getResolver() const { return m_pResolver.get(); }

private:
    engine::RefPtr<CcbWindowResolver> m_pResolver;
};
