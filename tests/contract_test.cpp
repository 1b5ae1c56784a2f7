// The argument contract every fixed-length DFT and Hartley function keeps,
// checked over every such export of this build: check order and statuses with
// nothing read or written on an error, writes confined to the destination,
// and the same bits in place, misaligned and out of place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "harness.h"


using zdt::Family;
using zdt::test::BuiltExport;
using zdt::test::Guarded;

namespace {

using Fixed = Status(ZDTK_CALL*)(const void*, void*, int32_t);

// One signature serves all the exports because their array arguments are plain pointers and the
// flag is a 32-bit integer. The calling convention must match the export's, hence ZDTK_CALL in the
// type.
Fixed resolve(const char* name) {
    return reinterpret_cast<Fixed>(zdt::test::exportedSymbol(name));
}

// Element counts (of the real element type) of source and destination.
struct Shape { size_t src, dst, elem; };
// Counts are in real elements, so a complex array of length n has 2n. A CCS array has 2 * (n / 2 +
// 1) with integer division: 6 for both n = 4 and n = 5. Pack, Perm and Hartley keep n on both
// sides.
Shape shapeOf(const BuiltExport& e) {
    size_t n = static_cast<size_t>(e.length), ccs = 2 * (n / 2 + 1);
    size_t elem = e.single ? 4 : 8;
    switch (e.family) {
    case Family::DFTFwd_CToC: case Family::DFTInv_CToC: return {2 * n, 2 * n, elem};
    case Family::DFTFwd_RToCCS: return {n, ccs, elem};
    case Family::DFTInv_CCSToR: return {ccs, n, elem};
    default: return {n, n, elem};
    }
}

// Exports of length 0 are left out because Fixed has no length argument. The result points into
// the export list and does not own its entries.
std::vector<const BuiltExport*> fixedTransforms() {
    std::vector<const BuiltExport*> out;
    for (const auto& e : zdt::test::builtExports())
        if (zdt::isTransformFamily(e.family) && e.length != 0) out.push_back(&e);
    return out;
}

// Random source bytes of the export's element type.
std::vector<unsigned char> randomSource(const BuiltExport& e, size_t count, unsigned seed) {
    // Single-precision values are rounded to float before their bytes are copied, so the buffer
    // holds valid elements of the export's own type.
    auto v = zdt::test::randomReals(count, seed);
    std::vector<unsigned char> bytes(count * (e.single ? 4 : 8));
    for (size_t i = 0; i < count; ++i) {
        if (e.single) {
            float f = static_cast<float>(v[i]);
            std::memcpy(&bytes[4 * i], &f, 4);
        } else {
            std::memcpy(&bytes[8 * i], &v[i], 8);
        }
    }
    return bytes;
}

// The source is left at its guard fill, since no case here should get as far as reading it. Both
// arrays are examined once after all the cases, so a stray write by any of them is caught.
TEST(Contract, ErrorsInCheckOrderWriteNothing) {
    for (const auto* e : fixedTransforms()) {
        Fixed fn = resolve(e->name);
        ASSERT_NE(fn, nullptr) << e->name;
        Shape s = shapeOf(*e);
        Guarded<unsigned char> src(s.src * s.elem), dst(s.dst * s.elem);
        struct Case { bool nullSrc, nullDst; int flag; Status want; };
        // The last three cases pair a null pointer with a bad flag and still want
        // StatusNullPointer, which fixes the pointer checks ahead of the flag check.
        std::vector<Case> cases = {
            {true, false, ScaleNone, StatusNullPointer}, {true, true, ScaleNone, StatusNullPointer},
            {false, true, ScaleNone, StatusNullPointer}, {true, false, 3, StatusNullPointer},
            {false, true, 0, StatusNullPointer},         {true, true, -1, StatusNullPointer},
        };
        for (int bad : zdt::test::kBadFlags) cases.push_back({false, false, bad, StatusBadFlag});
        for (const auto& c : cases) {
            Status got = fn(c.nullSrc ? nullptr : src.data(), c.nullDst ? nullptr : dst.data(), c.flag);
            EXPECT_EQ(got, c.want) << e->name << " flag " << c.flag;
        }
        EXPECT_TRUE(dst.untouched()) << e->name;
        EXPECT_TRUE(src.untouched()) << e->name;
    }
}

TEST(Contract, WritesOnlyTheDestinationAndAnyPlacementGivesTheSameBits) {
    for (const auto* e : fixedTransforms()) {
        Fixed fn = resolve(e->name);
        Shape s = shapeOf(*e);
        // Source and destination differ in size only for CCS: at n = 4 one side has 4 elements and
        // the other 6. An array used in place must hold the longer.
        size_t longest = std::max(s.src, s.dst);
        // Seeding from the ordinal gives an export the same input on every run, so a failure can
        // be repeated.
        auto input = randomSource(*e, longest, static_cast<unsigned>(e->ordinal));
        for (int flag : zdt::test::kFlags) {
            Guarded<unsigned char> src(s.src * s.elem), ref(s.dst * s.elem);
            std::memcpy(src.data(), input.data(), s.src * s.elem);
            ASSERT_EQ(fn(src.data(), ref.data(), flag), StatusOk) << e->name;
            EXPECT_TRUE(ref.guardsIntact()) << e->name;
            EXPECT_EQ(std::memcmp(src.data(), input.data(), s.src * s.elem), 0) << e->name << " wrote its source";
            // This out-of-place result is the reference that every other placement below must
            // match byte for byte.
            auto want = ref.get();
            // Misaligned placements of both arrays.
            for (size_t mis : {1u, 2u, 3u, 4u, 7u}) {
                // The destination offset (mis * 3) % 8 gives 3, 6, 1, 4 and 5, so the two arrays
                // are misaligned differently except when mis is 4.
                Guarded<unsigned char> src2(s.src * s.elem, mis), dst2(s.dst * s.elem, (mis * 3) % 8);
                std::memcpy(src2.data(), input.data(), s.src * s.elem);
                ASSERT_EQ(fn(src2.data(), dst2.data(), flag), StatusOk);
                EXPECT_EQ(dst2.get(), want) << e->name << " misaligned by " << mis;
                EXPECT_TRUE(dst2.guardsIntact()) << e->name;
            }
            // In place, the array holding the longer of input and output.
            Guarded<unsigned char> both(longest * s.elem, 5);
            std::memcpy(both.data(), input.data(), longest * s.elem);
            ASSERT_EQ(fn(both.data(), both.data(), flag), StatusOk);
            auto inPlace = both.get();
            // Elements beyond the output (a CCS array in place) keep their values.
            EXPECT_TRUE(std::equal(inPlace.begin() + s.dst * s.elem, inPlace.end(), input.begin() + s.dst * s.elem))
                << e->name << " in place: an element beyond the output changed";
            // Cuts off the tail that was just checked, leaving only the output to compare with the
            // reference.
            inPlace.resize(s.dst * s.elem);
            EXPECT_EQ(inPlace, want) << e->name << " in place";
            EXPECT_TRUE(both.guardsIntact()) << e->name;
            // Overlapping by one element either way.
            for (int shift : {-1, 1}) {
                // The source starts at element 1 and the destination at 0 or 2, so two spare
                // elements keep either shift inside the block.
                size_t room = longest + 2;
                Guarded<unsigned char> block(room * s.elem, 3);
                size_t srcAt = 1, dstAt = static_cast<size_t>(1 + shift);
                std::memcpy(block.data() + srcAt * s.elem, input.data(), s.src * s.elem);
                // With shift 1 the first output lands on the second input element, so a function
                // that stored before it had read everything would spoil its own input.
                ASSERT_EQ(fn(block.data() + srcAt * s.elem, block.data() + dstAt * s.elem, flag), StatusOk);
                std::vector<unsigned char> got(block.data() + dstAt * s.elem,
                                               block.data() + (dstAt + s.dst) * s.elem);
                EXPECT_EQ(got, want) << e->name << " overlap " << shift;
            }
        }
    }
}

}  // namespace
