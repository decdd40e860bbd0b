#pragma once

#include <string>

// One resource patch of the update answer's list: version, type, size in bytes and download
// address, and optionally the SHA-256 of the archive (64 hexadecimal digits). Held by shared
// pointer. A downloaded archive is used only when it has the listed size and, when one is
// listed, that digest.
class ZRN_UpdatePatchUnit
{
public:
    virtual ~ZRN_UpdatePatchUnit();

    virtual const std::string& getVersion() const { return m_strVersion; }
    virtual void setVersion(const std::string& version) { m_strVersion = version; }
    virtual const std::string& getUpdateUrl() const { return m_strUpdateUrl; }
    virtual void setUpdateUrl(const std::string& url) { m_strUpdateUrl = url; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int type) { m_nType = type; }
    virtual const std::string& getSize() const { return m_strSize; }
    virtual void setSize(const std::string& size) { m_strSize = size; }
    virtual const std::string& getSha256() const { return m_strSha256; }
    virtual void setSha256(const std::string& digest) { m_strSha256 = digest; }

    // True when the file at `path` has the listed size and digest; otherwise false with the
    // reason in `why`.
    bool matchesFile(const std::string& path, std::string& why) const;

private:
    std::string m_strVersion;
    std::string m_strUpdateUrl;
    int m_nType = 0;
    std::string m_strSize;
    std::string m_strSha256;
};
