// The private-chat cache file as the chat store finds it at login ("MsgCache/<role id>/0.cb" in
// the writable directory): read, its records filtered into the private channel, written back.
// What the store wrote reads back as it was written, and writing that again changes nothing.
#include "FuzzSupport.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_ChatData.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_ChatMsgFile.h"

#include <string>
#include <vector>

namespace
{
using CacheFile = ZRN_ChatMsgFile<ZRN_ChatData>;

// The owner of the cache: a role id the seeds name.
constexpr uint32_t kOwner = 700123;

// The signed-in player's record with the owner's role id, the rest of it absent.
void signIn()
{
    ZRN_MsgBuffer body;
    body.writeU32(kOwner);
    ZRN_RoleData::getInstance()->onMsgDeliver(10102, &body);
}

std::vector<std::string> textsOf(CacheFile* file)
{
    std::vector<std::string> texts;
    for (ZRN_SaveMsgData* saved : file->getMsgList().data())
    {
        const auto* record = static_cast<const ZRN_ChatData*>(saved);
        texts.push_back(record->getRoleName() + '\n' + record->getMessage() + '\n' + std::to_string(record->getTime()));
    }
    return texts;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zrnfuzz::startEngine();
    // The dirty words the records are filtered with, as after a login.
    zrnfuzz::loadTables();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path;
    zrnfuzz::check(CacheFile::filePath(kOwner, 0, path), "the owner's cache has a path");
    const std::string directory = path.substr(0, path.rfind('/'));
    files->createDirectory(directory);
    files->writeDataToFile(std::vector<unsigned char>(data, data + size), path);

    signIn();
    ZRN_ChatDataCenter* store = ZRN_ChatDataCenter::getInstance();
    // The offline messages' reply, empty: the store reads the cache file and writes it back.
    ZRN_MsgBuffer offline;
    offline.writeU16(0);
    store->recvtalk_person_offline(&offline);
    const engine::RefVector<ZRN_ChatData>* kept = store->getChatListByType(2);
    zrnfuzz::check(kept != nullptr && kept->size() <= ZRN_ChatDataCenter::kMaxMessages, "the channel keeps its cap");
    for (const ZRN_ChatData* record : kept->data())
        zrnfuzz::check(record != nullptr, "every record kept is one");
    store->savePrivateChat2File();

    CacheFile* written = CacheFile::create();
    zrnfuzz::check(written != nullptr && written->init(kOwner, 0), "the written cache reads");
    zrnfuzz::check(written->getMsgList().size() == kept->size(), "every record written reads back");
    const std::string first = files->getStringFromFile(path);
    zrnfuzz::check(written->saveFile(kOwner), "what was read writes again");
    zrnfuzz::check(files->getStringFromFile(path) == first, "writing what was read changes nothing");
    CacheFile* again = CacheFile::create();
    zrnfuzz::check(again != nullptr && again->init(kOwner, 0) && textsOf(again) == textsOf(written),
                   "the cache reads back the same");

    ZRN_ChatDataCenter::destroyInstance();
    ZRN_RoleData::destroyInstance();
    files->removeDirectory(files->getWritablePath() + "MsgCache/");
    zrnfuzz::drainPool();
    return 0;
}
