#pragma once

// The friends' result texts, shown by index; 22-29 are empty. See the table in the source for
// which reply or refusal shows each.
namespace NSFriendProtocol
{
constexpr int kTextCount = 30;
extern const char* const Lan[kTextCount];

enum Text
{
    kEmptySearchName = 0,
    kNoStrangerToAdd = 1,
    kNoFriendToGive = 2,
    kDrawResultFirst = 3,  // 11745 results 1-4: texts 3-6
    kGiveNotFriend = 7,    // 11742 result 2
    kGiveAlready = 8,      // 11742 result 3
    kAddResultFirst = 9,   // 11709 results 2-7: texts 9-14
    kGiveSuccess = 19,     // 11742 result 1
    kNoChallengeLeft = 21,
};

// The text at the index; empty outside the table.
const char* text(int index);
}
