#pragma once

// Values fixed when the client is built. Each one can be replaced at configure time by
// defining its macro (for example -DZRN_PASSWORD_SALT=\"...\" in CMAKE_CXX_FLAGS).

#include <cstddef>

// Own account service. The two salts enter the password digest and the login key; the
// service keeps the same two texts. Anyone holding the library can read them: they are
// shared values, not secrets, and no check may rest on them staying unknown.
#ifndef ZRN_PASSWORD_SALT
#define ZRN_PASSWORD_SALT "ZRNstandinPwSalt.22chr"
#endif
#ifndef ZRN_LOGIN_KEY_SALT
#define ZRN_LOGIN_KEY_SALT "ZRNstandinKeySalt19"
#endif
// The service's base address, ending with '/'.
#ifndef ZRN_ACCOUNT_SERVICE_URL
#define ZRN_ACCOUNT_SERVICE_URL "https://account.zrn.invalid/"
#endif
// The update service's base address, ending with '/'.
#ifndef ZRN_UPDATE_SERVICE_URL
#define ZRN_UPDATE_SERVICE_URL "https://update.zrn.invalid/"
#endif
// The crash reporter's application key, 32 lowercase hexadecimal digits issued by the
// crash-report service; left empty, the crash reporter is not started.
#ifndef ZRN_CRASH_REPORTER_KEY
#define ZRN_CRASH_REPORTER_KEY ""
#endif
// 1: the game starts in the developer's debug scene instead of the start scene.
#ifndef ZRN_CODE_DEBUG
#define ZRN_CODE_DEBUG 0
#endif
// Where the debug scene's layout class generator writes its files, under the writable path.
#ifndef ZRN_CODE_GENERATOR_DIR
#define ZRN_CODE_GENERATOR_DIR "generated_windows/"
#endif
// The debug replay's battle record (the text form of a saved record), a path under the
// writable path unless absolute, and the player name it shows at the top.
#ifndef ZRN_DEBUG_BATTLE_RECORD
#define ZRN_DEBUG_BATTLE_RECORD "battle_record.txt"
#endif
#ifndef ZRN_DEBUG_PLAYER_NAME
#define ZRN_DEBUG_PLAYER_NAME "测试玩家"
#endif
// 1: the ranking tournament (function 504) is registered with the other controllers.
#ifndef ZRN_RANKING_TOURNAMENT
#define ZRN_RANKING_TOURNAMENT 1
#endif
// The two constants of the byte mapping of the saved login file.
#ifndef ZRN_USER_DATA_MASK_IN
#define ZRN_USER_DATA_MASK_IN 0x5A
#endif
#ifndef ZRN_USER_DATA_MASK_OUT
#define ZRN_USER_DATA_MASK_OUT 0xC3
#endif

namespace BuildSettings
{
inline constexpr char kPasswordSalt[] = ZRN_PASSWORD_SALT;
inline constexpr char kLoginKeySalt[] = ZRN_LOGIN_KEY_SALT;
inline constexpr char kAccountServiceUrl[] = ZRN_ACCOUNT_SERVICE_URL;
inline constexpr char kUpdateServiceUrl[] = ZRN_UPDATE_SERVICE_URL;
inline constexpr char kCrashReporterKey[] = ZRN_CRASH_REPORTER_KEY;
inline constexpr bool kCodeDebug = ZRN_CODE_DEBUG != 0;
inline constexpr char kCodeGeneratorDir[] = ZRN_CODE_GENERATOR_DIR;
inline constexpr char kDebugBattleRecord[] = ZRN_DEBUG_BATTLE_RECORD;
inline constexpr char kDebugPlayerName[] = ZRN_DEBUG_PLAYER_NAME;
inline constexpr bool kRankingTournament = ZRN_RANKING_TOURNAMENT != 0;
inline constexpr unsigned char kUserDataMaskIn = ZRN_USER_DATA_MASK_IN;
inline constexpr unsigned char kUserDataMaskOut = ZRN_USER_DATA_MASK_OUT;

static_assert(sizeof(kPasswordSalt) - 1 == 22, "the password salt has 22 characters");
static_assert(sizeof(kLoginKeySalt) - 1 == 19, "the login-key salt has 19 characters");
static_assert(sizeof(kAccountServiceUrl) > 1 && kAccountServiceUrl[sizeof(kAccountServiceUrl) - 2] == '/',
              "the account service address ends with '/'");
static_assert(sizeof(kUpdateServiceUrl) > 1 && kUpdateServiceUrl[sizeof(kUpdateServiceUrl) - 2] == '/',
              "the update service address ends with '/'");
static_assert(sizeof(kCrashReporterKey) == 1 || sizeof(kCrashReporterKey) - 1 == 32,
              "the crash reporter key is empty or has 32 characters");
} // namespace BuildSettings
