// Reads a metafile back record by record, independently of the writer: the
// header's fields, each record's type, size and fields, and what the walk
// finds wrong (a size that is not a multiple of four or runs past the end,
// counts that disagree with the header, an object used before it is made,
// after it is deleted, or deleted while selected).
#pragma once

#include "platform/byte_codec.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct EmfRecord {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    std::size_t offset = 0;
};

struct EmfWalk {
    std::vector<EmfRecord> records;
    std::vector<std::string> faults;
    std::uint32_t headerBytes = 0;
    std::uint32_t headerRecords = 0;
    std::uint16_t headerHandles = 0;
    std::int32_t bounds[4] = {};
    std::int32_t frame[4] = {};

    std::size_t Count(std::uint32_t type) const
    {
        std::size_t n = 0;
        for (const EmfRecord& r : records) n += r.type == type;
        return n;
    }
};

inline EmfWalk WalkEmf(const std::vector<std::uint8_t>& bytes)
{
    constexpr std::uint32_t kHeader = 1, kEof = 14, kSelectObject = 37, kCreatePen = 38, kCreateBrush = 39,
                            kDeleteObject = 40, kCreateFont = 82, kExtCreatePen = 95;
    constexpr std::uint32_t kStockObject = 0x80000000u;
    EmfWalk walk;
    const ByteReader in(bytes);
    if (in.U32At(0) != kHeader || in.U32At(40) != 0x464D4520u) {
        walk.faults.push_back("no EMF header");
        return walk;
    }
    walk.headerBytes = *in.U32At(48);
    walk.headerRecords = *in.U32At(52);
    walk.headerHandles = *in.U16At(56);
    for (int i = 0; i < 4; ++i) {
        walk.bounds[i] = *in.I32At(8 + 4 * i);
        walk.frame[i] = *in.I32At(24 + 4 * i);
    }

    std::set<std::uint32_t> live;                     // objects made and not deleted
    std::map<std::uint32_t, std::uint32_t> selected;  // object kind -> handle
    std::map<std::uint32_t, std::uint32_t> kindOf;    // handle -> object kind
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto type = in.U32At(at);
        const auto size = in.U32At(at + 4);
        if (!type || !size || *size < 8 || *size % 4 != 0 || *size > bytes.size() - at) {
            walk.faults.push_back("bad record size at " + std::to_string(at));
            break;
        }
        walk.records.push_back({*type, *size, at});
        const std::uint32_t handle = in.U32At(at + 8).value_or(0);
        switch (*type) {
            case kCreatePen:
            case kExtCreatePen:
            case kCreateBrush:
            case kCreateFont: {
                const std::uint32_t kind = *type == kExtCreatePen ? kCreatePen : *type;
                if (handle == 0 || handle >= walk.headerHandles)
                    walk.faults.push_back("handle out of the table");
                if (!live.insert(handle).second) walk.faults.push_back("handle made twice");
                kindOf[handle] = kind;
                break;
            }
            case kSelectObject:
                if (handle & kStockObject) break;
                if (!live.contains(handle)) {
                    walk.faults.push_back("selected before made");
                } else {
                    selected[kindOf[handle]] = handle;
                }
                break;
            case kDeleteObject:
                if (!live.contains(handle)) walk.faults.push_back("deleted before made");
                if (selected[kindOf[handle]] == handle) walk.faults.push_back("deleted while selected");
                live.erase(handle);
                break;
            default:
                break;
        }
        at += *size;
    }
    if (walk.records.empty() || walk.records.back().type != kEof) walk.faults.push_back("no EOF at the end");
    if (walk.headerBytes != bytes.size()) walk.faults.push_back("header byte count");
    if (walk.headerRecords != walk.records.size()) walk.faults.push_back("header record count");
    return walk;
}
