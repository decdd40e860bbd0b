/*
 * Appends tournament match and position records to a caller's body writer in a fixed field order
 * and returns that writer, so several records can be chained into one body.
 */
#pragma once

#include <cstdint>
#include <vector>
#include <string>

#include "BodyWriter.h"

// Tournament records as the server writes them.
namespace racebytes
{
struct Match
{
    std::string atk = "甲";
    std::string def = "乙";
    std::vector<uint64_t> uids = {};
    uint32_t atkId = 1;
    uint32_t defId = 2;
    uint8_t step = 1;
    uint8_t group = 1;
    std::vector<uint8_t> results = {};
};

inline zrntest::BodyWriter& match(zrntest::BodyWriter& body, const Match& m)
{
    // Both lists are written as a 16-bit count followed by their elements, so an empty list is
    // just a zero count.
    body.str(m.atk).str(m.def).u16(static_cast<uint16_t>(m.uids.size()));
    for (uint64_t uid : m.uids)
        body.u64(uid);
    body.u32(m.atkId).u32(m.defId).u64(1000).u64(2000).u8(m.step).u8(m.group).u8(1).u8(0).u8(2).u8(3).u32(11).u32(12);
    body.u16(static_cast<uint16_t>(m.results.size()));
    for (uint8_t r : m.results)
        body.u8(r);
    return body;
}

inline zrntest::BodyWriter& pos(zrntest::BodyWriter& body, uint32_t roleId, const std::string& name, uint8_t position)
{
    return body.u32(roleId).str(name).u8(1).u8(0).u32(7).u8(position);
}
} // namespace racebytes
