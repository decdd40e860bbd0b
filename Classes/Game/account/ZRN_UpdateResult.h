#pragma once

#include <string>

// How an update check ended, handed to the start scene.
class ZRN_UpdateResult
{
public:
    static constexpr int kDone = 0;          // patches applied, or the package update declined
    static constexpr int kNoAnswer = 3;      // the update service did not answer
    static constexpr int kNothing = 4;       // nothing to update
    static constexpr int kFailed = 0xFFFF;   // a download or an install step failed

    int getCode() const { return m_nCode; }
    void setCode(int code) { m_nCode = code; }
    // The new package's download address; empty when no package update was taken up.
    const std::string& getUrl() const { return m_strUrl; }
    void setUrl(const std::string& url) { m_strUrl = url; }
    // The service's notice.
    const std::string& getContent() const { return m_strContent; }
    void setContent(const std::string& content) { m_strContent = content; }

private:
    int m_nCode = kNothing;
    std::string m_strUrl;
    std::string m_strContent;
};
