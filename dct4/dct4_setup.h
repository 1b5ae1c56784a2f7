// DCT-IV setup memory: the arena inside the caller's (or an allocated) block,
// the list nodes and plan objects that live in it, the release chain and the
// byte-count rule.
//
// Every reference inside a setup is a 32-bit byte offset from the block's
// start (0 is null: offset 0 is the arena cursor, never an object), and every
// `arena` field holds the offset of its own object from the block's start, so
// that the block's start is the object's address minus that value.  Operations
// are 32-bit codes.  The layout, sizes and offsets are therefore the same in
// the 32-bit and the 64-bit build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zdtk.h"

namespace zdt::dct4 {

using Off = int32_t;  // byte offset from the block's start; 0 is null

// Operation codes held in the `release` and `plan` fields.
enum Op : int32_t {
    OpNone = 0,
    OpSetupRelease = 1,
    OpSetupPlan = 2,
    OpStageTwoRelease = 3,
    OpStageTwoPlan = 4,
    OpGeneratorRelease = 5,  // shared by both generators: gives back nothing
    OpTwiddleEvaluate = 6,
    OpStageOneRelease = 7,  // stage-one plans and inner stage-one plans
    OpStageOnePlan = 8,
    OpSubPlanRelease = 9,
    OpSubPlanPlan = 10,
    OpRadixStepRelease = 11,
    OpRadixStepPlan = 12,
    OpSubTwiddleEvaluate = 13,
};

struct PlanHead {
    int32_t release;
    int32_t byteSize;
    int32_t plan;
    int32_t arena;
};

struct ListNode {
    Off value;
    Off next;
    int32_t arena;
};

// The setup header.  Its first 44 bytes are the object proper; the two tags
// after them lie inside its 64-byte footprint.
struct SetupHeader {
    PlanHead h;
    Off ownedItems;
    Off stageTwoList;
    Off stageOneList;
    Off workBuffer;
    int32_t setupKind;
    int32_t radix;
    int32_t length;
    int32_t precisionTag;  // which transform may use a kind-6 setup
    int32_t ownerTag;      // whether the block came from the allocating initialisation
};

struct StageTwoPlan {
    PlanHead h;
    Off ownedItems;
    Off table;
    int32_t stepKind;
    int32_t radix;
    int32_t length;
    int32_t rowWidth;
    int32_t rows;
    int32_t totalLength;
    int32_t lastIndex;
    int32_t transformSize;
    Off generator;
};

struct TwiddleGenerator {
    PlanHead h;
    int32_t columns;
    int32_t angleDenominator;
    int32_t rows;
    int32_t radix;
    int32_t rowWidth;
};

struct StageOnePlan {
    PlanHead h;
    Off ownedItems;
    Off subPlans;
    Off scratch;
    int32_t stageOneKind;
    int32_t transformSize;
    int32_t length;
    int32_t lastIndex;
    int32_t inputPeriod;
    int32_t transformCount;
    int32_t parentSize;
    int32_t outputStride;
};

struct SubPlan {
    PlanHead h;
    Off ownedItems;
    Off radixSteps;
    Off innerStages;
    Off tempBuffer;
    int32_t planned;
    int32_t transformSize;
    int32_t subRadix;
    int32_t length;
    int32_t totalLength;
    int32_t inputPeriod;
    int32_t parentSize;
    int32_t outputStride;
};

struct RadixStepPlan {
    PlanHead h;
    Off ownedItems;
    Off table;
    int32_t stepKind;
    int32_t radix;
    int32_t transformSize;
    int32_t twiceRadix;
    int32_t rows;
    int32_t parentSize;
    int32_t halfSize;
    int32_t lastIndex;
    int32_t outputStride;
    int32_t innerSize;
    Off generator;
};

struct SubTwiddleGenerator {
    PlanHead h;
    int32_t transformSize;
    int32_t radix;
};

struct InnerStageOnePlan {
    PlanHead h;
    Off ownedItems;
    Off subPlans;
    Off scratch;
    int32_t stageOneKind;
    int32_t transformSize;
    int32_t length;
    int32_t totalLength;
    int32_t inputPeriod;
    int32_t offsetStep;
    int32_t transformCount;
    int32_t parentSize;
    int32_t outputStride;
};

// Object sizes (the `byteSize` of each object) and footprints.
constexpr int32_t kHeaderBytes = 44;
constexpr int32_t kStageTwoPlanBytes = 60;
constexpr int32_t kTwiddleGeneratorBytes = 36;
constexpr int32_t kStageOnePlanBytes = 60;
constexpr int32_t kSubPlanBytes = 64;
constexpr int32_t kRadixStepPlanBytes = 68;
constexpr int32_t kSubTwiddleGeneratorBytes = 24;
constexpr int32_t kInnerStageOnePlanBytes = 64;
constexpr int32_t kListNodeBytes = 12;

static_assert(offsetof(SetupHeader, precisionTag) == kHeaderBytes, "header layout");
static_assert(sizeof(SetupHeader) <= 64, "the tags stay inside the header's footprint");
static_assert(sizeof(StageTwoPlan) == kStageTwoPlanBytes, "layout");
static_assert(sizeof(TwiddleGenerator) == kTwiddleGeneratorBytes, "layout");
static_assert(sizeof(StageOnePlan) == kStageOnePlanBytes, "layout");
static_assert(sizeof(SubPlan) == kSubPlanBytes, "layout");
static_assert(sizeof(RadixStepPlan) == kRadixStepPlanBytes, "layout");
static_assert(sizeof(SubTwiddleGenerator) == kSubTwiddleGeneratorBytes, "layout");
static_assert(sizeof(InnerStageOnePlan) == kInnerStageOnePlanBytes, "layout");
static_assert(sizeof(ListNode) == kListNodeBytes, "layout");

// Tags recorded in the header.
constexpr int32_t kPrecisionTag32f = 0x44340004;
constexpr int32_t kPrecisionTag64f = 0x44340008;
constexpr int32_t kOwnerCaller = 0x4F430001;
constexpr int32_t kOwnerAllocated = 0x4F410002;

inline int32_t precisionTag(int32_t e) { return e == 4 ? kPrecisionTag32f : kPrecisionTag64f; }

// ---------------------------------------------------------------------------
// Arena.  The block's first 32-bit word holds the cursor, as an offset.

constexpr int32_t roundUp32(int32_t n) { return (n + 31) & ~31; }

inline int32_t arenaCursor(const uint8_t* base) {
    int32_t c;
    std::memcpy(&c, base, sizeof c);
    return c;
}
inline void setArenaCursor(uint8_t* base, int32_t c) { std::memcpy(base, &c, sizeof c); }

// Offset of the arena's start: the block's start rounded down to a multiple
// of 32, plus 64, so between 33 and 64 bytes after the start.
inline int32_t arenaStart(const uint8_t* base) {
    return 64 - static_cast<int32_t>(reinterpret_cast<uintptr_t>(base) & 31u);
}

inline Off arenaTake(uint8_t* base, int32_t n) {
    Off piece = arenaCursor(base);
    setArenaCursor(base, piece + roundUp32(n));
    return piece;
}

inline int32_t arenaGiveBack(uint8_t* base, int32_t n) {
    int32_t amount = roundUp32(n);
    setArenaCursor(base, arenaCursor(base) - amount);
    return amount;
}

constexpr int32_t listNodesBytes(int32_t n) { return 32 * n; }

template <class T>
inline T* at(uint8_t* base, Off o) {
    return o ? reinterpret_cast<T*>(base + o) : nullptr;
}

// The block's start, from any object or node in it.
template <class T>
inline uint8_t* blockOf(T* object) {
    return reinterpret_cast<uint8_t*>(object) - object->arena;
}

// ---------------------------------------------------------------------------
// Lists.

inline ListNode* listNodeInit(uint8_t* base, Off node) {
    ListNode* n = at<ListNode>(base, node);
    n->value = 0;
    n->next = 0;
    n->arena = node;
    return n;
}

// Takes a list head from the arena.
inline Off listHeadTake(uint8_t* base) {
    Off head = arenaTake(base, kListNodeBytes);
    listNodeInit(base, head);
    return head;
}

inline Off listAppend(uint8_t* base, Off list, Off item) {
    ListNode* last = at<ListNode>(base, list);
    while (last->next) last = at<ListNode>(base, last->next);
    if (!last->value) {
        last->value = item;
        return item;
    }
    Off node = arenaTake(base, kListNodeBytes);
    ListNode* n = listNodeInit(base, node);
    last->next = node;
    n->value = item;
    return item;
}

inline Off listGet(uint8_t* base, Off list, int32_t index) {
    if (index < 0 || !list) return 0;
    ListNode* n = at<ListNode>(base, list);
    for (int32_t i = 0; i < index; ++i) {
        if (!n->next) return 0;
        n = at<ListNode>(base, n->next);
    }
    return n->value;
}

inline void listReleaseNodes(uint8_t* base, Off list) {
    ListNode* n = at<ListNode>(base, list);
    while (n->next) {
        n = at<ListNode>(base, n->next);
        arenaGiveBack(base, kListNodeBytes);
    }
}

// The nodes after the head, then the head itself.
inline void listReleaseNodesAndHead(uint8_t* base, Off list) {
    listReleaseNodes(base, list);
    arenaGiveBack(base, kListNodeBytes);
}

inline void releaseObject(uint8_t* base, Off object, int32_t e);

inline void listDestroyItems(uint8_t* base, Off list, int32_t e) {
    if (!list) return;
    for (ListNode* n = at<ListNode>(base, list);; n = at<ListNode>(base, n->next)) {
        if (n->value) {
            releaseObject(base, n->value, e);
            arenaGiveBack(blockOf(n), at<PlanHead>(base, n->value)->byteSize);
        }
        if (!n->next) break;
    }
}

// Each object's release operation: gives back what the object owns, not the
// object itself.  e is the element width (4 or 8 bytes).
// An object's owned items: each item released and given back, then the
// list's nodes and head.
inline void listReleaseOwnedItems(uint8_t* base, Off list, int32_t e) {
    listDestroyItems(base, list, e);
    listReleaseNodesAndHead(base, list);
}

inline void releaseObject(uint8_t* base, Off object, int32_t e) {
    PlanHead* h = at<PlanHead>(base, object);
    switch (h->release) {
    case OpSetupRelease: {
        SetupHeader* s = reinterpret_cast<SetupHeader*>(h);
        if (s->setupKind == 6) arenaGiveBack(base, s->length * e);
        listReleaseNodesAndHead(base, s->stageTwoList);
        listReleaseNodesAndHead(base, s->stageOneList);
        listReleaseOwnedItems(base, s->ownedItems, e);
        break;
    }
    case OpStageTwoRelease: {
        StageTwoPlan* p = reinterpret_cast<StageTwoPlan*>(h);
        arenaGiveBack(base, p->length * e);
        listReleaseOwnedItems(base, p->ownedItems, e);
        break;
    }
    case OpStageOneRelease: {
        // A stage-one plan and an inner stage-one plan share these two fields.
        StageOnePlan* p = reinterpret_cast<StageOnePlan*>(h);
        listReleaseNodesAndHead(base, p->subPlans);
        listReleaseOwnedItems(base, p->ownedItems, e);
        break;
    }
    case OpSubPlanRelease: {
        SubPlan* p = reinterpret_cast<SubPlan*>(h);
        if (p->planned == 1) arenaGiveBack(base, p->transformSize * e);
        listReleaseNodesAndHead(base, p->radixSteps);
        listReleaseNodesAndHead(base, p->innerStages);
        listReleaseOwnedItems(base, p->ownedItems, e);
        break;
    }
    case OpRadixStepRelease: {
        RadixStepPlan* p = reinterpret_cast<RadixStepPlan*>(h);
        arenaGiveBack(base, 2 * p->rows * (p->radix - 1) * e);
        listReleaseOwnedItems(base, p->ownedItems, e);
        break;
    }
    default:  // the generators own nothing
        break;
    }
}

// A whole setup: its release operation, then the header's own footprint.
inline void releaseSetup(SetupHeader* s, int32_t e) {
    uint8_t* base = blockOf(&s->h);
    releaseObject(base, s->h.arena, e);
    arenaGiveBack(base, s->h.byteSize);
}

// ---------------------------------------------------------------------------
// Lengths, radices and byte counts.

// Powers of two from 2 up to 2^27 (single precision) or 2^26 (double): the
// lengths whose byte count fits a 32-bit signed integer.
inline bool lengthSupported(int32_t length, int32_t e) {
    int32_t limit = e == 4 ? (1 << 27) : (1 << 26);
    return length >= 2 && length <= limit && (length & (length - 1)) == 0;
}

inline Status chooseRadix(int32_t* radix, int32_t n) {
    static const int32_t kRows[5][3] = {{32, 512, 32}, {16, 128, 16}, {8, 32, 8}, {4, 16, 4}, {2, 4, 2}};
    for (const auto& row : kRows) {
        if (n >= row[1] && n % row[2] == 0) {
            *radix = row[0];
            return StatusOk;
        }
    }
    return StatusBadLength;
}

inline int32_t log2Of(int32_t n) {
    int32_t k = 0;
    while ((1 << k) < n) ++k;
    return k;
}

// Arena bytes of a stage-one object of transform size t and all it holds.
inline int64_t stageOneBytes(int64_t t, int32_t e) {
    if (t <= 64) return 128;
    int32_t r = 0;
    chooseRadix(&r, static_cast<int32_t>(t / 2));
    int64_t sub = e * t * (r - 1) / r + e * t + 480 + stageOneBytes(t / r, e);
    return 192 + sub;
}

// The size query's byte count for a supported length.
inline int32_t setupBytes(int32_t length, int32_t e) {
    if (length <= 32) return 224;
    int32_t r = 0;
    chooseRadix(&r, length / 2);
    int64_t bytes = 2 * int64_t(e) * length + 544 + stageOneBytes(length / r, e);
    return static_cast<int32_t>(bytes);
}

// The setup's plan operation (dct4_plan.cpp): sets the kind and builds every
// object, table and buffer of a kind-6 setup.
Status planSetup(SetupHeader* setup, int32_t e);

}  // namespace zdt::dct4
