#include "social/NSFriendProtocol.h"

namespace NSFriendProtocol
{
const char* const Lan[kTextCount] = {
    "输入的玩家姓名不能为空",     // 0 search with an empty name
    "没有可以添加的好友",         // 1 one-key add, no addable stranger
    "没有可以赠送体力的好友",     // 2 one-key give, nobody to give to
    "体力值已满",                 // 3 11745 result 1
    "未请求领取任何好友赠送的体力值", // 4 11745 result 2
    "没有可领取的体力值",         // 5 11745 result 3
    "没有可领取次数",             // 6 11745 result 4
    "无法给非好友赠送体力",       // 7 11742 result 2
    "已经给该好友赠送过体力",     // 8 11742 result 3
    "已经是好友了",               // 9 11709 result 2
    "未知原因",                   // 10 11709 result 3
    "好友已达上限",               // 11 11709 result 4
    "已发送邀请",                 // 12 11709 result 5
    "已经达到申请加好友上限",     // 13 11709 result 6
    "对方已达到被申请加好友上限", // 14 11709 result 7
    "同意方好友已达上限",
    "请求方好友已达上限",
    "获取同意方信息失败",
    "获取请求方信息失败",
    "体力赠送成功",               // 19 11742 result 1
    "领取体力并回赠好友体力",
    "今日挑战次数已达上限",       // 21 challenge with none left
    "", "", "", "", "", "", "", "",
};

const char* text(int index)
{
    return index >= 0 && index < kTextCount ? Lan[index] : "";
}
}
